// The creature family files; Creatures.cpp calls each of these once, in a fixed order.
#pragma once

namespace art::creature {

void registerCrocodile();
void registerTortoise();
void registerBear();
void registerOtters();
void registerMouse();
void registerHedgehog();
void registerCan();
void registerBoss();
void registerMosquitoes();
void registerInsect();
void registerFly();
void registerPiranha();
void registerNian();
void registerFlyerDeath();
void registerCreatureEffects();
void registerFrog();
void registerNewYearRound();

}  // namespace art::creature
