#include "OilBarrel.h"

#include "MonsterData.h"

using namespace engine;

Ptr<OilBarrel> OilBarrel::create(int itemLevel) {
    Ptr<OilBarrel> barrel = make<OilBarrel>();
    barrel->setFrameName("Props3.png");
    barrel->species = kBarrel;
    barrel->state = Walking;
    barrel->itemLevel = itemLevel;
    barrel->setZ(40);
    return barrel;
}
