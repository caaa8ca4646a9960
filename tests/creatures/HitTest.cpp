// Taking a hit: the damage of a gun or of a raw blow, the floating number, the critical mark,
// the health bar, the red tint and the short pause.
#include <string>

#include "CharMapLabel.h"
#include "CreatureFixture.h"
#include "GunIds.h"
#include "HitScore.h"

using namespace engine;
using creaturetest::CreatureTest;

namespace {
// What floats over a creature: the children of its group of floating pictures.
const std::vector<Ptr<Node>>& floating(Node* creature) {
    static const std::vector<Ptr<Node>> none;
    Node* group = creature->child(HitScore::kFloatingTag);
    return group ? group->children() : none;
}
// The numbers floating over a creature, as shown.
std::vector<int> shownNumbers(Node* creature) {
    std::vector<int> out;
    for (const auto& c : floating(creature))
        if (auto* label = dynamic_cast<CharMapLabel*>(c.get())) out.push_back(std::stoi(label->dumpText()));
    return out;
}
int criticalMarks(Node* creature) {
    int n = 0;
    for (const auto& c : floating(creature))
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->pictureName() == "critical.png") ++n;
    return n;
}
}  // namespace

// A shotgun hit (4500 at gun level 1) takes 4.5 from a level-1 crocodile and shows 450..899;
// a critical one (roll 0..20 of 100 against its resistance) takes twice that with a mark.
TEST_F(CreatureTest, GunHitTakesItsDamageAndShowsItsNumber) {
    m_saveData.weaponStates[0].level = 1;
    int criticals = 0;
    for (long seed = 1; seed <= 30; ++seed) {
        Game* g = battle(1);
        Crawl* croc = put(g, kCrocodile, 1, 900);
        srand48(seed);
        croc->attacked(0, 0, kShotgunId);
        const float taken = 25 - croc->health;
        const bool critical = criticalMarks(croc) == 1;
        criticals += critical;
        EXPECT_NEAR(taken, critical ? 9.0f : 4.5f, 1e-4) << seed;
        EXPECT_FLOAT_EQ(croc->lastDamage, taken);
        const std::vector<int> shown = shownNumbers(croc);
        ASSERT_EQ(shown.size(), 1u);
        const int base = critical ? 900 : 450;
        EXPECT_GE(shown[0], base);
        EXPECT_LT(shown[0], 2 * base);
    }
    EXPECT_GT(criticals, 0);
    EXPECT_LT(criticals, 15);
}

// A raw blow is divided by the defence and the growth; one below 1 shows its own value
// instead of taking a remainder by zero.
TEST_F(CreatureTest, RawBlowTakesItsShareAndSmallOnesShowPlainly) {
    struct Case {
        float amount;
        int minShown, maxShown;
    };
    const Case cases[] = {{3300, 3300, 6599}, {0.5f, 0, 0}};
    for (const Case& c : cases) {
        Game* g = battle(3);
        Crawl* croc = put(g, kCrocodile, 3, 900);
        const float full = croc->health;
        croc->attacked(c.amount, 0, 0);
        EXPECT_NEAR(full - croc->health, c.amount / 1000 / 1.1f, 1e-5);
        const std::vector<int> shown = shownNumbers(croc);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_GE(shown[0], c.minShown);
        EXPECT_LE(shown[0], c.maxShown);
    }
}

// A hit shows the health bar for a moment and tints the creature; one standing at the house
// pauses and strikes again, one walking keeps walking.
TEST_F(CreatureTest, HitShowsTheBarTintsAndPauses) {
    Game* g = battle(3);
    Crawl* walker = put(g, kCrocodile, 3, 900);
    Crawl* striker = put(g, kCrocodile, 3, 345);
    ASSERT_GE(until([&] { return striker->state == Attacking; }, 1), 0);
    seconds(0.1f);
    walker->attacked(2200, 0, 0);
    striker->attacked(2200, 0, 0);
    EXPECT_EQ(walker->state, Walking);
    EXPECT_EQ(striker->state, Hit);
    EXPECT_EQ(striker->color(), (Color3B{230, 162, 149}));
    Node* bar = striker->child(Crawl::kBloodBarTag);
    EXPECT_TRUE(bar->visible());
    EXPECT_NEAR(bar->child(Crawl::kBloodFillTag)->scaleX(), (27.5f - 2) / 27.5f, 1e-5);
    seconds(0.25f);
    EXPECT_EQ(striker->color(), (Color3B{255, 255, 255}));
    ASSERT_GE(until([&] { return striker->state == Attacking; }, 0.5f), 0);
    seconds(0.8f);
    EXPECT_FALSE(bar->visible());
    const float x = walker->x();
    frames(10);
    EXPECT_LT(walker->x(), x);
}
