// The first-battle tutorial. The first time level 1 is played (while levelReached is 1) it
// teaches three things: shoot (no creature comes until the bottles are tapped), drag an item
// (a hint once the grenade has come out of a gift box) and fire the big bomb (the guide scene
// with a hole over its button, once the big bomb has been won and while one is left).
// Winning level 1 raises levelReached, so it is shown once.
#include "Actions.h"
#include "BattleTags.h"
#include "Dictionary.h"
#include "Frame.h"
#include "Game.h"
#include "Label.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "ShopPopups.h"
#include "Sprite.h"

using namespace engine;

namespace {

constexpr int kGrenadeUnlock = unlockGiftCode(13);  // "d13", the grenade
constexpr int kBigBombUnlock = unlockGiftCode(28);  // "d28", the big bomb
constexpr float kBigBombGuideDelay = 7.75f;
constexpr float kBottlesAnswerDelay = 0.4f;
constexpr int kScreenGuideZ = 9999;
const Rect kBottlesRect{480, 35, 200, 130};  // where a touch answers the bottles
const Vec2 kDragHandStart{915, 490};          // the drag hint's hand: from the item bar...
const Vec2 kDragHandEnd{680, 130};            // ...onto the marsh

Ptr<Sprite> tutorialHand() {
    Ptr<Sprite> hand = Sprite::create();
    hand->run(Forever(PlayFrames(FrameList::numbered("TutorialHand", {1, 2}, 0.3f))));
    return hand;
}

}  // namespace

bool Game::tutorialRuns() const { return level_ == 1 && m_saveData.levelReached == 1; }

void Game::startTutorial() {
    guideStep = 0;
    const struct {
        const char* picture;
        Vec2 at;
    } bottles[3] = {{"Bottles_Destruct1.png", {576, 95}},
                    {"Bottles_Destruct2.png", {523, 69}},
                    {"Bottles_Destruct3.png", {636, 61}}};
    for (int i = 0; i < 3; ++i) {
        Ptr<Sprite> bottle = Sprite::createWithFrameName(bottles[i].picture);
        bottle->setPosition(bottles[i].at);
        addChild(bottle, 1, kGuideBottlesTag + i);
    }
    Ptr<Sprite> hand = tutorialHand();
    hand->setPosition(605, 30);
    addChild(hand, 2, kGuideHandTag);
    Ptr<Label> text = Label::create(dicText("Guide", 0), 35);
    text->setPosition(580, 140);
    addChild(text, 100, kGuideTextTag);

    // First the guide to the screen; the battle listens once it has been touched away.
    if (Ptr<ShopPopups> screen = ShopPopups::createS(ShopPopups::kBattleScreen, {0, 0}, {0, 0}))
        addChild(screen, kScreenGuideZ);
    touchEnabled = false;
}

bool Game::answerBottles(Vec2 at) {
    if (guideStep != 0 || !child(kGuideHandTag) || !kBottlesRect.contains(at)) return false;
    // Only the first touch counts: later taps in the 0.4 s must not bring a second wave.
    guideStep = -1;
    scheduleOnce("removeGuide1", [this](float dt) { removeGuide1(dt); }, kBottlesAnswerDelay);
    return true;
}

void Game::removeGuide1(float) {
    for (int tag = kGuideBottlesTag; tag <= kGuideTextTag; ++tag) removeChildByTag(tag);
    comeTheFirstMonster(1);
    guideStep = -1;
}

void Game::onTutorialGift(int code) {
    if (!tutorialRuns()) return;
    if (code == kGrenadeUnlock) {
        guideStep = 1;
        Ptr<Sprite> hand = tutorialHand();
        hand->setPosition(kDragHandStart);
        hand->run(Forever(Sequence({Wait(0.5f), MoveTo(1, kDragHandEnd), Wait(0.5f),
                                    Call([this](Node* n) { touchHereAndThere(n); })})));
        addChild(hand, 200, kGuideHandTag);
        Ptr<Label> text = Label::create(dicText("Guide", 1), 30);
        text->setPosition(480, 380);
        addChild(text, 100, kGuideTextTag);
    } else if (code == kBigBombUnlock) {
        scheduleOnce("delayBigBangFD", [this](float dt) { delayBigBangFD(dt); }, kBigBombGuideDelay);
    }
}

void Game::touchHereAndThere(Node* hand) { hand->setPosition(kDragHandStart); }

void Game::delayBigBangFD(float) {
    // A bomb already spent in the wait leaves nothing to teach.
    if (m_saveData.propStates[8].count > 0 && !ended) giveSomeEquipMent(kBigBombGuideGift);
}
