// Flyers: the guns' misses, the buzz slots, the fly's theft, the mosquito boss's passes, fire
// from a shot and the end of a lightning shock.
#include "Bullet.h"
#include "CreatureFixture.h"
#include "GunIds.h"
#include "ItemKinds.h"

using namespace engine;
using creaturetest::CreatureTest;
using creaturetest::FieldItem;

namespace {
size_t bossShots(Game* g) {
    return static_cast<size_t>(std::count_if(g->bullets().begin(), g->bullets().end(),
                                             [](const Ptr<Bullet>& b) { return b->shooterKind == kMosquitoBoss; }));
}

int missMarks(Node* flyer) {
    int n = 0;
    for (const auto& c : flyer->children())
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->pictureName() == "miss.png") ++n;
    return n;
}
}  // namespace

// Of 2000 shotgun shots about three in ten miss: a "miss.png" mark and no damage. The
// others all take health.
TEST_F(CreatureTest, GunsMissAFlyerThreeTimesInTen) {
    Game* g = battle(3);
    WingedInsect* m = fly(g, kMosquito, 3, {700, 350}, true);
    constexpr int kShots = 2000;
    int misses = 0, hits = 0;
    for (int i = 0; i < kShots; ++i) {
        m->health = m->maxHealth = 1e5f;
        const int marks = missMarks(m);
        m->attacked(100, 0, kShotgunId);
        const bool missed = missMarks(m) > marks;
        misses += missed ? 1 : 0;
        hits += m->health < 1e5f ? 1 : 0;
        if (missed) {
            EXPECT_FLOAT_EQ(m->health, 1e5f);
        }
        if (i % 50 == 0) frames(60);  // let the marks rise and go
    }
    EXPECT_EQ(misses + hits, kShots);
    EXPECT_GT(misses, kShots * 26 / 100);
    EXPECT_LT(misses, kShots * 34 / 100);
}

// Five mosquitoes buzz; the sixth stays silent until a buzzing one falls, and then takes
// the freed slot at its next flight step.
TEST_F(CreatureTest, TheSixthMosquitoWaitsForAFreeBuzzSlot) {
    Game* g = battle(3);
    ASSERT_EQ(MosquitoSoundNum, 0);
    std::vector<WingedInsect*> ms;
    for (int i = 0; i < 6; ++i) ms.push_back(fly(g, kMosquito, 3, {1100.0f + 20 * i, 350}));
    EXPECT_EQ(MosquitoSoundNum, WingedInsect::kMaxBuzzing);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ms[i]->buzzing) << i;
    EXPECT_FALSE(ms[5]->buzzing);
    seconds(2);
    EXPECT_FALSE(ms[5]->buzzing);

    ms[0]->attacked(1e6f, 0, -1);
    EXPECT_EQ(ms[0]->state, Dead);
    EXPECT_EQ(MosquitoSoundNum, 4);
    Audio::clearJournal();
    ASSERT_GE(until([&] { return ms[5]->buzzing; }, 3), 0);
    EXPECT_EQ(MosquitoSoundNum, 5);
    EXPECT_GT(played(mVoice[kMosquito][0]), 0);
}

struct TheftCase {
    const char* name;
    int kind;
    int triggered;
    bool taken;
};
void PrintTo(const TheftCase& c, std::ostream* os) { *os << c.name; }

class FlyTheft : public CreatureTest, public ::testing::WithParamInterface<TheftCase> {};

// A fly takes a grenade, a fire bomb or an oil barrel lying unset on the field and carries it
// off with no coin; an item that has gone off, or of another kind, it leaves alone.
TEST_P(FlyTheft, AFlyCarriesOffOnlyUnsetItemsZeroOneAndThree) {
    const TheftCase& c = GetParam();
    Game* g = battle(3);
    FieldItem* item = placeItem(g, c.kind);
    item->setFrameName("Props" + std::to_string(itemOfKind(c.kind)) + ".png");
    item->setPosition(600, 300);
    item->triggered = c.triggered;
    Ptr<Prop> keep(item);
    WingedInsect* f = fly(g, kFly, 3, {820, 380});
    Ptr<Monster> fly(f);

    const int took = until([&] { return f->state == Leaving; }, 8);
    if (!c.taken) {
        EXPECT_EQ(took, -1);
        EXPECT_TRUE(g->hasItem(item));
        return;
    }
    ASSERT_GE(took, 0);
    EXPECT_FALSE(g->hasItem(item));
    EXPECT_EQ(item->parent(), nullptr);
    ASSERT_GE(until([&] { return f->parent() == nullptr; }, 1.5f), 0);
    EXPECT_FALSE(listed(g, f));
    EXPECT_LT(f->x(), 0);
    seconds(5);
    EXPECT_EQ(g->battleCoins(), 0);
}

INSTANTIATE_TEST_SUITE_P(Items, FlyTheft,
                         ::testing::Values(TheftCase{"Grenade", kGrenadeKind, 0, true},
                                           TheftCase{"FireBomb", kFireBombKind, 0, true},
                                           TheftCase{"OilBarrel", kOilBarrelKind, 0, true},
                                           TheftCase{"GrenadeGoneOff", kGrenadeKind, 1, false},
                                           TheftCase{"Freezer", kFreezerKind, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Above a fifth of its health the boss calls in three mosquitoes on about three passes in ten
// and spits on the others; below it, it stays where it is in its rage and spits once.
TEST_F(CreatureTest, TheMosquitoBossCallsInMosquitoesAndRagesWhenLow) {
    Game* g = battle(28);
    WingedInsect* boss = fly(g, kMosquitoBoss, 28, {500, 350}, true);
    constexpr int kPasses = 300;
    int callIns = 0, spits = 0;
    for (int i = 0; i < kPasses; ++i) {
        const size_t creatures = g->creatures().size();
        const size_t bullets = bossShots(g);
        boss->setPosition(500, 350);
        boss->attack(nullptr);
        const size_t called = g->creatures().size() - creatures;
        const size_t shot = bossShots(g) - bullets;
        ASSERT_TRUE((called == 3 && shot == 0) || (called == 0 && shot == 1)) << i << ": " << called << " " << shot;
        callIns += called == 3 ? 1 : 0;
        spits += shot == 1 ? 1 : 0;
        for (const auto& m : g->monsterSnapshot())
            if (m.get() != boss) {
                g->removeMonster(m.get());
                m->removeFromParent();
            }
        frames(1);
    }
    EXPECT_GT(callIns, kPasses * 22 / 100);
    EXPECT_LT(callIns, kPasses * 38 / 100);
    EXPECT_EQ(callIns + spits, kPasses);

    boss->health = 0.19f * boss->maxHealth;
    const size_t bullets = bossShots(g);
    boss->attack(nullptr);
    EXPECT_EQ(bossShots(g), bullets + 1);
    seconds(2);
    EXPECT_EQ(boss->position(), Vec2(500, 350));
    EXPECT_EQ(boss->pictureName(), "mosquitoBoss_Dead1.png");
    EXPECT_EQ(boss->state, Attacking);
}

// A shot's fire: seven ticks of a fifth of the hit, the first at once, the last 1.81 s after.
TEST_F(CreatureTest, ABurningFlyerLosesOnePointFourTimesTheHitOverTheFire) {
    Game* g = battle(5);
    WingedInsect* m = fly(g, kInsect, 5, {700, 350}, true);
    m->health = m->maxHealth = 1000;
    m->attacked(9600, 1, -1);  // 9600 / 480 / 1.2 = 16.67
    const float hit = m->lastDamage;
    EXPECT_NEAR(hit, 9600.0f / 480 / 1.2f, 1e-3);
    EXPECT_TRUE(m->burning);
    const float after = m->health;
    seconds(1.75f);
    EXPECT_NEAR(after - m->health, 1.2f * hit, 1e-2);  // six ticks so far
    seconds(0.1f);
    EXPECT_NEAR(after - m->health, 1.4f * hit, 1e-2);
    seconds(1.0f);
    EXPECT_NEAR(after - m->health, 1.4f * hit, 1e-2);
    EXPECT_FALSE(m->burning);
}

// The lightning leaves the field while a mosquito is held by it: the next shock of the loop
// ends the hold without reading the item, and it flies on, or is frozen by a freezer.
TEST_F(CreatureTest, AShockEndsWhenTheLightningLeavesTheField) {
    for (bool freezer : {false, true}) {
        SCOPED_TRACE(freezer ? "with a freezer" : "alone");
        Game* g = battle(3);
        FieldItem* lightning = placeItem(g, kLightningKind);
        if (freezer) placeItem(g, kFreezerKind);
        WingedInsect* m = fly(g, kMosquito, 3, {700, 350});
        m->health = m->maxHealth = 1000;
        m->eShock(0);
        EXPECT_EQ(m->state, Shocked);
        seconds(2.5f);
        EXPECT_EQ(m->state, Shocked);
        const float before = m->health;
        g->removeProp(lightning);
        lightning->removeFromParent();
        seconds(0.85f);
        EXPECT_EQ(m->state, freezer ? Frozen : Walking);
        EXPECT_EQ(m->shockItem, nullptr);
        EXPECT_LT(m->health, before);  // the last shock still hurt
    }
}

// A lightning still on the field but older than its 6 s lets the flyer go.
TEST_F(CreatureTest, AShockEndsWhenTheLightningIsTooOld) {
    Game* g = battle(3);
    placeItem(g, kLightningKind);
    WingedInsect* m = fly(g, kMosquito, 3, {700, 350});
    m->health = m->maxHealth = 1000;
    m->eShock(0);
    seconds(1.7f);
    EXPECT_EQ(m->state, Shocked);
    Clock::setFixed(datatest::localTime(2026, 3, 1, 12, 0, 7));
    seconds(0.85f);
    EXPECT_EQ(m->state, Walking);
}
