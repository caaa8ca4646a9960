// Effects is the book of sound-effect recipes: one function per effect number 2..56, each
// a few layers built with Layer. The numbers are the ones the game plays (button, coin,
// guns, explosions, creature steps and cries, ...); see the table in Effects.cpp.
#pragma once

#include "Signal.h"

namespace snd {

class Effects {
public:
    static constexpr int kFirst = 2;
    static constexpr int kLast = 56;

    // The raw recipe output for effect `number` (not yet levelled or faded).
    static Signal render(int number);
    // Peak level of the finished effect in dBFS: quiet for menu clicks, loud for blasts.
    static double peakDb(int number);
    // A short description, printed by the generator's summary.
    static const char* describe(int number);
};

// Recipes, grouped by where they are heard. Each returns the raw layered sound.
namespace recipe {
// Menus, shop and result boards (UiSounds.cpp).
Signal buttonClick();
Signal purchaseAccepted();
Signal refused();
Signal softChime();
Signal battleStart();
Signal prizeFly();
Signal winJingle();
Signal loseJingle();
Signal lotterySpin();
// Guns (GunSounds.cpp).
Signal shotgunShot();
Signal rifleShot();
Signal flameLoop();
Signal flameEnd();
Signal bowShot();
Signal machineGunLoop();
Signal machineGunStop();
Signal gunChange();
Signal reload();
// Battle items, the house and the sky (BlastSounds.cpp, SkySounds.cpp).
Signal bigBombLaunch();
Signal houseHit();
Signal explosion();
Signal fireBombLands();
Signal dropFromSky();
Signal freezerLands();
Signal lightningHit();
Signal thunderFlash();
Signal gasCloud();
Signal fallingWhistle();
Signal ufoBombBlast();
Signal fireTick();
Signal mineTriggered();
Signal raftLaunch();
Signal lightningBallThrow();
// Creatures (CreatureMoves.cpp, CreatureCries.cpp).
Signal marshSteps();
Signal crocodileSnap();
Signal shellKnock();
Signal shellCracks();
Signal bearSteps();
Signal roar();
Signal mosquitoBuzz();
Signal spit();
Signal otterPaddle();
Signal otterChatter();
Signal mousePatter();
Signal insectWings();
Signal flyBuzz();
Signal piranhaLeap();
Signal piranhaDive();
Signal canClank();
Signal bossStomp();
Signal softThud();
Signal bossRoar();
Signal creatureDies();
Signal beastCollapse();
Signal beastFlinch();
}  // namespace recipe

}  // namespace snd
