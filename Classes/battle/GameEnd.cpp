// The end of a level, the pause, and the small helpers the battle's actions end with.
//
// One battle-ended flag guards the end: the first win, loss or boss death sets it, and every
// later request (a second fatal hit in the same frame, a boss that finishes dying after the
// win) is refused until a revive clears it. A battle that has ended cannot be paused, and a
// pause still waiting to open gives way to the result board.
#include <cstdlib>
#include <string>

#include "Actions.h"
#include "App.h"
#include "BattleTags.h"
#include "DefenseData.h"
#include "Frog.h"
#include "Game.h"
#include "Input.h"
#include "OverlayCodes.h"
#include "PauseLayer.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Sound.h"
#include "Sprite.h"
#include "Weapon.h"

using namespace engine;

bool Game::requestEnd() {
    if (ended) return false;
    ended = true;
    unschedule("pausePushScene");
    return true;
}

void Game::releaseTrigger() {
    triggerHeld = false;
    if (gun) gun->standbyState(gun.get());
}

void Game::pushOverlay(int code, int value) {
    App& app = App::get();
    // An unlock gift pushed in this same frame goes first: two scenes pushed at once would
    // leave one of them stranded under the other. This board follows when the battle is on
    // top again (a covered battle's timers wait).
    if (app.hasPendingSceneChange()) {
        scheduleOnce("pushOverlay" + std::to_string(code),
                     [this, code, value](float) { pushOverlay(code, value); }, 0.01f);
        return;
    }
    app.setInputEnabled(false);
    overlayLock = 100;
    releaseTrigger();
    Ptr<Texture> snapshot = Renderer::renderToTexture(app.runningScene());
    app.pushScene(PauseLayer::scene(snapshot, code, value));
    app.setInputEnabled(true);
}

void Game::gameWin(float) {
    ended = true;
    overlayLock = 100;
    releaseTrigger();
    scheduleOnce("gameWinCallBack", [this](float dt) { gameWinCallBack(dt); }, 0.01f);
}

void Game::gameWinCallBack(float) { pushOverlay(boardCode(level_, kWinBoard), battleCoins_); }

void Game::gameOver() {
    if (!requestEnd()) return;
    overlayLock = 100;
    releaseTrigger();
    scheduleOnce("gameLoseCallBack", [this](float dt) { gameLoseCallBack(dt); }, 0.01f);
}

void Game::gameLoseCallBack(float) { pushOverlay(boardCode(level_, kReviveBoard), battleCoins_); }

void Game::bossDead() {
    if (!requestEnd()) return;
    overlayLock = 100;
    releaseTrigger();
    scheduleOnce("gameWinCallBack", [this](float dt) { gameWinCallBack(dt); }, 1.5f);
}

void Game::pauseCallBack(Node*) {
    if (overlayLock == 100 || ended) return;
    overlayLock = 100;
    releaseTrigger();
    scheduleOnce("pausePushScene", [this](float dt) { pausePushScene(dt); }, 0.01f);
}

void Game::pausePushScene(float) { pushOverlay(boardCode(level_, kPauseBoard), 1000); }

void Game::keyCallBack(int keyCode) {
    if (keyCode == kKeyBack && overlayLock == 0) pauseCallBack(nullptr);
}

void Game::removeObject(Node* node) {
    node->unscheduleUpdate();
    node->removeFromParent();
}

void Game::notesFly(float) {
    Ptr<Sprite> note = Sprite::createWithFrameName(lrand48() % 2 == 1 ? "Notes1.png" : "Notes2.png");
    const float x = static_cast<float>(80 + lrand48() % 40);
    const float y = static_cast<float>(155 + lrand48() % 10);
    note->setPosition(x, y);
    addChild(note, 10);
    const float sway = lrand48() % 2 == 1 ? -6.0f : 6.0f;
    note->run(Sequence({MoveBy(2.1f, {0, 90}), Call([this](Node* n) { removeObject(n); })}));
    note->run(Sequence({Wait(0.4f), MoveBy(0.8f, {sway, 0}), MoveBy(0.8f, {-sway, 0})}));
}

// An owned frog guard drops in, once per battle.
void Game::frogInit() {
    if (!SaveRecord::isDefenseOwned(m_saveData.defenseStates[frogGuard].ownMark) || child(kFrogTag)) return;
    Sound::playEffect(28);
    addChild(Frog::create(), 10, kFrogTag);
}

void Game::unLockTouchS(float) { touchEnabled = true; }
