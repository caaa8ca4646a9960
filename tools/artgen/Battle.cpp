// The battle pictures: battlefield, head-up display, guns, bullets, items, drops, the raft
// and the tutorial, plus the weather particle files.
#include "Art.h"
#include "BattleArt.h"

namespace art {

void registerBattle() {
    registerBattlefield();
    registerHud();
    registerWeaponBar();
    registerGuns();
    registerBullets();
    registerBlasts();
    registerItems();
    registerDrops();
    registerRaft();
    registerTutorial();
    registerWeather();
    registerShowcase();
}

}  // namespace art
