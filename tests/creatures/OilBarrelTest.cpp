// The oil barrel: its square, the creatures it sets alight, and that it bursts once.
#include "CreatureFixture.h"
#include "FloatAwayGroup.h"
#include "OilBarrel.h"

using namespace engine;
using creaturetest::CreatureTest;

namespace {
OilBarrel* placeBarrel(Game* g, int level, Vec2 at) {
    Ptr<OilBarrel> barrel = OilBarrel::create(level);
    g->addBarrel(barrel, at);
    return barrel.get();
}
// The flames on the field, loose or in groups, and the nodes holding them (none once gone).
int flamesIn(const Node* holder) {
    int n = 0;
    for (const auto& c : holder->children()) {
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->pictureName() == "smallFire0.png") ++n;
        n += flamesIn(c.get());
    }
    return n;
}
int flamesOnField(Game* g) { return flamesIn(g); }
int flameHolders(Game* g) {
    int n = 0;
    for (const auto& c : g->children())
        if (dynamic_cast<FloatAwayGroup*>(c.get())) ++n;
    return n;
}
}  // namespace

// A level-1 barrel at (600, 100) has a 200 × 200 square: a walker reaching 5 px into it burns,
// one 5 px short of it is untouched; a second shot finds no barrel.
TEST_F(CreatureTest, AnOilBarrelBurstsOnceAndSetsPartlyCoveredCreaturesAlight) {
    Game* g = battle(10);
    OilBarrel* barrel = placeBarrel(g, 1, {600, 100});
    ASSERT_EQ(g->oilBarrels().size(), 1u);
    EXPECT_FLOAT_EQ(barrel->blastSide(), 200);
    EXPECT_FLOAT_EQ(barrel->power(), 30600);
    Ptr<OilBarrel> keep(barrel);

    Crawl* inside = put(g, kCrocodile, 10, 0);
    Crawl* outside = put(g, kCrocodile, 10, 0);
    const float half = inside->width() / 2;
    for (Crawl* c : {inside, outside}) c->stopAllActions();
    inside->setPosition(700 + half - 5, 50);
    outside->setPosition(700 + half + 5, 50);

    g->hitBarrels(Rect(590, 90, 20, 20));
    EXPECT_EQ(barrel->state, Dead);
    EXPECT_TRUE(g->oilBarrels().empty());
    EXPECT_EQ(barrel->parent(), nullptr);
    EXPECT_EQ(flamesOnField(g), OilBarrel::kFlames);
    EXPECT_NEAR(inside->health, inside->maxHealth - 30600.0f / 1000 / 1.45f, 1e-3);
    EXPECT_TRUE(inside->burning);
    EXPECT_FLOAT_EQ(outside->health, outside->maxHealth);
    EXPECT_FALSE(outside->burning);

    const float after = inside->health;
    barrel->explode();
    g->hitBarrels(Rect(590, 90, 20, 20));
    EXPECT_FLOAT_EQ(inside->health, after);
    const int holders = flameHolders(g);
    seconds(0.5f);
    EXPECT_EQ(flamesOnField(g), 0);
    EXPECT_EQ(flameHolders(g), holders - 1) << "the burst's flames left their holder behind";
}

// Two barrels in one bullet's rectangle both burst.
TEST_F(CreatureTest, TwoBarrelsInOneRectangleBothBurst) {
    Game* g = battle(3);
    OilBarrel* a = placeBarrel(g, 1, {600, 100});
    OilBarrel* b = placeBarrel(g, 2, {620, 110});
    Ptr<OilBarrel> ka(a), kb(b);
    EXPECT_GT(b->blastSide(), 200);
    g->hitBarrels(Rect(600, 100, 10, 10));
    EXPECT_EQ(a->state, Dead);
    EXPECT_EQ(b->state, Dead);
    EXPECT_TRUE(g->oilBarrels().empty());
    EXPECT_EQ(flamesOnField(g), 2 * OilBarrel::kFlames);
}
