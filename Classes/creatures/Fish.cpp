/*
 * Drives the piranha as two loops of timed actions that call each other. walk() and walkCallBack()
 * alternate until the fish is near the house, then attack() and attackCallBack() alternate from
 * there on. Both loops go under through dive(), and walk() and attack() bring the fish back up,
 * first stopping whatever actions still run. Health, level and the first delayed walk() are set
 * once in mosterInit(), which has to succeed before the fish is used.
 */
#include "Fish.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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
const float kLanes[4] = {5, 20, 45, 60};
constexpr Size kStandIn{90, 50};
constexpr float kHouseReach = 360;  // from here on it leaps at the house
}  // namespace

Ptr<Fish> Fish::createWithSpriteFrameName(const std::string& frameName, int species, int code) {
    Ptr<Frame> frame(FrameCache::find(frameName));
    if (!frame) {
        log("Invalid spriteFrameName: %s; an invisible stand-in swims instead", frameName.c_str());
        frame = make<Frame>(nullptr, Rect(0, 0, kStandIn.width, kStandIn.height), frameName);
    }
    Ptr<Fish> fish = make<Fish>();
    fish->setFrame(frame);
    if (!fish->mosterInit(species, code)) return nullptr;
    return fish;
}

Ptr<FrameList> Fish::own(const char* suffix, std::initializer_list<int> numbers, float delay) const {
    std::vector<std::string> names;
    char name[64];
    for (int n : numbers) {
        std::snprintf(name, sizeof name, "%s%s%d%s", nameStr[species], suffix, n, ".png");
        names.push_back(name);
    }
    return FrameList::fromNames(names, delay);
}

void Fish::prepareActions() {
    swimAction = Forever(PlayFrames(own("_Walk", {0, 1, 2, 3}, 0.1f)));
    leapFrames = own("_Attack", {0}, 0.2f);
    biteFrames = own("_Attack", {1}, 0.15f);
    riseFrames = own("_Dead", {0}, 0.3f);
    fallFrames = own("_Dead", {1}, 0.3f);
    shockFrames = FrameList::fromNames({"piranha_EShock0.png", "piranha_Walk0.png"}, 0.2f);
    fireFrames = FrameList::numbered("smallFire", {0, 1, 2, 3}, 0.1f);
}

bool Fish::mosterInit(int speciesIndex, int code) {
    if (speciesIndex != kPiranha) return false;
    species = speciesIndex;
    const SpawnCode spawn = decodeSpawnCode(code);
    // Has to come before the health below, since growth() reads level.
    level = spawn.level;
    walkTimeCut = spawn.walkTimeCut;
    elite = spawn.elite;
    lastDamage = -1.0f;
    // An elite piranha is no bigger, only tougher.
    health = maxHealth = static_cast<float>(monsterRow(species)[kBaseHealth]) * (elite ? 1.5f : 1.0f) / 100 * growth();
    const float startX = static_cast<float>(1000 + lrand48() % 200);
    const int lane = static_cast<int>(lrand48() % 4);
    setPosition(startX, kLanes[lane]);
    // The lower the lane, the higher the z: lane 0 gets 30 and lane 3 gets 24, so nearer fish are
    // drawn over farther ones.
    setZ((15 - lane) * 2);
    setAnchor({0.5f, 0});

    Ptr<Sprite> bar = Sprite::createWithFrameName("bloodBg.png");
    bar->setPosition(width() / 2, height() + 20);
    bar->setVisible(false);
    bar->setOpacity(0);
    Ptr<Sprite> fill = Sprite::createWithFrameName("bloodProgress.png");
    // Anchored at its left end, so scaling it in showBlood() shortens it from the right.
    fill->setAnchor({0, 0});
    bar->addChild(fill, 1, kBloodFillTag);
    addChild(bar, 0, kBloodBarTag);

    prepareActions();
    // A wait of 0 to 1.9 s keeps fish that spawn together from hopping in step.
    const float firstHop = static_cast<float>(lrand48() % 20) / 10;
    run(Sequence({Wait(firstHop), Call([this](Node*) { walk(); })}));
    state = Walking;
    return true;
}

// The table holds hundredths of a second, so a larger number means a slower fish: 150 with a cut
// of 0.3 gives 1.2 s.
float Fish::hopTime() const {
    return std::max(0.0f, static_cast<float>(monsterRow(species)[kSpeed]) / 100 - walkTimeCut);
}

void Fish::walk() {
    Sound::playEffect(mVoice[species][0]);
    state = Walking;
    setVisible(true);
    stopAllActions();
    run(swimAction);
    // A full hop covers 48 in sight and 40 under water. From x = 1000 the eighth hop ends at 296,
    // and the next call goes for the house.
    if (x() > kHouseReach) {
        run(Sequence({MoveTo(hopTime(), {x() - kHopLength, y()}), Call([this](Node*) { walkCallBack(); })}));
        return;
    }
    Battlefield* game = battle();
    target = game && !game->houses().empty() ? game->houses().front().get() : nullptr;
    // Hops end at different places, so the fish is put at one fixed spot to bite from.
    setX(330);
    run(Sequence({Wait(0.6f), Call([this](Node*) { attack(nullptr); })}));
}

void Fish::dive() {
    Sound::playEffect(mVoice[species][1]);
    state = Submerged;
    hideBar();
    // Going under ends the fire's damage ticks but leaves the burning flag as it is.
    unschedule("weaponBurn");
    setVisible(false);
}

void Fish::walkCallBack() {
    dive();
    // Under water it goes on another 40 unseen.
    setX(x() - 40);
    run(Sequence({Wait(0.8f), Call([this](Node*) { walk(); })}));
}

void Fish::attack(Node*) {
    Sound::playEffect(mVoice[species][0]);
    state = Attacking;
    setVisible(true);
    stopAllActions();
    run(Sequence({Together({PlayFrames(leapFrames), MoveBy(0.2f, {0, 50})}), PlayFrames(biteFrames),
                  Call([this](Node*) { fuckTheHouse(); }), Together({PlayFrames(leapFrames), MoveBy(0.2f, {0, -50})}),
                  Call([this](Node*) { attackCallBack(); })}));
}

void Fish::attackCallBack() {
    dive();
    stopAllActions();
    run(Sequence({Wait(0.6f), Call([this](Node*) { attack(nullptr); })}));
}

void Fish::fuckTheHouse() {
    Battlefield* game = battle();
    // Only the house that is still first in the battle's list can be bitten. Otherwise the leap
    // plays on without doing harm.
    if (!game || !target || game->houses().empty() || game->houses().front() != target) return;
    target->attacked(static_cast<float>(monsterRow(species)[kAttackPower]) * growth());
    // Runs from a timer rather than here, so the thorns cannot kill the fish while its bite
    // sequence is still running.
    scheduleOnce("hurtSelf", [this](float dt) { hurtSelf(dt); }, 0.01f);
}

void Fish::hideBar() {
    if (Node* bar = child(kBloodBarTag)) bar->setVisible(false);
}

void Fish::showBlood() {
    Node* bar = child(kBloodBarTag);
    if (!bar) return;
    if (Node* fill = bar->child(kBloodFillTag)) {
        fill->setVisible(health >= 0);
        if (health >= 0) fill->setScaleX(maxHealth > 0 ? health / maxHealth : 0);
    }
    // A new hit restarts the flash instead of adding a second one to it.
    bar->stopAllActions();
    bar->setVisible(true);
    bar->run(Flash(0.1f, 0.5f, 0.3f));  // in, held, out, then hidden
}

// Lets go of the house and the items, so a fish off the field does not keep them alive.
void Fish::onExit() {
    target.reset();
    burningItem.reset();
    shockItem.reset();
    gasItem.reset();
    Monster::onExit();
}

// Looked up through the parent on each call and null when there is no battle, so callers test the
// result.
Battlefield* Fish::battle() const { return Battlefield::holding(parent()); }

float Fish::growth() const { return HitScore::growth(level); }
