// Game is the battle: one level being played. It lives alone in the scene made by
// Game::scene(level), builds the battlefield (background, house and defences, the gun in hand,
// the weapon and prop bars, the head-up display), owns the lists of live creatures, bullets,
// items, oil barrels and houses, drives them from one timed update, spawns the waves, hands
// out the drops, and ends the level by pushing the result overlays over a snapshot of itself.
//
// Its code is split by concern: Game.cpp (set-up, the update, the lists), GameHud.cpp (the
// head-up display and the level titles), GameEnd.cpp (level end, pause, small helpers),
// GameWaves.cpp (spawning and the wave bar), GameRaft.cpp (the raft before the last wave), GameUfo.cpp (the UFO strike),
// GameNewYear.cpp (the end of the New Year battle), GameBars.cpp and GameMagazine.cpp
// (weapon and prop bars, magazine display), GameTouch.cpp (aiming and firing), GameHits.cpp
// (impact effects), GameGuide.cpp (the first-battle tutorial), GameDrops.cpp, GameGifts.cpp and GameGiftOverlay.cpp (coins, bags, gift
// boxes, their popups and the unlock-gift overlay).
//
// It is the Battlefield of its creatures, guns, bullets, items and houses: they ask for what
// they need through that interface and never see the rest of the battle.
//
// Lists hold counted references; every walk over them that can call into creatures, houses
// or barrels walks a copy (see the snapshot helpers) and skips what is no longer alive, so
// removals during the walk are safe.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Battlefield.h"
#include "FlightGroup.h"
#include "Frame.h"
#include "GunIds.h"
#include "Input.h"
#include "Scene.h"
#include "SpreadAndFadeGroup.h"

class Bullet;
class House;
class Monster;
class OilBarrel;
class Prop;
class Weapon;

class Game : public engine::Layer, public Battlefield {
public:
    static engine::Ptr<engine::Scene> scene(int level);
    // The battle being played (the Game of the running or covered battle scene), or null.
    static Game* current();
    const char* className() const override { return "Game"; }
    ~Game() override;

    bool gameInit(int level);
    void update(float dt);

    // --- level end and pause ---
    void gameWin(float);
    void gameWinCallBack(float);
    void gameOver() override;
    void gameLoseCallBack(float);
    void bossDead() override;
    void pauseCallBack(engine::Node* sender);
    void pausePushScene(float);
    void keyCallBack(int keyCode);
    void nianDead(engine::Vec2 position) override;
    void nianDeadToCut(float);
    void nianKill(float);
    void goToNianWinInterface(int value);
    void removeObject(engine::Node* node);
    void notesFly(float);
    void frogInit();
    void unLockTouchS(float);

    // --- waves ---
    void comeTheFirstMonster(float);
    void comeOnMonsters();
    void comeTheLastestMonster();
    void createMonster(const std::string& wave);
    void setProgress(float);

    // --- the first-battle tutorial (GameGuide.cpp) ---
    // True on level 1 while levelReached is 1: the battle teaches as it goes.
    bool tutorialRuns() const;
    void startTutorial();
    // A touch on the bottles while they wait: the first wave follows 0.4 s later.
    bool answerBottles(engine::Vec2 at);
    void removeGuide1(float);
    // An unlock gift was taken: the grenade brings the drag hint, the big bomb its guide.
    void onTutorialGift(int code);
    void touchHereAndThere(engine::Node* hand);
    void delayBigBangFD(float);

    // --- weapon and prop bars ---
    void wEquipInit();
    void pEquipInit();
    void cleanWPIcons(bool isWeapon, int tag);
    void WIconsCallBack(engine::Node* sender);
    void PIconsCallBack(engine::Node* sender);
    void changeWeapon();
    // Puts the gun of a weapon id in hand in place of the one held, whatever ammunition it has.
    void takeGun(int weaponId);
    void changeProp();
    void propF();
    void refreshLabel(bool pulse, int id);
    void bulletEquip();
    void bulletF() override;
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    // --- hits ---
    void explode(int kind, engine::Vec2 point, int variant) override;
    void shockTheHome();
    // Oil barrels hit by a bullet's rectangle burst.
    void hitBarrels(const engine::Rect& area) override;
    void addBarrel(engine::Ptr<OilBarrel> barrel, engine::Vec2 at) override;
    void removeBarrel(OilBarrel* barrel) override;

    // --- drops and rewards ---
    void cCoinDropDown(engine::Vec2 p, int z) override;
    void wCoinDropDown(engine::Vec2 p, int z) override;
    void coinNum() override;
    void coinNumF();
    void coinEndCallBack();
    void dropCoin(engine::Vec2 p) override;
    void addCoin();
    void dropBag(engine::Vec2 p) override;
    void dropBag2(engine::Node* bag);
    void addBag();
    void createGiftBox(const std::string& token, engine::Vec2 p) override;
    void createGift(engine::Node* box);
    void createGiftStaff(engine::Node* button);
    void giveSomeEquipMent(int code);
    void giveSomeEquipMentCallBack(float);
    void waterWeaves(engine::Vec2 p, int z) override;
    void nianWeaves(engine::Vec2 p, int z) override;

    // --- the raft before the last wave ---
    void createRaft();
    void raftCallBack(engine::Node* sender);
    void raftsinkSchedule(float);
    void raftSink(engine::Node* raft);
    void raftWaterWeave(engine::Node* raft);
    void RaftwaterWeaves(engine::Vec2 p, int z);

    // --- the UFO strike (GameUfo.cpp) ---
    void UFOCome();
    void StopUFO(engine::Node* saucer);
    void dropBB(engine::Node* saucer);
    void dropBBC(engine::Node* saucer);
    void bbExpode(engine::Node* bomb);
    void bbFire(engine::Node* fire);
    void bbFireC(engine::Node* fire);
    // The saucers in flight.
    const std::vector<engine::Ptr<engine::Node>>& saucers() const { return ufos; }

    // --- the lists and the gun in hand, as the Battlefield gives them (Game.cpp) ---
    int level() const override { return level_; }
    void addToField(engine::Ptr<engine::Node> node, int z) override;
    engine::Node* healthBar() const override;
    void addCreature(engine::Ptr<Monster> creature, int z) override;
    void removeMonster(Monster* creature) override;
    std::vector<engine::Ptr<Monster>> monsterSnapshot() const override;
    std::vector<engine::Ptr<Monster>> monstersReaching(float left, float right) const override;
    void boxChanged(const Monster& creature) override;
    bool hasMonsters() const override { return !monsters.empty(); }
    const std::vector<engine::Ptr<House>>& houses() const override { return houses_; }
    std::vector<engine::Ptr<House>> houseSnapshot() const override;
    void removeHouse(House* house) override;
    House* mainHouse() const override;
    bool hasItem(const Prop* item) const override;
    engine::Ptr<Prop> itemAt(int i) const override;
    std::vector<engine::Ptr<Prop>> itemSnapshot() const override;
    bool hasBarrels() const override { return !barrels.empty(); }
    bool fingerOnField() const override { return triggerHeld; }
    engine::Vec2 aimPoint() const override { return aimPoint_; }
    int loadedShells() const override { return shotgunCapacity; }
    void setLoadedShells(int shells) override { shotgunCapacity = shells; }
    void addBullet(engine::Ptr<Bullet> bullet) override;
    void removeBullet(Bullet* bullet) override;
    void flyShot(const engine::Ptr<engine::Node>& picture, const engine::FlightMotion::Course& course,
                 engine::CallFn atEnd) override;
    bool ufoRunning() const override { return ufoRunning_; }
    void gunRanDry() override { releaseTrigger(); }
    void removeProp(Prop* p) override;
    void addItem(engine::Ptr<Prop> item, int z) override;
    // Releases the trigger and puts the gun in hand into its stand-by state.
    void releaseTrigger();
    // The first request to end the battle wins; later ones (and pause) are refused.
    bool requestEnd();

    // --- read-only state, for the bot, the benches and the tests ---
    // True once the battle has ended (won, lost, or the New Year beast fell) until a revive.
    bool battleEnded() const { return ended; }
    const std::vector<engine::Ptr<Monster>>& creatures() const { return monsters; }
    const std::vector<engine::Ptr<Bullet>>& bullets() const { return bullets_; }
    const std::vector<engine::Ptr<OilBarrel>>& oilBarrels() const { return barrels; }
    Weapon* gunInHand() const { return gun.get(); }
    int weaponInHand() const { return currentWeaponId; }
    // The prop chosen on the prop bar (an item kind), or −1.
    int propInHand() const { return currentPropId; }
    // A prop is being dragged from the prop bar.
    bool draggingProp() const { return propDragActive; }
    // False while the level-1 guide waits.
    bool touchesEnabled() const { return touchEnabled; }
    // The tutorial's step: 0 while the bottles wait, 1 once the drag hint has come, else −1.
    int tutorialStep() const { return guideStep; }
    // The level's waves, and how many of them have come.
    const std::vector<std::string>& waves() const { return waves_; }
    unsigned waveIndex() const { return waveIndex_; }
    bool spawningStarted() const { return spawningStarted_; }
    bool raftStarted() const { return raftStarted_; }
    // The boss of levels 14, 28 and 42 once it has come, or null.
    Monster* levelBoss() const { return levelBoss_.get(); }
    // Coins earned in this battle, and what the coin counter shows of them so far.
    int battleCoins() const { return battleCoins_; }
    int coinsShown() const { return coinLabelValue; }
    // True while an overlay is being opened or is open over the battle.
    bool overlayLocked() const { return overlayLock == 100; }
    // The code of the last unlock-gift overlay opened.
    int overlayCode() const { return overlayCode_; }
    // Gift popups open on the field.
    size_t giftPopupsOpen() const { return giftOverlays.size(); }
    // Where the New Year beast fell.
    engine::Vec2 nianPosition() const { return nianPosition_; }

    // --- set-up for the benches and the tests ---
    // Takes a house (a road block) onto the field and into the houses.
    void addHouse(engine::Ptr<House> house) override;
    // Takes an item onto the field and into the item list.
    void addItem(engine::Ptr<Prop> item);
    // Aims at p without a touch, as a scripted shot does.
    void aimAt(engine::Vec2 p) { aimPoint_ = p; }
    // Jumps to wave `index` of the level (0 the first), skipping the ones before it.
    void skipToWave(unsigned index) { waveIndex_ = index; }
    // Marks an overlay as being opened over the battle (or none), as pause and the boards do.
    void lockOverlays(bool locked) { overlayLock = locked ? 100 : 0; }

private:
    // --- lists (counted references) ---
    std::vector<engine::Ptr<Bullet>> bullets_;
    std::vector<engine::Ptr<Monster>> monsters;
    std::vector<engine::Ptr<Prop>> items;
    std::vector<engine::Ptr<OilBarrel>> barrels;
    std::vector<engine::Ptr<House>> houses_;
    std::vector<engine::Ptr<engine::Node>> ufos;  // the saucers of the UFO strike in flight
    // While the shots move, the first `sortedCount_` creatures are in order of x (those added
    // since follow them), and once known no box reaches further from its creature's x than these.
    bool shotsMoving_ = false;
    size_t sortedCount_ = 0;
    mutable bool reachKnown_ = false;
    mutable float reachLeft_ = 0, reachRight_ = 0;
    void widenReach(const Monster& m) const;
    void ripple(const char* frame, engine::Vec2 p, int z, float scale);

    // --- state ---
    int level_ = 0;
    int currentWeaponId = kShotgunId;
    int currentPropId = -1;
    int battleCoins_ = 0;
    int coinLabelValue = 0;
    unsigned waveIndex_ = 0;
    engine::Ptr<Weapon> gun;             // the gun in hand
    engine::Ptr<Monster> levelBoss_;     // the boss of levels 14, 28 and 42
    engine::Ptr<engine::SpreadAndFadeGroup> ripples_;  // spreads the walkers' trailing ripples
    engine::Ptr<engine::FlightGroup> flights_;         // flies the guns' shots
    bool triggerHeld = false;            // a finger is down on the battlefield
    engine::Vec2 aimPoint_{-1, -1};
    engine::Vec2 dragStart{0, 0};
    bool spawningStarted_ = false;
    int shotgunCapacity = 0;             // shells loaded in the shotgun, kept across gun changes
    int overlayCode_ = 0;
    std::vector<std::string> waves_;
    std::vector<float> speeds;
    bool touchEnabled = true;            // false while the level-1 guide waits
    int guideStep = -1;
    int overlayLock = 0;                 // 100 while an overlay is being opened or is open
    bool raftStarted_ = false;
    bool propDragActive = false;
    bool ufoRunning_ = false;
    std::map<int, int> giftOverlays;     // open gift popups by tag → item code × 1000 + number
    int recentGiftCount = 0;
    engine::Vec2 giftBoxPosition{480, 320};  // where the last unlock gift's box opened
    bool ended = false;
    engine::Vec2 nianPosition_;          // where the New Year beast fell
    bool nianFell = false;

    // The four animations kept for the whole battle.
    engine::Ptr<engine::FrameList> explodeAnim;  // "explode" 0..3, 0.06 s
    engine::Ptr<engine::FrameList> coinAnim;     // "Coin" 1..14, 0.08 s
    engine::Ptr<engine::FrameList> bombAnim;     // "B" 1..8, 0.1 s
    engine::Ptr<engine::FrameList> fireBigAnim;  // "FireBig" 0..3, 0.15 s

    // --- set-up and update steps (Game.cpp, GameHud.cpp) ---
    void buildHud();
    void showTitles();
    void takeGunFromEquipment();
    void actOnMessage();
    void checkWaves();
    // Creatures still holding the field: every one in the list that is not dying or gone.
    int creaturesOnField() const;
    void pushOverlay(int code, int value);
};
