// Handing the battle over to an overlay for a gift: the unlock gift of a "d" gift box opens
// over a snapshot of the battle, and the battle hears what was granted through sceneMessage
// when it is back on top. A gun that has run dry comes here too, with its weapon id.
#include <string>

#include "App.h"
#include "Assert.h"
#include "Game.h"
#include "GuideLayer.h"
#include "GunIds.h"
#include "OverlayCodes.h"
#include "PauseLayer.h"
#include "Renderer.h"
#include "SceneMessage.h"

using namespace engine;

// Opens the overlay of an unlock gift (kFirstUnlockGift..kLastUnlockGift), or of a guide
// (a negative code, kBigBombGuideGift).
void Game::giveSomeEquipMent(int code) {
    MG_ASSERT(!isGunId(code));  // a gun that runs dry calls gunRanDry
    // Another overlay is being opened: the gift waits its turn. While the battle is covered
    // its timers stand still, so the wait ends when it is back on top. A gift of the last
    // creature opens before the win board, whose timer waits under the overlay.
    if (overlayLock == 100) {
        scheduleOnce("giftWaits" + std::to_string(code), [this, code](float) { giveSomeEquipMent(code); }, 0.1f);
        return;
    }
    App::get().setInputEnabled(false);
    overlayLock = 100;
    releaseTrigger();
    overlayCode_ = code < 0 ? code : giftOverlayCode(level_, code);
    scheduleOnce("giveSomeEquipMentCallBack", [this](float dt) { giveSomeEquipMentCallBack(dt); }, 0.001f);
}

void Game::giveSomeEquipMentCallBack(float) {
    App& app = App::get();
    // A result board pushed in this same frame goes first; the gift follows when the battle
    // is on top again.
    if (app.hasPendingSceneChange()) {
        scheduleOnce("giveSomeEquipMentCallBack", [this](float dt) { giveSomeEquipMentCallBack(dt); }, 0.01f);
        return;
    }
    Ptr<Texture> snapshot = Renderer::renderToTexture(app.runningScene());
    // A negative code is a guide: it freezes the battle the same way an unlock gift does.
    if (overlayCode_ < 0) app.pushScene(GuideLayer::create(snapshot, -overlayCode_));
    else app.pushScene(PauseLayer::scene(snapshot, overlayCode_, giftBoxPosition));
    app.setInputEnabled(true);
}
