// The prepared animations of a walker, built from its species' frame counts.
#include <algorithm>
#include <cstdio>

#include "Actions.h"
#include "Crawl.h"
#include "MonsterData.h"

using namespace engine;

// The number follows the suffix directly, so "_Walk" with 0 ends the name in "_Walk0.png". A name
// over 63 characters is cut short by snprintf instead of running past the buffer.
std::string Crawl::frameName(const char* suffix, int number) const {
    char name[64];
    std::snprintf(name, sizeof name, "%s%s%d%s", nameStr[species], suffix, number, ".png");
    return name;
}

Ptr<FrameList> Crawl::frames(const char* suffix, std::initializer_list<int> numbers, float delay) const {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(frameName(suffix, n));
    return FrameList::fromNames(names, delay);
}

namespace {
Ptr<FrameList> effectFrames(const char* stem, int count, float delay) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(numberedName(stem, i));
    return FrameList::fromNames(names, delay);
}

// A walk cycle played twice, then the walk sound, for ever.
ActionPtr walkCycle(Crawl* creature, const Ptr<FrameList>& cycle) {
    // The callback holds the creature by plain pointer because the creature itself keeps this
    // action in walkAction: a counted reference here would form a cycle and neither would be
    // freed.
    return Forever(FramesThen(cycle, 2, [creature](Node*) { creature->walkVoice(); }));
}
}  // namespace

// Reads species, so that must be set first. A barrel leaves mosterInit() before this call and has
// none of these actions.
void Crawl::prepareAnimations(bool transformed) {
    fireFrames = effectFrames("bigFire", 3, 0.1f);
    if (species == kNian) {
        prepareNianAnimations();
        return;
    }
    const int attackFrames = crawlConfig[species][0];
    const int walkFrames = crawlConfig[species][1];
    const int deadFrames = crawlConfig[species][2];

    const char* walk = "_Walk";
    // A count of 3 gives an ordinary, untransformed species _Attack0, _Attack1, _Attack2, _Walk0,
    // and the boss _Walk0, _Attack1, _Attack2. Zero holds _Dead0 for 0.7 s; a negative count
    // leaves no attack animation.
    if (attackFrames > 0) {
        std::vector<std::string> names;
        for (int i = 0; i < attackFrames; ++i)
            names.push_back(i == 0 && species == kBoss ? frameName(walk, 0) : frameName("_Attack", i));
        if (species != kBoss && !transformed) names.push_back(frameName(walk, 0));
        attackAnim = PlayFrames(FrameList::fromNames(names, 0.1f));
    } else if (attackFrames == 0) {
        attackAnim = PlayFrames(frames("_Dead", {0}, 0.7f));
    } else {
        attackAnim.reset();
    }

    std::vector<std::string> cycle;
    // Four walk frames mean pictures 0, 1, 2, 1: the cap stops before a picture 3 and the next
    // line swings back through 1.
    for (int i = 0; i < std::min(walkFrames, 3); ++i) cycle.push_back(frameName(walk, i));
    if (walkFrames == 4) cycle.push_back(frameName(walk, 1));
    walkAction = walkCycle(this, FrameList::fromNames(cycle, 0.2f));

    if (!transformed || deadFrames > 0)
        deadAnim = PlayFrames(deadFrames < 1 ? frames(walk, {0}, 0.7f) : frames("_Dead", {0}, 0.7f));

    // Cleared rather than skipped, since a transformed creature would otherwise keep the shock
    // pictures of its former species.
    if (species == kCan || species == kTortoise || species == kBoss) shockAnim.reset();
    else shockAnim = PlayFrames(FrameList::fromNames({frameName("_EShock", 0), frameName(walk, 0)}, 0.2f));

    muzzleAnim = species == kMouse ? PlayFrames(effectFrames("shotgunEffect", 2, 0.1f)) : nullptr;
}

void Crawl::prepareNianAnimations() {
    const char* walk = "_Walk";
    walkAction = walkCycle(this, frames(walk, {0, 1, 2, 3, 1, 5}, 0.2f));
    attackAnim = PlayFrames(FrameList::fromNames(
        {frameName(walk, 1), frameName("_Attack", 1), frameName("_Attack", 2), frameName("_Attack", 3)}, 0.3f));
    nianAttackAnim2 = Repeat(PlayFrames(frames("_Attack", {2, 3}, 0.15f)), 3);
    nianAttackAnim3 = PlayFrames(frames("_Attack", {4}, 0.3f));
    nianStandAnim = PlayFrames(frames(walk, {1}, 1.8f));
    deadAnim = PlayFrames(frames("_Dead", {0, 1, 2, 3}, 0.1f));
    shockAnim = PlayFrames(FrameList::fromNames({frameName("_EShock", 0), frameName(walk, 1)}, 0.2f));
}
