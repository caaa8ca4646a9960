// Monster is the base of every creature of a battle: walkers (Crawl), swimmers (Fish) and
// flyers (WingedInsect). It holds the species and the state, and declares the operations the
// battle, the guns, the bullets and the items use on any creature. A state of 100 or more
// means the creature is no longer a live target.
#pragma once

#include <string>

#include "Sprite.h"

class Prop;

enum MonsterState {
    Attacking = 1,  // striking its target; not retargeted
    Walking = 2,    // moving; a hit does not interrupt it
    Hit = 3,        // short pause after being hit, then attacks again
    Shocked = 4,    // held by an electric shock
    Frozen = 5,     // held by ice
    Dead = 100,     // dying; ignores every further effect
    Submerged = 101,
    Leaving = 102,
    BossGone = 103,
};

class Monster : public engine::Sprite {
public:
    int species = 0;
    int state = 0;

    bool alive() const { return state < 100; }

    virtual bool mosterInit(int species, int code) = 0;
    virtual void stay() = 0;
    virtual void attack(engine::Node* target) = 0;
    // A hit: guns pass their weapon id as kind (kShotgunId..kMachinegunId, GunIds.h) and the damage is scored from
    // the weapon tables; other sources pass the raw damage. fire = 1 sets the creature burning.
    virtual void attacked(float damage, int fire, int kind) = 0;
    virtual void walk() = 0;
    virtual void dead() = 0;
    virtual void burn(int itemIndex, int itemKind) = 0;
    virtual void freeze(float seconds) = 0;
    virtual void eShock(int itemIndex) = 0;
    virtual void gas(Prop* item) = 0;
    virtual void update() = 0;
    virtual void createGift(const std::string& code) = 0;
    // The big bomb's burning ground.
    virtual void burnBB() = 0;
    // True while a fire burns on it (the acid rain lights again only what has gone out).
    virtual bool isBurning() const { return false; }

    ~Monster() override = default;
};
