// WingedInsect is a flying creature: the mosquito, the insect, the fly and the mosquito boss.
// Flyers never touch the house. Mosquitoes, insects and the boss hover towards it in zigzag
// steps and, once close, make attack passes in which they spit at the house and swerve back;
// the boss also calls in mosquitoes. The fly does not attack: it steals the battle items
// lying unset on the field and carries them off. Guns miss a flyer three times in ten.
//
// Its code is split by concern: WInsect.cpp (creation, set-up, the buzz slots, the health
// bar), WInsectAnimations.cpp (the prepared animations), WInsectFlight.cpp (flight steps and
// attack passes, the boss's call-in), WInsectSteal.cpp (the fly's theft), WInsectHit.cpp
// (hits, fire ticks, death) and WInsectEffects.cpp (the items' effects and the thorns).
//
// The items acting on it are held by counted references and let go when it leaves the layer.
#pragma once

#include <string>

#include "Actions.h"
#include "Frame.h"
#include "Monster.h"

class Battlefield;
class Prop;

// Buzz slots taken (at most five mosquitoes buzz at once); the battle resets it at start.
extern int MosquitoSoundNum;

class WingedInsect : public Monster {
public:
    // The flyer on `frameName` set up for a species 10..13 and a spawn code (SpawnCode.h), or
    // null for another species. A missing frame (logged) gives an invisible flyer.
    static engine::Ptr<WingedInsect> createWithSpriteFrameName(const std::string& frameName, int species, int code);
    static constexpr engine::Size kStandInSize{80, 60};
    static constexpr int kMaxBuzzing = 5;
    const char* className() const override { return "WingedInsect"; }
    ~WingedInsect() override;

    // Child tags: the health bar and its fill (a child of the bar), the big bomb's fire.
    static constexpr int kBloodBarTag = 8940;
    static constexpr int kBloodFillTag = 8941;
    static constexpr int kBombFireTag = 8942;

    // --- the creature operations ---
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

    // The fly's look-out for items, every 0.01 s.
    void updateSelf(float);
    // The fly has an item: it carries it off the field.
    void eat();
    // One tick of a fire lit by a shot or an item.
    void weaponBurn(float);
    // One tick of the big bomb's fire.
    void fireLast();
    // The boss has spun away: the level is won.
    void win();
    // Leaves the battle: the creature list and the layer.
    void deadCallback(engine::Node*);
    void hurtSelf(float);
    void showBlood();
    void setRed();

    // --- state ---
    bool burning = false;
    float health = 0;
    float maxHealth = 0;
    float lastDamage = -1.0f;
    std::string giftCode;
    int level = 1;
    float walkTimeCut = 0;
    bool elite = false;
    bool buzzing = false;           // holds one of the buzz slots
    bool dying = false;             // the death sequence has started; it runs once
    engine::Ptr<Prop> stolenItem;   // the item the fly is going for
    std::string carried;            // the picture of the item the fly carries off
    engine::Ptr<Prop> burningItem;
    engine::Ptr<Prop> gasItem;
    engine::Ptr<Prop> shockItem;
    float shockDamage = 0;  // what each shock of the current lightning costs
    float gasDamage = 0;    // what each second in the current gas costs

    // --- prepared actions, kept for the creature's life ---
    engine::Ptr<engine::Action> attackAnim;
    engine::Ptr<engine::Action> flightAnim;
    engine::Ptr<engine::Action> deadAnim;
    engine::Ptr<engine::Action> shockAnim;
    engine::Ptr<engine::Action> bossDeadAnim;
    engine::Ptr<engine::Action> enragedAnim;

    // The battle this creature belongs to (its parent), or null.
    Battlefield* battle() const;
    float growth() const;
    int config(int column) const;
    // Row of wInsectConfig for this species.
    const int* flyerRow() const;

private:
    static engine::ActionPtr callOn(WingedInsect* w, void (WingedInsect::*fn)());
    void addHealthBar();
    void prepareAnimations();
    std::string frameName(const char* suffix, int number) const;
    // Takes a free buzz slot; true when it has one now.
    bool takeBuzzSlot();

    // --- flight ---
    // One step by (dx, dy) at the species' speed, `cut` seconds shorter, then `walk` again.
    void step(float dx, float dy, float cut);
    void spit(engine::Vec2 from);
    void callInMosquitoes();

    // --- hits and effects ---
    void diesNow();
    void smallFlame();
    void startFireTicks(float firstTick);
    void stopFire();
    int fireTicksLeft = 0;  // ticks of the current fire still to come
    float effectDamage(int power, int upgradeLevel) const;
    bool sufferEffect(float damage);
    void freezeCallBack(float);
    void shockTwice();
    void eShockCallBack();
    void endShock();
    void gasCallBack(float);
    bool itemListed(const Prop* item) const;
};
