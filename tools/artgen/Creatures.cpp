// All creature pictures: every species' walk, attack, death and shock frames, the shared
// flyer death, the creatures' effects (health bar, ripple, fire, marks), the frog and the
// New Year reward round.
#include "Art.h"
#include "CreatureFamilies.h"

namespace art {

void registerCreatures() {
    using namespace creature;
    registerCrocodile();
    registerTortoise();
    registerBear();
    registerOtters();
    registerMouse();
    registerHedgehog();
    registerCan();
    registerBoss();
    registerMosquitoes();
    registerInsect();
    registerFly();
    registerPiranha();
    registerNian();
    registerFlyerDeath();
    registerCreatureEffects();
    registerFrog();
    registerNewYearRound();
}

}  // namespace art
