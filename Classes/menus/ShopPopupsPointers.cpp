// The stage map's pointers at the New Year and lottery buttons (kinds 11 and 12) and the
// guide to the battle screen on the first battle (kind 14).
#include "ClipNode.h"
#include "Dictionary.h"
#include "Game.h"
#include "Label.h"
#include "ShapeNode.h"
#include "ShopPopups.h"
#include "Sprite.h"

using namespace engine;

namespace {

constexpr uint8_t kPointerVeil = 180;
constexpr uint8_t kBattleVeil = 220;
constexpr float kHoleMargin = 10;  // the pointers' hole leaves this much around the button

}  // namespace

void ShopPopups::spotlight(std::initializer_list<Rect> holes, uint8_t veil) {
    Ptr<ShapeNode> stencil = ShapeNode::create();
    stencil->setPosition(480, 320);
    for (const Rect& r : holes)
        stencil->addRect(Vec2(r.midX(), r.midY()) - Vec2(480, 320), r.size, {255, 255, 255, 255});
    Ptr<ClipNode> clip = ClipNode::create(stencil);
    clip->setInverted(true);
    clip->addChild(ColorLayer::create({0, 0, 0, veil}));
    addChild(clip, 1, kSpotlightTag);
}

void ShopPopups::stageNewYearPass(Vec2 position, Size size) {
    const Vec2 corner = toNodeSpace(position - Vec2(size.width / 2, size.height / 2));
    targetRect = Rect(corner.x, corner.y, size.width, size.height);
    spotlight({Rect(corner.x - kHoleMargin, corner.y - kHoleMargin, size.width + 2 * kHoleMargin,
                    size.height + 2 * kHoleMargin)},
              kPointerVeil);
}

// The lottery pointer looks and behaves like the New Year one.
void ShopPopups::stageLottery(Vec2 position, Size size) { stageNewYearPass(position, size); }

void ShopPopups::gameGuide() {
    // Holes over the house's health, the shots left and the wave bar, each with its name.
    spotlight({Rect(60, 580, 340, 40), Rect(355, 527, 90, 36), Rect(630, 580, 320, 40)}, kBattleVeil);
    const Vec2 names[3] = {{220, 555}, {410, 455}, {790, 555}};
    for (int i = 0; i < 3; ++i) {
        Ptr<Label> name = i == 1 ? Label::create(dicText("GuideGame", i), 25, {148, 150})
                                 : Label::create(dicText("GuideGame", i), 25);
        name->setPosition(names[i]);
        addChild(name, 2);
    }
    guideCharacterStrip(100, 250);
    // The lines hang from the top of their box, whose top edge lies 80 up the strip: two lines
    // of 26 fit the strip beside the guide character.
    Ptr<Label> about = Label::create(dicText("GuideGame", 3), 26, {660, 290});
    about->setAnchor({0, 0.5f});
    about->setPosition(270, -65);
    addChild(about, 100);
    Ptr<Label> title = Label::create(dicText("GuideGame", 4), 40);
    title->setPosition(550, 290);
    addChild(title, 100);
}

bool ShopPopups::onPointerTouch(Vec2 at) {
    if (done_) return shopPopupKind != kBattleScreen;
    if (shopPopupKind != kBattleScreen) {
        // The button below does not get this touch: the next one uses it.
        if (!targetRect.contains(toNodeSpace(at))) return true;
        done_ = true;
        Ptr<ShopPopups> keep(this);
        removeFromParent();
        return true;
    }
    done_ = true;
    Ptr<ShopPopups> keep(this);
    if (auto* battle = dynamic_cast<Game*>(parent()))
        battle->scheduleOnce("unLockTouchS", [battle](float dt) { battle->unLockTouchS(dt); }, kUnlockDelay);
    removeFromParent();
    return false;
}
