// Crawl is a walking creature: the ten ordinary walker species, the barrel the boss throws
// and the New Year beast. A walker enters at the right edge in one of five lanes, walks left,
// stops at its species' distance and strikes its target over and over until it dies; some
// explode, shoot or throw barrels instead of biting.
//
// Its code is split by concern: Crawl.cpp (creation, set-up, the road-block check, the health
// bar and the ripples), CrawlAnimations.cpp (the prepared animations), CrawlAttack.cpp
// (walking, pausing and the attack cycle of every species), CrawlHit.cpp (taking a hit and
// turning into another species), CrawlDeath.cpp (dying, leaving, the barrel's burst), CrawlFire.cpp
// (burning) and CrawlEffects.cpp (ice, shock, gas and thorns).
//
// The house it strikes and the items acting on it are held by counted references, so a road
// block or an item that leaves the battle stays valid memory until the creature lets go of
// it; the creature lets go of all of them when it leaves the battle layer.
#pragma once

#include <string>

#include "Actions.h"
#include "Frame.h"
#include "Monster.h"

class Battlefield;
class House;
class Prop;

class Crawl : public Monster {
public:
    // The creature on `frameName` set up for a species and a spawn code (SpawnCode.h), or
    // null for a species out of range. A missing frame (logged) gives an invisible creature
    // of kStandInSize.
    static engine::Ptr<Crawl> createWithSpriteFrameName(const std::string& frameName, int species, int code);
    static constexpr engine::Size kStandInSize{110, 90};
    const char* className() const override { return "Crawl"; }
    ~Crawl() override;

    // Child tags: the health bar and its fill (a child of the bar), the fire, the ripple.
    static constexpr int kBloodBarTag = 8940;
    static constexpr int kBloodFillTag = 8941;
    static constexpr int kFireTag = 8943;
    static constexpr int kRippleTag = 8944;

    // --- the creature operations ---
    bool mosterInit(int species, int code) override;
    void stay() override;
    void attack(engine::Node* target) override;
    void attacked(float damage, int fire, int kind) override;
    void walk() override;
    void dead() override;
    void burn(int itemIndex, int itemKind) override;
    void freeze(float seconds) override;
    void eShock(int itemIndex) override;
    void gas(Prop* item) override;
    void update() override;
    void createGift(const std::string& code) override;
    void burnBB() override;
    bool isBurning() const override { return burning; }
    void onExit() override;

    void setTarget(House* house);
    void setHouse();
    // One strike on the target.
    void fuckTheHouse();
    // The thorns' sting after a strike on the house.
    void hurtSelf(float);
    void showBlood();
    void setRed();
    void setRecover(float);
    void walkVoice();
    void fireVoice();
    // Leaves the battle: the creature list and the layer (a boss tells the battle instead).
    void deadCallback(engine::Node*);
    // The tortoise losing its crust, or the can opening into another species.
    void setAnotherType();
    void explode_barrel();
    void removeBarrel();
    void nianAttack();
    void waterWeaveSmear(float);

    // --- state ---
    bool burning = false;
    float health = 0;
    float maxHealth = 0;
    engine::Ptr<House> target;
    float lastDamage = -1.0f;
    std::string giftCode;
    int level = 1;
    engine::Ptr<Prop> burningItem;
    engine::Ptr<Prop> gasItem;
    engine::Ptr<Prop> shockItem;
    float walkTimeCut = 0;
    bool elite = false;
    float shockDamage = 0;  // what each shock of the current lightning costs
    float gasDamage = 0;    // what each second in the current gas costs
    bool dying = false;     // the death sequence has started; it runs once
    bool burst = false;     // a barrel that has gone off; it goes off once

    // --- prepared actions, kept for the creature's life ---
    engine::Ptr<engine::Action> attackAnim;
    engine::Ptr<engine::Action> walkAction;
    engine::Ptr<engine::Action> deadAnim;
    engine::Ptr<engine::Action> shockAnim;
    engine::Ptr<engine::FrameList> fireFrames;
    engine::Ptr<engine::Action> muzzleAnim;
    engine::Ptr<engine::Action> nianStandAnim;
    engine::Ptr<engine::Action> nianAttackAnim2;
    engine::Ptr<engine::Action> nianAttackAnim3;

    // The battle this creature belongs to (its parent), or null.
    Battlefield* battle() const;
    // The growth factor of this creature's level.
    float growth() const;
    // A species' column of the balance table (for the current species).
    int config(int column) const;

private:
    // An action step that calls one of this creature's own operations.
    static engine::ActionPtr callOn(Crawl* c, void (Crawl::*fn)());
    // The big explosion's four frames.
    static engine::Ptr<engine::FrameList> explosionFrames(float delay);
    void addHealthBar();
    void addRipple();
    // Builds every animation of the current species; `transformed` leaves the trailing walk
    // frame off the attack and keeps a death animation the new species lacks.
    void prepareAnimations(bool transformed);
    void prepareNianAnimations();
    engine::Ptr<engine::FrameList> frames(const char* suffix, std::initializer_list<int> numbers, float delay) const;
    std::string frameName(const char* suffix, int number) const;

    // Where the target stands in the battle's x-sorted houses (0: the front, normally the
    // main house), or -1 when there is none or it has left the list (a destroyed road block).
    int targetIndex() const;
    void strike(House* house);
    void explodeAgainstHouse(engine::Vec2 at, float wait);
    void throwBarrel();
    void shootAtHouse();
    void attackAgainLater();
    float stopX() const;

    // --- hits and effects ---
    void diesNow();
    void catchFire();
    void startFire(const engine::Ptr<engine::FrameList>& flames, void (Crawl::*endFn)());
    void removeFire();
    void fireLast();
    void fireCallBack();
    void burnCallBack();
    void burnBBCallBack();
    void thaw();
    void freezeCallBack(float);
    void snowflake(float);
    void eShockCallBack();
    void gasCallBack(float);
    float effectDamage(int power, int upgradeLevel) const;
    // Takes an effect's damage and shows the bar; true when it killed (the death has begun).
    bool sufferEffect(float damage);
    void shockTwice();
    // An item's upgrade level from the save record, kept within the tables.
    static int itemLevel(int item);
    bool itemListed(const Prop* item) const;
};
