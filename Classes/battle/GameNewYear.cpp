// The end of the New Year battle: the beast falls and the reward round (BossLayer) lets the
// player slash coins and reds out of it, or a bomb of the UFO strike reaches it and the battle
// ends at once with the base reward of that round. Either way the New Year result board is
// pushed over the battle with the reward.
#include "App.h"
#include "BossLayer.h"
#include "Game.h"
#include "OverlayCodes.h"

using namespace engine;

namespace {

// Reds × 10,000 + coins: 7 reds and 315 coins.
constexpr int kNianBaseReward = 70315;
constexpr int kNewYearResultCode = boardCode(0, kNewYearBoard);
constexpr int kBossLayerZ = 10000;  // over everything of the battle

}  // namespace

void Game::nianDead(Vec2 position) {
    // Kept even when refused: a beast that falls while the lose board opens still ends the
    // battle after a revive (the wave check calls this again).
    nianPosition_ = position;
    nianFell = true;
    if (!requestEnd()) return;
    App& app = App::get();
    // Nothing of the battle may act on touches or keys any more.
    app.removeAllListeners();
    app.setInputEnabled(false);
    overlayLock = 100;
    releaseTrigger();
    scheduleOnce("nianDeadToCut", [this](float dt) { nianDeadToCut(dt); }, 0.02f);
}

void Game::nianDeadToCut(float) {
    Ptr<BossLayer> round = BossLayer::create([this](int value) { goToNianWinInterface(value); });
    round->bInit(nianPosition_);
    addChild(round, kBossLayerZ);
}

void Game::nianKill(float) {
    if (!requestEnd()) return;
    goToNianWinInterface(kNianBaseReward);
}

void Game::goToNianWinInterface(int value) { pushOverlay(kNewYearResultCode, value + battleCoins_); }
