// The battle's set-up, its per-frame update and its lists.
#include "Game.h"

#include <algorithm>

#include "Actions.h"
#include "BattleTags.h"
#include "Bullet.h"
#include "GameData.h"
#include "GunIds.h"
#include "House.h"
#include "ItemKinds.h"
#include "Monster.h"
#include "OilBarrel.h"
#include "Particles.h"
#include "Prop.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Sprite.h"
#include "Weapon.h"
#include "WInsect.h"

using namespace engine;

namespace {

Game* shown = nullptr;

// Creatures and houses move a few pixels a frame, so their list is nearly in order already:
// an insertion sort puts it right in about one pass, keeps equals in their order as a stable
// sort does, and needs no buffer.
template <class T>
void sortByX(std::vector<Ptr<T>>& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        const float x = list[i]->x();
        if (!(x < list[i - 1]->x())) continue;
        Ptr<T> moving = std::move(list[i]);
        size_t j = i;
        for (; j > 0 && x < list[j - 1]->x(); --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(moving);
    }
}

// Walks a copy of a list, so the callee may add to or remove from the real one.
template <class T, class Fn>
void forEachListed(const std::vector<Ptr<T>>& list, Fn fn) {
    const std::vector<Ptr<T>> copy = list;
    for (const Ptr<T>& p : copy) fn(p.get());
}

}  // namespace

Ptr<Scene> Game::scene(int level) {
    Ptr<Scene> scene = Scene::create();
    Ptr<Game> game = make<Game>();
    game->gameInit(level);
    scene->addChild(game);
    return scene;
}

Game* Game::current() { return shown; }
Battlefield* Battlefield::current() { return shown; }

Battlefield* Battlefield::holding(const Node* parent) {
    if (!parent) return nullptr;
    if (shown && parent == static_cast<const Node*>(shown)) return shown;
    return dynamic_cast<Battlefield*>(const_cast<Node*>(parent));
}

Game::~Game() {
    if (shown == this) shown = nullptr;
}

bool Game::gameInit(int levelNumber) {
    shown = this;
    Sound::stopBgm();
    Sound::playBGM(1);

    level_ = levelNumber;
    overlayLock = 0;
    waveIndex_ = 0;
    battleCoins_ = 0;
    guideStep = -1;
    coinLabelValue = 0;
    triggerHeld = spawningStarted_ = raftStarted_ = propDragActive = ufoRunning_ = ended = false;
    aimPoint_ = {-1, -1};
    dragStart = {0, 0};
    touchEnabled = true;
    currentWeaponId = kShotgunId;
    currentPropId = -1;
    gun = nullptr;
    levelBoss_ = nullptr;
    shotgunCapacity = m_saveData.weaponStates[0].ammo;
    MosquitoSoundNum = 0;

    waves_ = GameData::getBattleList(level_);
    speeds = GameData::getSpeedList(level_);

    Ptr<TouchListener> touches = TouchListener::create(true);
    touches->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    touches->onMoved = [this](Touch& t) { onTouchMoved(t); };
    touches->onEnded = [this](Touch& t) { onTouchEnded(t); };
    touches->onCancelled = [this](Touch& t) { onTouchEnded(t); };
    addListener(touches);
    Ptr<KeyListener> keys = KeyListener::create();
    keys->onPressed = [this](int code) { keyCallBack(code); };
    addListener(keys);

    // The water ripples (under each walker, left behind it, around the raft) are additive
    // among normal pictures and would split the batches between every creature. They draw
    // into this layer's underlay instead, with the falling snow (additive too, and the first
    // of them in draw order, just above the house): all at the place of the snow, so a ripple
    // no longer covers the gun, the frog, a creature, shot or bar drawn after that place; it
    // only ever lay on top of them where the two overlapped. Without snow the first ripple
    // gives the place.
    setHoldsUnderlay(true);

    Ptr<Sprite> background = Sprite::createWithFile("BackgroundEpisode3.jpg");
    background->setPosition(480, 320);
    addChild(background, -100);

    // Without its picture the house is an empty sprite: the battle still runs.
    Ptr<House> house = House::createWithSpriteFrameName("House.png");
    if (!house) house = House::createEmpty();
    house->houseInit(level_ > 0 ? House::kMainHouse : House::kSpecialHouse, this);
    house->setPosition(house->width() / 2, house->height() / 2);
    addChild(house, -50, kHouseTag);
    houses_ = {house};

    Ptr<Sprite> fern1 = Sprite::createWithFrameName("Fern1.png");
    fern1->setPosition(90, 125);
    addChild(fern1, 80);
    Ptr<Sprite> fern2 = Sprite::createWithFrameName("Fern2.png");
    fern2->setPosition(885, 142);
    addChild(fern2, 80);

    gun = Weapon::createForId(kShotgunId);
    // Without its picture the gun is an empty sprite that still fires.
    if (!gun) gun = Weapon::createBlank(kShotgunId);
    if (gun) {
        gun->setBulletNum(shotgunCapacity);
        addChild(gun, 10);
    }
    bulletEquip();

    scheduleUpdate([this](float dt) { update(dt); });

    wEquipInit();
    takeGunFromEquipment();
    pEquipInit();
    frogInit();

    buildHud();
    House::placeDefences(this, house.get());
    Sound::playEffect(15);
    if (level_ >= 1 && level_ <= 42) showTitles();

    explodeAnim = FrameList::fromNames({"explode0.png", "explode1.png", "explode2.png", "explode3.png"}, 0.06f);
    std::vector<std::string> coins;
    for (int i = 1; i <= 14; ++i) coins.push_back("Coin" + std::to_string(i) + ".png");
    coinAnim = FrameList::fromNames(coins, 0.08f);
    std::vector<std::string> bombs;
    for (int i = 1; i <= 8; ++i) bombs.push_back("B" + std::to_string(i) + ".png");
    bombAnim = FrameList::fromNames(bombs, 0.1f);
    fireBigAnim = FrameList::fromNames({"FireBig0.png", "FireBig1.png", "FireBig2.png", "FireBig3.png"}, 0.15f);

    // While levelReached is 1 the other levels are locked and start no wave, and level 1
    // waits for the tutorial's bottles.
    if (tutorialRuns())
        startTutorial();
    else if (m_saveData.levelReached != 1)
        scheduleOnce("comeTheFirstMonster", [this](float dt) { comeTheFirstMonster(dt); }, 2);

    if (Ptr<Particles> snow = Particles::create("snow.plist")) {
        snow->setPosition(480, 650);
        snow->setScale(1.1f);
        snow->setGravity({0, -0.1f});
        snow->setAdditive(true);
        snow->setDrawsInUnderlay(true);  // the underlay's place: see gameInit
        addChild(snow, 1);
    }
    schedule("notesFly", [this](float dt) { notesFly(dt); }, 0.8f);
    return true;
}

// The battle starts with the higher-coded of the two extra guns when one is carried.
void Game::takeGunFromEquipment() {
    const int equip = m_saveData.weaponEquip;
    const int code = equip > 0 ? std::max(equip / 10 % 10, equip % 10) : 0;
    if (code < 1 || code > 6) {
        cleanWPIcons(true, kGunIconTag + 1);
        return;
    }
    cleanWPIcons(true, kGunIconTag + code);
    takeGun(gunId(code - 1));
}

void Game::update(float) {
    actOnMessage();
    checkWaves();

    sortByX(monsters);
    sortByX(houses_);

    // The creatures stand still while the shots move: a shot asks only for its stretch. The
    // reach is taken when a shot first asks.
    sortedCount_ = monsters.size();
    reachKnown_ = false;
    shotsMoving_ = true;
    forEachListed(bullets_, [this](Bullet* b) {
        if (b->parent() == this) b->update();
    });
    shotsMoving_ = false;
    forEachListed(monsters, [this](Monster* m) {
        if (m->alive() && m->parent() == this) m->update();
    });
    forEachListed(items, [this](Prop* p) {
        if (p->parent() == this) p->update();
    });
}

void Game::actOnMessage() {
    if (sceneMessage <= kNoMessage) return;
    const int message = sceneMessage;
    if (message == kReviveMessage) {
        // The revive: the house stands again, a UFO strike clears the field and the battle
        // goes on.
        sceneMessageAmount = 0;
        ended = false;
        if (House* house = mainHouse()) {
            house->health = house->maxHealth;
            if (Node* bar = child(kHealthBarTag)) bar->run(ScaleTo(0.5f, House::kFullBar, 1));
        }
        ufoRunning_ = true;
        UFOCome();
        pEquipInit();
        refreshLabel(false, kGrenadeKind);
    } else if (isUnlockGift(message)) {
        wEquipInit();
        pEquipInit();
        onTutorialGift(message);
    } else if (message == kBigBombGuideMessage) {
        // The big-bomb guide was answered: the bar's big-bomb tag fires it, and only while
        // one is left.
        if (m_saveData.propStates[8].count > 0) cleanWPIcons(false, kBigBombTag);
    }
    overlayLock = 0;
    sceneMessage = kNoMessage;
}

int Game::creaturesOnField() const {
    return static_cast<int>(std::count_if(monsters.begin(), monsters.end(), [](const Ptr<Monster>& m) {
        return m->state != Dead && m->state != BossGone;
    }));
}

void Game::checkWaves() {
    // A battle that has ended (lost and waiting for its revive) spawns nothing more.
    if (!spawningStarted_ || ended) return;
    const int onField = creaturesOnField();
    if (onField > 1) return;
    const bool clear = levelBoss_ ? onField == 1 : onField == 0;
    if (clear && waveIndex_ < waves_.size()) {
        comeOnMonsters();
        return;
    }
    if (waveIndex_ < waves_.size()) return;
    const bool bossLevel = level_ == 14 || level_ == 28 || level_ == 42;
    // A boss level is won when its boss has fallen (the boss also ends it itself once its
    // death is over); a boss level whose boss never came is won like any other level.
    if (bossLevel && levelBoss_ ? levelBoss_->alive() : onField > 0) return;
    unscheduleUpdate();
    stopAllActions();
    // The New Year battle ends through its beast instead; a beast that fell while the lose
    // board was opening ends it now, after the revive.
    if (level_ < 1 || level_ > 42) {
        if (nianFell) nianDead(nianPosition_);
        return;
    }
    requestEnd();
    scheduleOnce("gameWin", [this](float dt) { gameWin(dt); }, 3.2f);
}

std::vector<Ptr<Monster>> Game::monsterSnapshot() const { return monsters; }

std::vector<Ptr<Monster>> Game::monstersReaching(float left, float right) const {
    if (!shotsMoving_) return monsters;
    if (!reachKnown_) {
        reachLeft_ = reachRight_ = 0;
        reachKnown_ = true;
        for (const Ptr<Monster>& m : monsters) widenReach(*m);
    }
    // A box meets left..right when its creature's x is within the reach of it; a pixel more
    // for the rounding of the reach.
    const float from = left - reachRight_ - 1, to = right + reachLeft_ + 1;
    const auto sortedEnd = monsters.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
    const auto first = std::lower_bound(monsters.begin(), sortedEnd, from,
                                        [](const Ptr<Monster>& m, float x) { return m->x() < x; });
    const auto last = std::upper_bound(first, sortedEnd, to, [](float x, const Ptr<Monster>& m) { return x < m->x(); });
    std::vector<Ptr<Monster>> out(first, last);
    out.insert(out.end(), sortedEnd, monsters.end());
    return out;
}

// Before the reach is first taken there is nothing to widen: taking it reads every box.
void Game::boxChanged(const Monster& m) {
    if (reachKnown_) widenReach(m);
}

void Game::widenReach(const Monster& m) const {
    const Rect box = m.boundingBox();
    reachLeft_ = std::max(reachLeft_, m.x() - box.minX());
    reachRight_ = std::max(reachRight_, box.maxX() - m.x());
}
std::vector<Ptr<House>> Game::houseSnapshot() const { return houses_; }
std::vector<Ptr<Prop>> Game::itemSnapshot() const { return items; }

namespace {
template <class T>
void eraseFrom(std::vector<Ptr<T>>& list, T* p) {
    list.erase(std::remove_if(list.begin(), list.end(), [p](const Ptr<T>& q) { return q.get() == p; }), list.end());
}
}  // namespace

void Game::removeMonster(Monster* m) {
    for (auto at = monsters.begin(); at != monsters.end();) {
        if (at->get() != m) {
            ++at;
            continue;
        }
        if (static_cast<size_t>(at - monsters.begin()) < sortedCount_) --sortedCount_;
        at = monsters.erase(at);
    }
}
void Game::removeProp(Prop* p) { eraseFrom(items, p); }
void Game::removeHouse(House* h) { eraseFrom(houses_, h); }
void Game::removeBullet(Bullet* b) { eraseFrom(bullets_, b); }
void Game::removeBarrel(OilBarrel* b) { eraseFrom(barrels, b); }

void Game::addBarrel(Ptr<OilBarrel> barrel, Vec2 at) {
    barrel->setPosition(at);
    addChild(barrel, barrel->z());
    barrels.push_back(barrel);
}

void Game::addToField(Ptr<Node> node, int z) { addChild(node, z); }

void Game::addHouse(Ptr<House> house) {
    addChild(house);
    houses_.push_back(house);
}

void Game::addItem(Ptr<Prop> item) { addItem(item, item->z()); }

void Game::addItem(Ptr<Prop> item, int z) {
    addChild(item, z);
    items.push_back(item);
}

Node* Game::healthBar() const { return child(kHealthBarTag); }

void Game::addCreature(Ptr<Monster> creature, int z) {
    addChild(creature, z);
    monsters.push_back(creature);
}

// Every shot flies at z-order 40, among the creatures' lanes.
void Game::addBullet(Ptr<Bullet> bullet) {
    bullets_.push_back(bullet);
    addChild(bullet, 40);
}

void Game::flyShot(const Ptr<Node>& picture, const FlightMotion::Course& course, CallFn atEnd) {
    if (!flights_ || flights_->parent() != this) {
        flights_ = FlightGroup::create();
        addChild(flights_);
    }
    flights_->add(picture, course, std::move(atEnd));
}

bool Game::hasItem(const Prop* item) const {
    if (!item) return false;
    return std::any_of(items.begin(), items.end(), [item](const Ptr<Prop>& p) { return p.get() == item; });
}

Ptr<Prop> Game::itemAt(int i) const {
    return i >= 0 && static_cast<size_t>(i) < items.size() ? items[static_cast<size_t>(i)] : nullptr;
}

House* Game::mainHouse() const {
    for (const Ptr<House>& h : houses_)
        if (h->houseKind <= 0) return h.get();
    return nullptr;
}
