// The three steps of the shop's first-visit guide: the copy of the first gun's upgrade button
// (kind −1), the copy of the battle-items tab (kind −2), and the spotlight on the next button
// (kind 13).
#include <algorithm>

#include "Actions.h"
#include "ClipNode.h"
#include "Dictionary.h"
#include "Frame.h"
#include "Label.h"
#include "SaveRecord.h"
#include "ShapeNode.h"
#include "Shop.h"
#include "ShopPopups.h"
#include "ShopTableView.h"
#include "Sprite.h"
#include "WeaponData.h"

using namespace engine;

namespace {

// Where the first two steps wait for their touch.
const Rect kUpgradeCopyRect{505, 260, 235, 85};
// Measured in the popup's own coordinates, as onGuideTouch converts the touch before testing it.
// It spans x 294 to 481 and y 408 to 532, around the tab copy that guide2 draws at x 387, so
// moving that copy means moving this rectangle too.
const Rect kItemsTabRect{294, 408, 187, 124};
constexpr uint8_t kVeil = 180;

}  // namespace

// Returns null when gInitS refuses the kind, so callers must test the result. The popup's own
// layer is black at opacity 0; the darkening comes from the veil and strip added as children.
Ptr<ShopPopups> ShopPopups::createS(int kind, Vec2 position, Size size) {
    Ptr<ShopPopups> p = make<ShopPopups>();
    p->setColor({0, 0, 0});
    p->setOpacity(0);
    if (!p->gInitS(kind, position, size)) return nullptr;
    return p;
}

bool ShopPopups::gInitS(int kind, Vec2 position, Size size) {
    shopPopupKind = kind;
    // Only the kinds built from a button's position or for the battle screen pass. The test comes
    // before listen() and before any child is added, so a refused popup has set nothing but its
    // kind.
    if (kind != kGuideNext && kind != kNewYearPointer && kind != kLotteryPointer && kind != kBattleScreen) return false;
    listen();
    if (kind == kGuideNext) shopGuide2(position, size);
    else if (kind == kNewYearPointer) stageNewYearPass(position, size);
    else if (kind == kLotteryPointer) stageLottery(position, size);
    else gameGuide();
    // The hand points from below right of the button, kept on the screen (the battle
    // screen's guide has no button: its hand peeks in at the lower left).
    Sprite* hand = addHand({position.x + 70, position.y - 30});
    // Only the right edge is held. With the button at x 900 the hand starts at 970; if it is 80
    // wide its edge would reach 1010, so its centre moves back to 920.
    if (hand->x() + hand->width() / 2 > 960) hand->setX(960 - hand->width() / 2);
    return true;
}

// The popup keeps the hand as its child, so the returned plain pointer is good only while the hand
// stays attached. Two pictures alternate every 0.3 seconds, at z 100 to stay above the veil.
Sprite* ShopPopups::addHand(Vec2 at) {
    Ptr<Sprite> hand = Sprite::createWithFrameName("TutorialHand1.png");
    hand->setPosition(at);
    hand->run(Forever(PlayFrames(FrameList::numbered("TutorialHand", {1, 2}, 0.3f))));
    addChild(hand, 100, kHandTag);
    return hand.get();
}

// Shared by the shop steps and the battle guide, which differ in height and darkness. The strip
// sits at z 0 and the figure at z 5, both from the lower left corner.
void ShopPopups::guideCharacterStrip(float height, uint8_t alpha) {
    Ptr<ColorLayer> strip = ColorLayer::create({0, 0, 0, alpha}, 960, height);
    strip->setPosition(0, 0);
    addChild(strip, 0);
    Ptr<Sprite> guideCharacter = Sprite::createWithFrameName("DailyReward1.png");
    guideCharacter->setAnchor({0, 0});
    guideCharacter->setPosition(0, 0);
    addChild(guideCharacter, 5);
}

// The text is anchored at its left middle, so y 60 centres it in the strip of 120 and longer texts
// grow to the right.
void ShopPopups::guideFrame(int textEntry) {
    guideCharacterStrip(120, kVeil);
    Ptr<Label> text = Label::create(dicText("Guide", textEntry), 30);
    text->setAnchor({0, 0.5f});
    text->setPosition(280, 60);
    addChild(text, 100);
}

// Draws a lookalike of the upgrade button that has no handler of its own. The tap is recognised by
// onGuideTouch against kUpgradeCopyRect, and the real work is done by Shop::guideEnd.
void ShopPopups::guide() {
    addHand({680, 260});
    guideFrame(2);
    Ptr<Sprite> button = Sprite::createWithFrameName("Shop_WeaponBg3.png");
    button->setPosition(707, 304);
    addChild(button, 20);
    Ptr<Label> caption = Label::create(dicText("ShopLabels", 6), 30);
    // Puts the caption's left edge 10 from the button's left and its bottom at half height: a
    // caption 100 wide is centred at x 60.
    caption->setPosition(caption->width() / 2 + 10, button->height() / 2 + caption->height() / 2);
    button->addChild(caption, 1, 1);
    Ptr<Sprite> coin = Sprite::createWithFrameName("CoinIcon.png");
    coin->setPosition(button->width() - coin->width() / 2 - 5, coin->height() / 2 + 4);
    button->addChild(coin);
    // The price the guide charges: the first gun's level times its upgrade price (300 at
    // level 1).
    const int level = std::clamp(m_saveData.weaponStates[0].level, 1, SaveRecord::kMaxLevel);
    Ptr<Label> price = Label::create(ShopTableView::formatPrice(level * weaponRow(0)[kUpgradePrice]), 30);
    // The price ends where the coin begins. With a coin 40 wide at x 180 and a price 60 wide, the
    // price is centred at 130 and ends at 160.
    price->setPosition(coin->x() - coin->width() / 2 - price->width() / 2, coin->y());
    button->addChild(price);
}

void ShopPopups::guide2() {
    addHand({463, 470});
    guideFrame(4);
    Ptr<Sprite> icon = Sprite::createWithFrameName("Shop_TabIcons1.png");
    icon->setPosition(387, 483);
    addChild(icon, 20);
    Ptr<Sprite> frame = Sprite::createWithFrameName("Shop_Images7.png");
    frame->setPosition(387, 432);
    addChild(frame, 1);
    Ptr<Label> caption = Label::create(dicText("ShopLabels", 1), 30);
    caption->setPosition(387, 432);
    addChild(caption, 2);
}

// Takes the button's centre, not its corner. Stencil rectangles are relative to the stencil node
// at (480, 320), so a button at (880, 60) is cut at (400, -260).
void ShopPopups::shopGuide2(Vec2 position, Size size) {
    // A dark veil with one hole, exactly the button.
    Ptr<ShapeNode> stencil = ShapeNode::create();
    stencil->setPosition(480, 320);
    stencil->addRect(position - Vec2(480, 320), size, {255, 255, 255, 255});
    Ptr<ClipNode> clip = ClipNode::create(stencil);
    // Inverting makes the veil draw everywhere except inside the stencil; without it only the
    // button would be darkened.
    clip->setInverted(true);
    clip->addChild(ColorLayer::create({0, 0, 0, kVeil}));
    addChild(clip, 1, kSpotlightTag);
    // Rect wants the lower left corner, hence the halves: centre (800, 50) and size 200 by 80 give
    // (700, 10, 200, 80). The area that takes the touch is thus the same as the hole.
    targetRect = Rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);

    Ptr<Label> text = Label::create(dicText("Guide", 7), 30);
    text->setPosition(position.x - 165 - text->width() / 2, position.y);
    addChild(text, 2);
}

// Each step accepts a touch only inside its own rectangle. A touch elsewhere, or with another
// kind, changes nothing and the guide stays up.
void ShopPopups::onGuideTouch(Vec2 at) {
    const Vec2 p = toNodeSpace(at);
    if (shopPopupKind == kGuideUpgrade && kUpgradeCopyRect.contains(p)) finishGuide(&Shop::guideEnd);
    else if (shopPopupKind == kGuideItemsTab && kItemsTabRect.contains(p)) finishGuide(&Shop::guideAnotherEnd);
    else if (shopPopupKind == kGuideNext && targetRect.contains(p)) finishGuide(&Shop::guideThirdEnd);
}

void ShopPopups::finishGuide(void (Shop::*step)()) {
    // The flag is set before the step runs, so another touch arriving meanwhile cannot run the
    // step twice.
    if (done_) return;
    done_ = true;
    // Holds the popup alive to the end of the method, since the step or removeFromParent may
    // release the last other reference to it.
    Ptr<ShopPopups> keep(this);
    if (shop_) (shop_->*step)();
    removeFromParent();
}
