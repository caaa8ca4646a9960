// The machine itself: building it, the start and close buttons, the prize table and the
// first-use guide. The reels and the flight of the prizes are in LotteryReels.cpp.
#include "LotteryLayer.h"

#include <cstdlib>
#include <string>

#include "Actions.h"
#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Input.h"
#include "Label.h"
#include "Log.h"
#include "Menu.h"
#include "Saturating.h"
#include "SaveRecord.h"
#include "Sound.h"

using namespace engine;

namespace {

constexpr int kStartSound = 55;
constexpr int kGuideZ = 100;

// The prize kinds by their first draw: kind k wins for d in [kFirstDraw[k - 1], kFirstDraw[k]).
constexpr int kFirstDraw[10] = {0, 22, 44, 58, 72, 82, 92, 96, 98, 100};

// Returns the label so that the caller can still change its anchor or colour or run an action on
// it.
Ptr<Label> addLabel(Node* parent, const std::string& text, float size, Vec2 at, int z, int tag = kNoTag) {
    Ptr<Label> l = Label::create(text, size);
    l->setPosition(at);
    parent->addChild(l, z, tag);
    return l;
}

ActionPtr pointingHand() { return Forever(PlayFrames(FrameList::numbered("TutorialHand", {1, 2}, 0.3f))); }

}  // namespace

// For example, 57 is not below 44 but is below 58, so it gives kind 3, while 58 gives kind 4. Out
// of 100 draws, kinds 1 to 9 hold 22, 22, 14, 14, 10, 10, 4, 2 and 2.
int LotteryLayer::prizeKind(int d) {
    for (int k = 1; k <= 9; ++k)
        if (d < kFirstDraw[k]) return k;
    return 9;
}

// The amounts are repeated in kLooks in LotteryReels.cpp, which the reels show; change both
// together. A kind outside 1 to 9 changes nothing.
void LotteryLayer::credit(SaveRecord& r, int kind) {
    switch (kind) {
        case 1: r.coins = saturatingAdd(r.coins, 200); break;
        case 2: r.propStates[0].count = saturatingAdd(r.propStates[0].count, 1); break;
        case 3: r.coins = saturatingAdd(r.coins, 500); break;
        case 4: r.propStates[0].count = saturatingAdd(r.propStates[0].count, 3); break;
        case 5: r.coins = saturatingAdd(r.coins, 1000); break;
        case 6: r.propStates[0].count = saturatingAdd(r.propStates[0].count, 5); break;
        case 7: r.battery = saturatingAdd(r.battery, 1); break;  // may pass the recharge limit
        case 8: r.propStates[8].count = saturatingAdd(r.propStates[8].count, 1); break;
        case 9: r.revivePotions = saturatingAdd(r.revivePotions, 1); break;
        default: break;
    }
}

// The layer comes back empty. initL must run before a spin, because startCallBack uses children
// that it adds.
Ptr<LotteryLayer> LotteryLayer::create() { return make<LotteryLayer>(); }

void LotteryLayer::initL() {
    // Set before the rows below, which print it as the price.
    spinCost = kSpinCost;
    // Nothing below the machine may be touched while it is open.
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [](Touch&) { return true; };
    touch->onMoved = [](Touch&) {};
    touch->onEnded = [](Touch&) {};
    addListener(touch);
    setColor({0, 0, 0});
    setOpacity(140);

    Ptr<Sprite> back = Sprite::createWithFrameName("LotteryBg.png");
    back->setPosition(478, 276);
    addChild(back, 0, kReelBackTag);

    Ptr<Sprite> frame = Sprite::createWithFrameName("UI.png");
    frame->setAnchor({0, 0});
    frame->setPosition(218, 97);
    addChild(frame, 3);
    lightFlash(frame.get());

    Ptr<Sprite> pressed = Sprite::createWithFrameName("start.png");
    // The pressed look is the same picture turned upside down.
    pressed->setFlippedY(true);
    Ptr<ImageItem> start = ImageItem::create(Sprite::createWithFrameName("start.png"), pressed, nullptr,
                                             [this](Node* s) { startCallBack(s); });
    start->setPosition(665, 275);
    // The menu is tagged because startCallBack disables it for the spin and settlement enables it
    // again.
    addChild(Menu::create({start}), 1, kStartMenuTag);

    Ptr<ImageItem> close = ImageItem::fromFrames("BuyCoins_Icons6.png", [this](Node* s) { closeCallBack(s); });
    close->setPosition(900, 600);
    // This menu is not touched by a spin, so the machine can be closed while the reels turn.
    addChild(Menu::create({close}));

    const struct {
        float iconX, textX, valueX;
        int entry, value, tag;
    } rows[] = {{400, 350, 420, 5, m_saveData.bags, kBagCountTag}, {570, 520, 600, 6, spinCost, kCostTag}};
    for (const auto& row : rows) {
        Ptr<Sprite> bag = Sprite::createWithFrameName("reds.png");
        bag->setPosition(row.iconX, 135);
        bag->setScale(0.7f);
        addChild(bag, 10);
        addLabel(this, dicText("Section", row.entry), 25, {row.textX, 135}, 20);
        // Anchored at its left edge, the number keeps its starting point when its digit count
        // changes. The bag count is found again by its tag after each payment.
        addLabel(this, std::to_string(row.value), 25, {row.valueX, 135}, 20, row.tag)->setAnchor({0, 0.5f});
    }
    // Builds the reels and, if the guide is still pending, calls isFirstLottery.
    setScrollLayer();
}

// The order matters: check the bags, draw the prizes, pay and save, and then start the reels,
// which merely play out a result already in the record.
void LotteryLayer::startCallBack(Node*) {
    log("start!");
    if (!isEnoughToStart()) return;
    // Must precede payAndCredit, which credits whatever prizes holds; otherwise the previous
    // spin's prizes would be paid again.
    setRewards();
    payAndCredit();
    spinning = true;
    static_cast<Menu*>(child(kStartMenuTag))->setEnabled(false);
    for (int r = 0; r < kReels; ++r) {
        // A finished reel is left at -1 with its peak flag set. Without this reset, moveReel would
        // take it as finished in its first frame.
        counters[r] = 0;
        peaks[r] = false;
    }
    schedule("moveF1", [this](float dt) { moveF1(dt); }, 0);
    Node* back = child(kReelBackTag);
    // The second and third reels start 0.3 and 0.6 s after the first. The third has to finish
    // last, as its stop launches the flight of all three prizes.
    back->run(Sequence({Wait(0.3f), Call([this](Node* n) { moveToF2(n); })}));
    back->run(Sequence({Wait(0.6f), Call([this](Node* n) { moveToF3(n); })}));
    // The pending flag itself stays set, because settlement reads it to decide whether to point at
    // the close button.
    if (m_saveData.lotteryGuidePending)
        for (int tag : {kGuideHandTag, kGuideStripTag, kGuideFigureTag, kGuideTextTag}) removeChildByTag(tag);
    Sound::playEffect(kStartSound);
}

bool LotteryLayer::isEnoughToStart() {
    // Having exactly the price is enough: 20 bags pay for a spin of 20.
    if (m_saveData.bags >= spinCost) return true;
    Ptr<Label> refusal = addLabel(this, dicText("Guide", 6), 35, {510, -20}, 20);
    refusal->setTextColor({255, 255, 255});
    // The refusal rises from y -20 to 250 in 1.5 s, fades for one second and then removes itself.
    refusal->run(Sequence({MoveBy(1.5f, {0, 270}), FadeOut(1.0f), Call([this](Node* n) { removeSelf(n); })}));
    return false;
}

// Call this after isEnoughToStart has agreed, or the bag count could go below zero. The three
// prizes are credited one by one, so equal ones add up.
void LotteryLayer::payAndCredit() {
    m_saveData.bags -= spinCost;
    for (int kind : prizes) credit(m_saveData, kind);
    GameData::save();
    static_cast<Label*>(child(kBagCountTag))->setText(std::to_string(m_saveData.bags));
}

void LotteryLayer::setRewards() {
    // Each reel draws independently. Draws of 10, 50 and 97 give kinds 1, 3 and 8: 700 coins in
    // all and one of propStates[8].
    for (int& p : prizes) p = prizeKind(static_cast<int>(lrand48() % 100));
    log("%d,%d,%d", prizes[0], prizes[1], prizes[2]);
}

// Closing ends the guide whether or not a spin was made.
void LotteryLayer::closeCallBack(Node*) {
    Sound::playEffect(2);
    // Cleared in memory only: the next save of any screen writes it.
    m_saveData.lotteryGuidePending = 0;
    removeFromParent();
}

void LotteryLayer::isFirstLottery() {
    // Created without a picture; the frames of pointingHand supply it.
    Ptr<Sprite> hand = Sprite::create();
    hand->setPosition(755, 255);
    hand->run(pointingHand());
    addChild(hand, kGuideZ, kGuideHandTag);
    Ptr<ColorLayer> strip = ColorLayer::create({0, 0, 0, 180}, 960, 120);
    addChild(strip, kGuideZ, kGuideStripTag);
    Ptr<Sprite> figure = Sprite::createWithFrameName("DailyReward1.png");
    figure->setAnchor({0, 0});
    addChild(figure, kGuideZ + 1, kGuideFigureTag);
    // The text lies above the figure and the figure above the strip. All four parts carry tags so
    // that startCallBack can remove them.
    Ptr<Label> text = addLabel(this, dicText("Guide", 5), 30, {280, 60}, kGuideZ + 2, kGuideTextTag);
    text->setAnchor({0, 0.5f});
    text->setAlignment(TextAlign::Left);
}

// This hand needs no tag: it stays until the layer is closed and goes with it.
void LotteryLayer::isEndLottery() {
    Ptr<Sprite> hand = Sprite::create();
    hand->setPosition(920, 555);
    hand->run(pointingHand());
    addChild(hand, kGuideZ);
}

// Ends the action sequences of the refusal text and of the flying prize copies, which would
// otherwise stay on the layer.
void LotteryLayer::removeSelf(Node* node) { node->removeFromParent(); }
