/*
 * Turns table rows and saved upgrade levels into damage, and shows the result as pictures floating
 * off the creature. Kinds and levels are clamped before they index a table, and a defence or
 * resistance of 0 or less ends the calculation before the division. The pictures share one group
 * per creature, found again by its tag.
 */
#include "HitScore.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Actions.h"
#include "CharMapLabel.h"
#include "FloatAwayGroup.h"
#include "GunIds.h"
#include "MonsterData.h"
#include "SaveRecord.h"
#include "Sprite.h"
#include "WeaponData.h"

using namespace engine;

namespace {
int gunOf(int kind) { return std::clamp(gunOfId(kind), 0, 5); }

int gunLevel(int gun) {
    return std::clamp(static_cast<int>(m_saveData.weaponStates[gun].level), 1, SaveRecord::kMaxLevel);
}

// Up 50 in 0.5 s, then out in 0.3 s, then gone: as members of the creature's one group of
// floating pictures, created at its first hit, rather than with an action each.
void riseAndFade(Node* creature, const Ptr<Node>& n) {
    // The cast is unchecked, so no other type of child may carry kFloatingTag.
    auto* group = static_cast<FloatAwayGroup*>(creature->child(HitScore::kFloatingTag));
    if (!group) {
        Ptr<FloatAwayGroup> made = FloatAwayGroup::create(0.5f, {0, 50}, 0.3f);
        group = made.get();
        creature->addChild(made, 0, HitScore::kFloatingTag);
    }
    group->add(n);
}
}  // namespace

float HitScore::growth(int level) { return monsterGrowthData[std::clamp(level, 1, 42)]; }

// The roll is drawn before the resistance is looked at, so each call uses up one random number. A
// rating of 200 against a resistance of 20 gives 10, and the rolls 0 to 10 are critical: 11 in
// 100.
bool HitScore::rollCritical(int kind, int species) {
    long roll = lrand48() % 100;
    int resistance = monsterRow(species)[kCritResistance];
    if (resistance <= 0) return false;
    return static_cast<float>(roll) <=
           static_cast<float>(weaponRow(gunOf(kind))[kCritRating]) / static_cast<float>(resistance);
}

float HitScore::gunDamage(int kind, int species, int level, bool critical) {
    int gun = gunOf(kind);
    int defence = monsterRow(species)[kDefence];
    if (defence <= 0) return 0;
    float base = static_cast<float>(weaponRow(gun)[kBaseDamage]) * weaponsGrowthData[gunLevel(gun)];
    if (critical) base *= 2;
    // A base of 300 against defence 50 and growth 2 takes 300 / 50 / 2 = 3 health.
    return base / static_cast<float>(defence) / growth(level);
}

float HitScore::rawDamage(float amount, int species, int level) {
    int defence = monsterRow(species)[kDefence];
    if (defence <= 0) return 0;
    return amount / static_cast<float>(defence) / growth(level);
}

int HitScore::shownNumber(float value, float scale) {
    int base = static_cast<int>(value * scale);
    // Returning here also keeps the remainder below from dividing by zero; no random number is
    // drawn then.
    if (base <= 0) return base;
    return base + static_cast<int>(lrand48() % base);
}

void HitScore::showCritical(Node* creature, Vec2 at) {
    Ptr<Sprite> mark = Sprite::createWithFrameName("critical.png");
    mark->setPosition(at.x, at.y + static_cast<float>(lrand48() % 20));
    riseAndFade(creature, mark);
}

void HitScore::showNumber(Node* creature, int value, Vec2 at) {
    Ptr<CharMapLabel> number = CharMapLabel::create("numbers.png", 42, 56, U'0', std::to_string(value));
    number->setPosition(at.x, at.y + static_cast<float>(lrand48() % 20));
    riseAndFade(creature, number);
}
