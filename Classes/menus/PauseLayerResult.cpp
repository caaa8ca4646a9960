// The win and lose boards: the coins count up, the double-coin and first-clear rows drop in,
// and continue pays the settled total and leads to the map (or, after the very first win of
// level 1, to the shop).
#include <algorithm>
#include <cstdio>

#include "Actions.h"
#include "App.h"
#include "Dictionary.h"
#include "GameData.h"
#include "Label.h"
#include "PauseLayer.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Shop.h"
#include "Sound.h"
#include "Stage.h"
#include "Saturating.h"

using namespace engine;

namespace {

constexpr int kLastLevel = 42;

bool doubleCoinBought() { return SaveRecord::isBundleBought(m_saveData.bundleMarks[0]); }

// The range test comes before the table is read, so a level below 1 or above 42 yields 0 and never
// indexes passRewardCoins.
int firstClearReward(int level) { return level >= 1 && level <= kLastLevel ? passRewardCoins[level] : 0; }

void setRow(Sprite* row, const std::string& text, int digits) {
    if (!row) return;
    // Only the coin row changes its text: its places are those of addCoinRows.
    if (auto* label = dynamic_cast<Label*>(row->child(PauseLayer::kRowTextTag)))
        PauseLayer::fitRowText(label, text, {86, 29}, 314);
    if (auto* number = dynamic_cast<CharMapLabel*>(row->child(PauseLayer::kRowDigitsTag)))
        number->setText(std::to_string(digits));
}

}  // namespace

// The count-up and the rows are only a show; this is what continue pays, whenever it is pressed.
void PauseLayer::settleCoins() {
    // Must run while overlayAmount is still the base amount, because labelDownDCallBack and
    // labelDownRCallBack raise it as their rows land. Doubling comes before the first-clear
    // reward, so the reward is not doubled: 300 coins with a reward of 500 settle at 300 * 2 + 500
    // = 1100.
    settledCoins = overlayAmount;
    if (overlayKind != kWinBoard && overlayKind != kLoseBoard && overlayKind != kReviveBoard) return;
    if (doubleCoinBought()) settledCoins *= 2;
    if (overlayKind == kWinBoard && m_saveData.levelReached == overlayLevel) settledCoins += firstClearReward(overlayLevel);
}

void PauseLayer::resultInterface(Sprite* board, Vec2 continueAt, const char* pictureA, const char* pictureB) {
    MenuItem* go = addTextButton(board, continueAt, dicText("WinLabel", 3), 30, {10, 16}, true,
                                 [this](Node* n) { shopCallBack(n); });
    go->setTag(kContinueTag);
    go->parent()->setTag(kContinueTag);

    Ptr<Sprite> a = Sprite::createWithFrameName(pictureA);
    a->setPosition(322, 446);
    board->addChild(a);
    Ptr<Sprite> b = Sprite::createWithFrameName(pictureB);
    b->setPosition(324, 458);
    board->addChild(b);
}

void PauseLayer::addCoinRows(Sprite* board) {
    coinRow = makeRow("EndGameLabels2.png", dicText("WinLabel", 0), {86, 29}, std::to_string(overlayAmount), {314, 9});
    coinRow->setPosition(345, 314);
    board->addChild(coinRow);
    totalRow = makeRow("EndGameLabels1.png", dicText("WinLabel", 2), {106, 29}, "0", {314, 9});
    totalRow->setPosition(343, 245);
    board->addChild(totalRow);
    totalLabel = static_cast<CharMapLabel*>(totalRow->child(kRowDigitsTag));

    rollValue = 0;
    // The step is a hundredth of the amount, but at least 1 so that small amounts still move.
    // Integer division falls short: 250 gives a step of 2 and only 200 after 100 ticks, and numF
    // then writes 250. It settles at 1.75 s, just before a bonus row may drop at 1.8 s.
    startRoll(std::max(1, overlayAmount / 100), 0.0001f, 1.75f);
}

void PauseLayer::winInterface(Sprite* board) {
    Sound::playEffect(19);
    resultInterface(board, {353, 169}, "EndGameTable21.png", "EndGameTable22.png");

    char level[32];
    // Levels are shown in groups of fourteen, both numbers counted from 1: level 14 reads 1-14,
    // level 15 reads 2-1 and level 42 reads 3-14.
    std::snprintf(level, sizeof level, "Level %d-%d", (overlayLevel - 1) / 14 + 1, (overlayLevel - 1) % 14 + 1);
    Ptr<Label> title = Label::create(level, 40);
    title->setColor({122, 154, 50});
    title->setPosition(227, 511);
    title->setRotation(-6.71f);
    board->addChild(title, 1);

    addCoinRows(board);
    // With the double-coin bundle the first-clear row is not scheduled here but by
    // labelDownDCallBack, so the two rows drop one after the other. With no bonus row to wait for,
    // rowsSettled is set at once and the first numF already tidies the board.
    if (doubleCoinBought())
        scheduleOnce("doubleCoin", [this](float dt) { doubleCoin(dt); }, 1.8f);
    else if (m_saveData.levelReached == overlayLevel)
        scheduleOnce("PassRewardCoin", [this](float dt) { PassRewardCoin(dt); }, 1.8f);
    else
        rowsSettled = true;
}

void PauseLayer::loseInterface(Sprite* board) {
    Sound::playEffect(20);
    resultInterface(board, {341, 167}, "EndGameTable12.png", "EndGameTable13.png");

    addCoinRows(board);
    if (doubleCoinBought())
        scheduleOnce("doubleCoin", [this](float dt) { doubleCoin(dt); }, 1.8f);
    else
        rowsSettled = true;
}

// 100 ticks 0.01 s apart (one a frame), then the exact total `settleAfter` after the start.
void PauseLayer::startRoll(int step, float delay, float settleAfter) {
    rollStep = step;
    schedule("numRoll", [this](float dt) { numRoll(dt); }, 0.01f, 99, delay);
    scheduleOnce("numF", [this](float dt) { numF(dt); }, settleAfter);
}

void PauseLayer::numRoll(float) {
    rollValue += rollStep;
    // A step of 1 on 40 coins runs past the total before the ticks end; the test keeps such values
    // off the board and leaves the exact total to numF.
    if (rollValue < overlayAmount && totalLabel) totalLabel->setText(std::to_string(rollValue));
}

void PauseLayer::numF(float) {
    if (totalLabel) totalLabel->setText(std::to_string(overlayAmount));
    // A roll that still has a bonus row to come stops here, because that row's text and digits
    // will be written into coinRow. Once rowsSettled is set, the total row rises from 245 to 285
    // and the coin row goes.
    if (!rowsSettled) return;
    if (totalRow) totalRow->run(MoveBy(0.5f, {0, 40}));
    if (coinRow) {
        coinRow->removeFromParent();
        coinRow.reset();
    }
}

// A new row swings down onto the upper row, turning about its right end.
void PauseLayer::dropBonusRow(const std::string& text, const std::string& digits, void (PauseLayer::*landed)(Node*)) {
    Sprite* board = resultBoard();
    if (!board) return;
    Ptr<Sprite> row = makeRow("EndGameLabels2.png", text, {86, 29}, digits, {314, 9});
    row->setAnchor({1, 0.5f});
    // The anchor is the right end, so half a width is added to x: once level, the row covers
    // coinRow, which is centred on 345.
    row->setPosition(row->width() * 0.5f + 345, 314);
    row->setRotation(30);
    board->addChild(row);
    row->run(Sequence({RotateBy(0.2f, -30), Call([this, landed](Node* n) { (this->*landed)(n); })}));
}

void PauseLayer::doubleCoin(float) {
    dropBonusRow(dicText("WinLabel", 0), std::to_string(overlayAmount), &PauseLayer::labelDownDCallBack);
}

void PauseLayer::PassRewardCoin(float) {
    dropBonusRow(dicText("WinLabel", 1), "500", &PauseLayer::labelDownRCallBack);
}

void PauseLayer::labelDownDCallBack(Node* row) {
    // The old amount is both the bonus and the start of the next roll, so it is saved before
    // overlayAmount doubles below. At 300 the coin row shows 300 and the total rolls from 300 to
    // 600 in steps of 3.
    bonusAmount = rollValue = overlayAmount;
    row->removeFromParent();
    setRow(coinRow.get(), dicText("WinLabel", 0), bonusAmount);
    const int step = std::max(1, overlayAmount / 100);
    overlayAmount *= 2;
    startRoll(step, 0.001f, 1.8f);
    if (overlayKind == kWinBoard && m_saveData.levelReached == overlayLevel)
        scheduleOnce("PassRewardCoin", [this](float dt) { PassRewardCoin(dt); }, 1.8f);
    else
        rowsSettled = true;
}

void PauseLayer::labelDownRCallBack(Node* row) {
    bonusAmount = firstClearReward(overlayLevel);
    rollValue = overlayAmount;
    row->removeFromParent();
    setRow(coinRow.get(), dicText("WinLabel", 1), bonusAmount);
    overlayAmount += bonusAmount;
    // The step comes from the bonus alone, since the roll starts at the total reached before it: a
    // bonus of 500 adds 5 a tick.
    startRoll(std::max(1, bonusAmount / 100), 0, 1.8f);
    rowsSettled = true;
}

void PauseLayer::shopCallBack(Node*) {
    if (!beginExit()) return;
    App::get().setInputEnabled(false);
    Sound::playEffect(2);
    // Pays settledCoins and not overlayAmount, whose value depends on how many rows have landed
    // when the button is pressed.
    m_saveData.coins = saturatingAdd(m_saveData.coins, settledCoins);

    // The marker leads to the shop only from the continue that sets it: a later win of level
    // 1 goes to the map.
    if (sceneMessageDetail == kFirstWinDetail) sceneMessageDetail = 0;
    // Replaying an earlier level leaves levelReached alone, and at level 42 it stays at 42.
    // settleCoins makes the same comparison for the reward, so it has to run before levelReached
    // changes here.
    if (overlayKind == kWinBoard && overlayLevel == m_saveData.levelReached) {
        if (m_saveData.levelReached == 1) {
            m_saveData.levelReached = 2;
            sceneMessageDetail = kFirstWinDetail;
        } else if (m_saveData.levelReached < kLastLevel) {
            ++m_saveData.levelReached;
        }
    }
    // A lose board that followed a revive offer still has the revive kind, so it matches neither
    // branch and leaves lastBattleResult as it was.
    if (overlayKind == kWinBoard) {
        m_saveData.lastBattleResult = 0;
        GameData::umengs(overlayLevel + 300, 0);
    } else if (overlayKind == kLoseBoard) {
        GameData::umengs(overlayLevel + 200, 0);
        m_saveData.lastBattleResult = 1;
    }
    GameData::save();
    scheduleOnce("goShopCallBack", [this](float dt) { goShopCallBack(dt); }, 0.01f);
}

void PauseLayer::goShopCallBack(float) {
    App::get().popScene();
    if (overlayLevel == 1 && m_saveData.levelReached == 2 && sceneMessageDetail == kFirstWinDetail)
        App::get().replaceScene(Shop::scene());
    else
        App::get().replaceScene(Stage::scene());
    App::get().setInputEnabled(true);
    Sound::stopBgm();
    Sound::playBGM(0);
}
