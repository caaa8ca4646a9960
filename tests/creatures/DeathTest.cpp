// Dying: the empty health bar, the coin into the counter, the coin or bag and the gift box
// handed to the battle, and the way out of the battle for walkers, bosses and the nian.
#include "CreatureFixture.h"
#include "SpawnCode.h"

using namespace engine;
using creaturetest::CreatureTest;

namespace {
int childrenAt(Game* g, Vec2 p) {
    int n = 0;
    for (const auto& c : g->children())
        if (c->position() == p) ++n;
    return n;
}
}  // namespace

TEST_F(CreatureTest, DyingWalkerHandsItsDropsToTheBattle) {
    Game* g = battle(3);
    House* house = g->mainHouse();
    house->health = house->maxHealth / 2;  // so a repair gift is worth dropping
    Crawl* croc = put(g, kCrocodile, 3, 700);
    Ptr<Crawl> keep(croc);
    croc->createGift("a11");
    frames(1);
    const Vec2 drop{croc->x(), croc->y() + croc->height() / 2};
    Audio::clearJournal();
    croc->attacked(1e9f, 0, 0);

    EXPECT_EQ(croc->state, Dead);
    EXPECT_EQ(croc->health, 0);
    EXPECT_EQ(played(50), 1);
    EXPECT_FALSE(croc->child(Crawl::kRippleTag)->visible());
    Node* fill = croc->child(Crawl::kBloodBarTag)->child(Crawl::kBloodFillTag);
    EXPECT_FLOAT_EQ(fill->scaleX(), 0);
    // The bouncing coin and the gift box start where it fell.
    EXPECT_GE(childrenAt(g, drop), 2);
    EXPECT_EQ(countPictures(g, "Gift.png"), 1);
    // A second blow or an effect on the dying creature changes nothing.
    croc->attacked(1e9f, 1, 0);
    croc->freeze(3);
    EXPECT_EQ(played(50), 1);
    EXPECT_EQ(croc->child(Crawl::kFireTag), nullptr);

    // The death picture for 0.7 s while it shrinks and fades, then it leaves the battle.
    seconds(0.75f);
    EXPECT_EQ(croc->parent(), nullptr);
    EXPECT_FALSE(listed(g, croc));
    // The coin reaches the counter after its bounces and its flight.
    seconds(3);
    EXPECT_EQ(g->battleCoins(), 10);
}

// Elites leave a lottery bag about half the time; plain creatures never do.
TEST_F(CreatureTest, ElitesDropBagsAndPlainCreaturesDoNot) {
    int eliteBags = 0, plainBags = 0;
    for (long seed = 1; seed <= 8; ++seed) {
        for (bool elite : {true, false}) {
            Game* g = battle(5);
            srand48(seed);
            Crawl* croc = put(g, kCrocodile, encodeSpawnCode(5, 0, elite), 700);
            const int before = countPictures(g, "reds.png");  // the bag counter's icon
            croc->attacked(1e9f, 0, 0);
            (elite ? eliteBags : plainBags) += countPictures(g, "reds.png") - before;
        }
    }
    EXPECT_GT(eliteBags, 0);
    EXPECT_EQ(plainBags, 0);
}

// A boss leaves the creature list at once but stays on the layer, fading, and tells the
// battle 4.7 s after its death.
TEST_F(CreatureTest, BossFadesAndEndsTheLevel) {
    Game* g = battle(14);
    Crawl* boss = put(g, kOtterBoss, 14, 700);
    Ptr<Crawl> keep(boss);
    boss->attacked(1e9f, 0, 0);
    EXPECT_EQ(boss->state, Dead);
    EXPECT_FALSE(listed(g, boss));
    EXPECT_EQ(boss->parent(), g);
    seconds(0.75f);
    EXPECT_FLOAT_EQ(boss->scale(), 0.8f);
    EXPECT_EQ(boss->opacity(), 0);
    EXPECT_FALSE(g->battleEnded());
    ASSERT_GE(until([&] { return boss->state == BossGone; }, 4), 0);
    EXPECT_FALSE(g->battleEnded());
    ASSERT_GE(until([&] { return g->battleEnded(); }, 0.6f), 0);
    EXPECT_EQ(boss->parent(), g);
}

TEST_F(CreatureTest, NianFallsOnceAndLeavesAtOnce) {
    Game* g = battle(-1);
    Crawl* nian = put(g, kNian, 1, 900);
    Ptr<Crawl> keep(nian);
    const Vec2 at = nian->position();
    nian->attacked(1e9f, 1, 0);  // a flaming blow: the beast is gone before it could burn
    EXPECT_EQ(nian->state, Dead);
    EXPECT_EQ(nian->parent(), nullptr);
    EXPECT_FALSE(listed(g, nian));
    EXPECT_TRUE(g->battleEnded());
    EXPECT_EQ(g->nianPosition(), at);
    EXPECT_EQ(nian->child(Crawl::kFireTag), nullptr);
}
