// Game is the battle: one level being played. It lives alone in the scene made by
// Game::scene(level), builds the battlefield (background, house and defences, the gun in hand,
// the weapon and prop bars, the head-up display), owns the lists of live creatures, bullets,
// items, oil barrels and houses, drives them from one timed update, spawns the waves, hands
// out the drops, and ends the level by pushing the result overlays over a snapshot of itself.
//
// Its code is split by concern: Game.cpp (set-up, the update, the lists), GameHud.cpp (the
// head-up display and the level titles), GameEnd.cpp (level end, pause, small helpers),
// GameWaves.cpp (spawning and the wave bar), GameRaft.cpp (the raft before the last wave),
// GameNewYear.cpp (the end of the New Year battle), GameBars.cpp and GameMagazine.cpp
// (weapon and prop bars, magazine display), GameTouch.cpp (aiming and firing), GameHits.cpp
// (impact effects), GameDrops.cpp, GameGifts.cpp and GameGiftOverlay.cpp (coins, bags, gift
// boxes, their popups and the unlock-gift overlay).
//
// Lists hold counted references; every walk over them that can call into creatures, houses
// or barrels walks a copy (see the snapshot helpers) and skips what is no longer alive, so
// removals during the walk are safe.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Frame.h"
#include "GunIds.h"
#include "Input.h"
#include "Scene.h"

class Bullet;
class House;
class Monster;
class OilBarrel;
class Prop;
class Weapon;

// Number of mosquito sounds playing; the flyers limit their sounds with it.
extern int MosquitoSoundNum;

class Game : public engine::Layer {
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
    void gameOver();
    void gameLoseCallBack(float);
    void bossDead();
    void pauseCallBack(engine::Node* sender);
    void pausePushScene(float);
    void keyCallBack(int keyCode);
    void nianDead(engine::Vec2 position);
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

    // --- weapon and prop bars ---
    void wEquipInit();
    void pEquipInit();
    void cleanWPIcons(bool isWeapon, int tag);
    void WIconsCallBack(engine::Node* sender);
    void PIconsCallBack(engine::Node* sender);
    void changeWeapon();
    void changeProp();
    void propF();
    void refreshLabel(bool pulse, int id);
    void bulletEquip();
    void bulletF();
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    // --- hits ---
    void explode(int kind, engine::Vec2 point, int variant);
    void shockTheHome();
    // Oil barrels hit by a bullet's rectangle burst (no barrels until they exist).
    void hitBarrels(const engine::Rect& area);

    // --- drops and rewards ---
    void cCoinDropDown(engine::Vec2 p, int z);
    void wCoinDropDown(engine::Vec2 p, int z);
    void coinNum();
    void coinNumF();
    void coinEndCallBack();
    void dropCoin(engine::Vec2 p);
    void addCoin();
    void dropBag(engine::Vec2 p);
    void dropBag2(engine::Node* bag);
    void addBag();
    void createGiftBox(const std::string& token, engine::Vec2 p);
    void createGift(engine::Node* box);
    void createGiftStaff(engine::Node* button);
    void giveSomeEquipMent(int code);
    void giveSomeEquipMentCallBack(float);
    void waterWeaves(engine::Vec2 p, int z);
    void nianWeaves(engine::Vec2 p, int z);

    // --- the raft before the last wave ---
    void createRaft();
    void raftCallBack(engine::Node* sender);
    void raftsinkSchedule(float);
    void raftSink(engine::Node* raft);
    void raftWaterWeave(engine::Node* raft);
    void RaftwaterWeaves(engine::Vec2 p, int z);

    // Copies of the lists for walks that may change them.
    std::vector<engine::Ptr<Monster>> monsterSnapshot() const;
    std::vector<engine::Ptr<House>> houseSnapshot() const;
    // Removes a creature from the creature list (no-op when it is not in it).
    void removeMonster(Monster* m);
    void removeProp(Prop* p);
    // The main house (the house of kind −1 or −2 in houses), or null.
    House* mainHouse() const;
    // True once the battle has ended (won, lost, or the New Year beast fell) until a revive.
    bool battleEnded() const { return ended; }
    // Releases the trigger and puts the gun in hand into its stand-by state.
    void releaseTrigger();

    // --- lists (counted references) ---
    std::vector<engine::Ptr<Bullet>> bullets;
    std::vector<engine::Ptr<Monster>> monsters;
    std::vector<engine::Ptr<Prop>> items;
    std::vector<engine::Ptr<OilBarrel>> barrels;
    std::vector<engine::Ptr<House>> houses;

    // --- state ---
    int level = 0;
    int currentWeaponId = kShotgunId;
    int currentPropId = -1;
    int battleCoins = 0;
    int coinLabelValue = 0;
    unsigned waveIndex = 0;
    engine::Ptr<Weapon> gun;             // the gun in hand
    engine::Ptr<Monster> levelBoss;      // the boss of levels 14, 28 and 42
    bool triggerHeld = false;            // a finger is down on the battlefield
    engine::Vec2 aimPoint{-1, -1};
    engine::Vec2 dragStart{0, 0};
    bool spawningStarted = false;
    int shotgunCapacity = 0;             // shells loaded in the shotgun, kept across gun changes
    int overlayCode = 0;
    std::vector<std::string> waves;
    std::vector<float> speeds;
    bool touchEnabled = true;            // false while the level-1 guide waits
    int guideStep = -1;
    int overlayLock = 0;                 // 100 while an overlay is being opened or is open
    bool raftStarted = false;
    bool propDragActive = false;
    bool ufoRunning = false;
    std::map<int, int> giftOverlays;     // open gift popups by tag → item code × 1000 + number
    int recentGiftCount = 0;
    engine::Vec2 giftBoxPosition{480, 320};  // where the last unlock gift's box opened
    bool ended = false;
    engine::Vec2 nianPosition;           // where the New Year beast fell
    bool nianFell = false;

    // The four animations kept for the whole battle.
    engine::Ptr<engine::FrameList> explodeAnim;  // "explode" 0..3, 0.06 s
    engine::Ptr<engine::FrameList> coinAnim;     // "Coin" 1..14, 0.08 s
    engine::Ptr<engine::FrameList> bombAnim;     // "B" 1..8, 0.1 s
    engine::Ptr<engine::FrameList> fireBigAnim;  // "FireBig" 0..3, 0.15 s

private:
    // --- set-up and update steps (Game.cpp, GameHud.cpp) ---
    void buildHud();
    void showTitles();
    void takeGunFromEquipment();
    void actOnMessage();
    void checkWaves();
    // Creatures still holding the field: every one in the list that is not dying or gone.
    int creaturesOnField() const;
    // The first request to end the battle wins; later ones (and pause) are refused.
    bool requestEnd();
    void pushOverlay(int code, int value);
};
