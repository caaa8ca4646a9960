// Fish is the piranha, the one swimming creature. It swims towards the house in short hops,
// diving out of sight between them (nothing reaches it under water), and at the house it
// leaps out, bites and dives again. Its fire, ice, shock and gas differ from a walker's in
// small ways: a shot's fire ticks five times at a fifth of the hit, and once alight it stays
// burning, so the big bomb's ground fire does not reach it.
//
// Its code is split by concern: Fish.cpp (creation, set-up, swimming, the leap and the bite),
// FishHit.cpp (hits, fire ticks and death) and FishEffects.cpp (the battle items' effects
// and the thorns).
#pragma once

#include <string>

#include "Actions.h"
#include "Frame.h"
#include "Monster.h"

class Battlefield;
class House;
class Prop;

class Fish : public Monster {
public:
    // The piranha on `frameName` for a spawn code (SpawnCode.h). A missing frame (logged)
    // gives an invisible piranha of a piranha's size.
    static engine::Ptr<Fish> createWithSpriteFrameName(const std::string& frameName, int species, int code);
    const char* className() const override { return "Fish"; }

    static constexpr int kBloodBarTag = 8940;
    static constexpr int kBloodFillTag = 8941;
    static constexpr int kBombFireTag = 8942;  // the big bomb's flame on it

    bool mosterInit(int species, int code) override;
    void stay() override {}
    void attack(engine::Node* target) override;
    void attacked(float damage, int fire, int kind) override;
    void walk() override;
    void dead() override;
    void burn(int itemIndex, int itemKind) override;
    void freeze(float seconds) override;
    void eShock(int itemIndex) override;
    void gas(Prop* item) override;
    void update() override {}
    void createGift(const std::string& code) override { giftCode = code; }
    void burnBB() override;
    bool isBurning() const override { return burning; }
    void onExit() override;

    // The bite on the house.
    void fuckTheHouse();
    void walkCallBack();
    void attackCallBack();
    // One fire tick: a fifth of the last hit.
    void weaponBurn(float);
    void hurtSelf(float);
    void showBlood();
    void deadCallback();

    float health = 0;
    float maxHealth = 0;
    float lastDamage = -1.0f;
    bool burning = false;
    bool elite = false;
    int level = 1;
    float walkTimeCut = 0;
    std::string giftCode;
    engine::Ptr<House> target;
    engine::Ptr<Prop> burningItem;
    engine::Ptr<Prop> shockItem;
    engine::Ptr<Prop> gasItem;

    // Seconds a hop lasts (none once the wave's cut reaches it) and the pixels it covers.
    float hopTime() const;
    static constexpr float kHopLength = 48;

private:
    Battlefield* battle() const;
    float growth() const;
    engine::Ptr<engine::FrameList> own(const char* suffix, std::initializer_list<int> numbers, float delay) const;
    void prepareActions();
    void dive();
    void hideBar();
    void flame(engine::Vec2 at, float frameTime, float fade, unsigned times);
    void startFireTicks();
    // Takes `damage`; true when that killed it (the death has begun).
    bool suffer(float damage);
    float effectDamage(int power, int item) const;
    void thawAndSwim();
    void freezeCallBack(float);
    void shockLoop();
    void eShockCallBack();
    void gasCallBack(float);
    void snowflake(float);

    bool dying = false;
    float shockDamage = 0;
    float gasDamage = 0;
    engine::Ptr<engine::Action> swimAction;
    engine::Ptr<engine::FrameList> leapFrames, biteFrames, riseFrames, fallFrames, shockFrames, fireFrames;
};
