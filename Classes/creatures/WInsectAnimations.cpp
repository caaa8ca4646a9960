// The prepared animations of a flyer, built from its species' row of wInsectConfig.
#include <algorithm>
#include <cstdio>

#include "Actions.h"
#include "MonsterData.h"
#include "WInsect.h"

using namespace engine;

// The name is cut to 63 characters if it would be longer. Suffix "_Walk" with number 2 ends it in
// "_Walk2.png".
std::string WingedInsect::frameName(const char* suffix, int number) const {
    char name[64];
    std::snprintf(name, sizeof name, "%s%s%d%s", nameStr[species], suffix, number, ".png");
    return name;
}

void WingedInsect::prepareAnimations() {
    const int attackFrames = flyerRow()[0];
    const int walkFrames = flyerRow()[1];
    const int deathKind = flyerRow()[2];

    std::vector<std::string> names;
    if (attackFrames >= 1) {
        // The first picture comes again at the end, so a row value of 3 plays 0, 1, 2, 0.
        for (int i = 0; i < attackFrames; ++i) names.push_back(frameName("_Attack", i));
        names.push_back(frameName("_Attack", 0));
        attackAnim = PlayFrames(FrameList::fromNames(names, 0.2f));
    } else {
        attackAnim = PlayFrames(FrameList::fromNames({frameName("_Attack", 1)}, 0.1f));
    }

    names.clear();
    for (int i = 0; i < std::min(walkFrames, 3); ++i) names.push_back(frameName("_Walk", i));
    // A value of 4 adds no fourth picture but goes back through the middle one: 0, 1, 2, 1.
    if (walkFrames == 4) names.push_back(frameName("_Walk", 1));
    flightAnim = Forever(PlayFrames(FrameList::fromNames(names, 0.2f)));

    if (deathKind == 4) {
        deadAnim = PlayFrames(
            FrameList::fromNames({"wInsect_Dead0.png", "wInsect_Dead1.png", "wInsect_Dead2.png", "wInsect_Dead3.png"}, 0.1f));
    } else if (deathKind == 1) {
        deadAnim = PlayFrames(FrameList::fromNames({frameName("_Dead", 0)}, 0.3f));
    } else {
        // With no animation set, dead() waits 0.01 s before it removes a flyer other than the
        // boss.
        deadAnim.reset();
    }

    if (species == kMosquitoBoss) {
        // eShock() turns the boss away, so it needs no shock pictures. attack() runs enragedAnim
        // once health is under a fifth.
        shockAnim.reset();
        bossDeadAnim = PlayFrames(FrameList::fromNames({"mosquitoBoss_Dead0.png", "mosquitoBoss_Dead1.png"}, 0.2f));
        enragedAnim = PlayFrames(FrameList::fromNames({frameName("_Dead", 1)}, 0.1f));
    } else {
        shockAnim = PlayFrames(FrameList::fromNames({frameName("_EShock", 0), frameName("_Walk", 0)}, 0.2f));
    }
}
