#include "Crawl.h"

#include <algorithm>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "HitScore.h"
#include "House.h"
#include "Log.h"
#include "MonsterData.h"
#include "Prop.h"
#include "Sound.h"
#include "SpawnCode.h"

using namespace engine;

namespace {
struct RippleLook {
    Vec2 offset;  // under the creature, from its bottom centre
    Vec2 trail;   // where the trailing ripple is left, from the creature's position
    float big, small;
};

// Species 0..9; the others have no ripple of their own.
const RippleLook kRipples[10] = {
    {{10, 10}, {10, 10}, 1.2f, 1.0f}, {{0, 5}, {0, 5}, 1.2f, 1.0f},     {{0, 18}, {0, 18}, 1.2f, 1.0f},
    {{25, 20}, {25, 20}, 1.2f, 1.0f}, {{10, 10}, {10, 10}, 1.1f, 0.9f}, {{8, 5}, {8, 5}, 1.1f, 0.9f},
    {{0, 5}, {0, 5}, 1.4f, 1.2f},     {{5, 10}, {5, 10}, 1.2f, 1.0f},   {{10, 18}, {10, 18}, 1.7f, 1.5f},
    {{-5, 43}, {-7, 43}, 2.5f, 2.3f},
};

constexpr Color3B kHurtTint{230, 162, 149};
constexpr Color3B kWhite{255, 255, 255};
}  // namespace

Ptr<Crawl> Crawl::createWithSpriteFrameName(const std::string& frameName, int species, int code) {
    Ptr<Frame> frame(FrameCache::find(frameName));
    if (!frame) {
        // Without its picture (a missing sheet) the creature still walks, strikes and can be
        // shot, as an invisible box of a creature's size: a wave that made nothing would end
        // the battle as won at once.
        log("Invalid spriteFrameName: %s; an invisible stand-in walks instead", frameName.c_str());
        frame = make<Frame>(nullptr, Rect(0, 0, kStandInSize.width, kStandInSize.height), frameName);
    }
    Ptr<Crawl> creature = make<Crawl>();
    creature->setFrame(frame);
    if (!creature->mosterInit(species, code)) return nullptr;
    return creature;
}

Crawl::~Crawl() = default;

bool Crawl::mosterInit(int speciesIndex, int code) {
    if (speciesIndex < 0 || speciesIndex > 16) return false;
    const SpawnCode spawn = decodeSpawnCode(code);
    level = spawn.level;
    walkTimeCut = spawn.walkTimeCut;
    elite = spawn.elite;
    species = speciesIndex;
    state = 0;
    burning = false;
    burningItem.reset();
    gasItem.reset();
    shockItem.reset();
    target.reset();
    lastDamage = -1.0f;
    giftCode.clear();
    dying = burst = false;

    if (species == kBarrel) {
        // The thrower places a barrel and starts it.
        health = 0.01f;
        return true;
    }

    float multiplier = 1.0f;
    if (elite) {
        setScale(1.4f);
        multiplier = 1.5f;
    }
    health = maxHealth = static_cast<float>(config(kBaseHealth)) * multiplier / 100 * growth();

    int lane = static_cast<int>(lrand48() % 5);
    float startX = static_cast<float>(1000 + lrand48() % 400);
    setPosition(startX, static_cast<float>(track[lane]));
    // Front lanes draw over back lanes.
    setZ(lane * 10 + 30 + static_cast<int>(lrand48() % 10));
    setAnchor({0.5f, 0});

    addHealthBar();

    if (species == kNian) {
        setScale(1.5f);
        setPosition(1200, 70);
    }

    prepareAnimations(false);
    addRipple();
    schedule("waterWeaveSmear", [this](float dt) { waterWeaveSmear(dt); }, 1.2f);
    walk();
    state = Walking;
    return true;
}

void Crawl::addHealthBar() {
    removeChildByTag(kBloodBarTag);
    Ptr<Sprite> bar = Sprite::createWithFrameName("bloodBg.png");
    bar->setPosition(width() / 2, height() + 20);
    bar->setVisible(false);
    bar->setOpacity(0);
    Ptr<Sprite> fill = Sprite::createWithFrameName("bloodProgress.png");
    fill->setAnchor({0, 0});
    fill->setPosition(0, 0);
    bar->addChild(fill, 1, kBloodFillTag);
    addChild(bar, 0, kBloodBarTag);
}

void Crawl::addRipple() {
    removeChildByTag(kRippleTag);
    if (species > 9) return;  // the nian and the barrel make no ripple under them
    const RippleLook& look = kRipples[species];
    Ptr<Sprite> ripple = Sprite::createWithFrameName("WaterRipples1.png");
    ripple->setBlend(Blend::Additive);
    ripple->setDrawsInUnderlay(true);  // beneath the creatures: the battle holds the underlay
    ripple->setPosition(look.offset.x + width() / 2, look.offset.y);
    ripple->setScale(look.small);
    ripple->run(Forever(ScaleToThen(0.5f, look.big, 0.5f, look.small)));
    addChild(ripple, -1, kRippleTag);
}

void Crawl::waterWeaveSmear(float) {
    Battlefield* game = battle();
    if (!game || state != Walking) return;
    if (species == kNian) {
        game->nianWeaves({x() + 10, y() + 20}, z());
    } else if (species <= 9) {
        const RippleLook& look = kRipples[species];
        game->waterWeaves({x() + look.trail.x - 10, y() + look.trail.y}, z());
    }
}

void Crawl::update() {
    if (state >= 100 || state == Attacking || species == kBarrel) return;
    if (target && target->houseKind != House::kMainHouse) return;
    Battlefield* game = battle();
    if (!game) return;
    // Road blocks only: entry 0 of the x-sorted list is the main house and never counts here.
    // With several blocks in reach the one nearest the front of the list is struck. The list
    // is read in place: the walk ends before the attack may change it.
    const std::vector<Ptr<House>>& houses = game->houses();
    for (size_t i = 1; i < houses.size(); ++i) {
        House* block = houses[i].get();
        if (x() > block->x() && x() <= block->x() + 60) {
            setTarget(block);
            attack(nullptr);
            return;
        }
    }
}

void Crawl::setTarget(House* house) { target = house; }

void Crawl::setHouse() {
    Battlefield* game = battle();
    target = game ? game->mainHouse() : nullptr;
}

int Crawl::targetIndex() const {
    Battlefield* game = battle();
    if (!game || !target) return -1;
    const std::vector<Ptr<House>>& houses = game->houses();
    for (size_t i = 0; i < houses.size(); ++i)
        if (houses[i] == target) return static_cast<int>(i);
    return -1;
}

void Crawl::createGift(const std::string& code) { giftCode = code; }

void Crawl::showBlood() {
    if (species == kBarrel) return;
    Node* bar = child(kBloodBarTag);
    if (!bar) return;
    if (Node* fill = bar->child(kBloodFillTag)) {
        fill->setVisible(health >= 0);
        if (health >= 0) fill->setScaleX(maxHealth > 0 ? health / maxHealth : 0);
    }
    bar->stopAllActions();
    bar->setVisible(true);
    bar->run(Flash(0.1f, 0.5f, 0.3f));  // in, held, out, then hidden
}

void Crawl::setRed() {
    setColor(kHurtTint);
    scheduleOnce("setRecover", [this](float dt) { setRecover(dt); }, 0.2f);
}

void Crawl::setRecover(float) { setColor(kWhite); }

void Crawl::walkVoice() { Sound::playEffect(mVoice[species][0]); }

void Crawl::fireVoice() { Sound::playEffect(30); }

void Crawl::onExit() {
    // Leaving the battle lets go of the house and the items, which may hold this creature.
    target.reset();
    burningItem.reset();
    gasItem.reset();
    shockItem.reset();
    Monster::onExit();
}

Battlefield* Crawl::battle() const { return Battlefield::holding(parent()); }

float Crawl::growth() const { return HitScore::growth(level); }

int Crawl::config(int column) const { return monsterRow(species)[column]; }
