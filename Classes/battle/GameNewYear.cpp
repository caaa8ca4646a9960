// The end of the New Year battle: the beast falls (or a bomb of the UFO strike reaches it) and
// the New Year result board is pushed over the battle with the reward.
//
// The slashing round that lets the player earn more than the base reward comes with the New
// Year reward layer; until it is there the fallen beast pays the base reward of that round,
// which is what a player who never slashes receives: 7 reds and 7 × 45 coins.
#include "App.h"
#include "Game.h"
#include "OverlayCodes.h"

using namespace engine;

namespace {

// Reds × 10,000 + coins: 7 reds and 315 coins.
constexpr int kNianBaseReward = 70315;
constexpr int kNewYearResultCode = boardCode(0, kNewYearBoard);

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

void Game::nianDeadToCut(float) { goToNianWinInterface(kNianBaseReward); }

void Game::nianKill(float) {
    if (!requestEnd()) return;
    goToNianWinInterface(kNianBaseReward);
}

void Game::goToNianWinInterface(int value) { pushOverlay(kNewYearResultCode, value + battleCoins_); }
