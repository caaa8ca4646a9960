// What each bullet kind hits: end-of-flight blasts, the fireballs' and arrow's hits in flight,
// and the creatures' shots at the house.
#include "ArmsFixture.h"
#include "BattleTags.h"
#include "Bullet.h"
#include "GunIds.h"
#include "House.h"
#include "MonsterData.h"

namespace armstest {
namespace {

class BulletHitTest : public ArmsTest {
protected:
    void SetUp() override {
        ArmsTest::SetUp();
        startBattle();
        ASSERT_NE(battle, nullptr);
    }
    // A gun's bullet aimed at `aim`, taken into the battle as a gun does.
    engine::Ptr<Bullet> shoot(int kind, engine::Vec2 aim) {
        battle->aimAt(aim);
        engine::Ptr<Bullet> b = Bullet::create(kind, battle);
        if (b) battle->addBullet(b);
        return b;
    }
    engine::Ptr<Bullet> creatureShot(int kind, engine::Vec2 from, int shooter) {
        engine::Ptr<Bullet> b = Bullet::create(kind, battle, from, shooter);
        battle->addBullet(b);
        return b;
    }
    // Empties the battle's creature list; the creatures stay on the layer.
    void forgetCreatures() {
        for (const auto& m : battle->monsterSnapshot()) battle->removeMonster(m.get());
    }
    // Steps until the bullet has left the battle; returns false if it never does.
    bool land(const engine::Ptr<Bullet>& b, int limit = 300) {
        for (int i = 0; i < limit && b->parent(); ++i) frames(1);
        return b->parent() == nullptr;
    }
    // The impact pictures on the battle (z-order 90).
    std::vector<engine::Node*> effectsOnTop() const {
        std::vector<engine::Node*> out;
        for (const auto& c : battle->children())
            if (c->z() == 90) out.push_back(c.get());
        return out;
    }
    static int hitsOf(const Dummy& d, int kind) {
        return static_cast<int>(std::count_if(d.hits.begin(), d.hits.end(), [kind](auto& h) { return h.kind == kind; }));
    }
};

TEST_F(BulletHitTest, GunAimedAtTheHouseSideMakesNoBullet) {
    for (int kind = kShotgunId; kind <= kMachinegunId; ++kind) {
        EXPECT_EQ(shoot(kind, {280, 300}), nullptr) << kind;
        EXPECT_NE(shoot(kind, {281, 300}), nullptr) << kind;
    }
}

TEST_F(BulletHitTest, ShotgunBlastHitsTheCrowdUpToTheFirstDyingCreature) {
    struct Case {
        bool dyingInFront;
        int nearHits, farHits;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 1, 0}}) {
        forgetCreatures();
        auto nearOne = place({600, 260});
        auto farOne = place({640, 300});
        auto outside = place({720, 260});
        if (c.dyingInFront) place({620, 250})->state = Dead;
        frames(1);  // the battle sorts its creatures by x
        auto b = shoot(kShotgunId, {600, 300});
        ASSERT_TRUE(land(b));
        EXPECT_EQ(hitsOf(*nearOne, kShotgunId), c.nearHits) << c.dyingInFront;
        EXPECT_EQ(hitsOf(*farOne, kShotgunId), c.farHits) << c.dyingInFront;
        EXPECT_EQ(outside->hits.size(), 0u);
        EXPECT_EQ(nearOne->hits.front().damage, 100);
        for (auto& m : battle->creatures()) m->removeFromParent();
    }
}

TEST_F(BulletHitTest, BossLeavingTheListMidBlastDoesNotShieldTheNextCreature) {
    auto boss = place({600, 260});
    auto behind = place({640, 300});
    frames(1);
    boss->onHit = [this](Dummy& d) {
        d.state = Dead;
        battle->removeMonster(&d);
        d.removeFromParent();
    };
    auto b = shoot(kShotgunId, {600, 300});
    ASSERT_TRUE(land(b));
    EXPECT_EQ(boss->hits.size(), 1u);
    EXPECT_EQ(behind->hits.size(), 1u);
}

TEST_F(BulletHitTest, RifleAndSubMachineGunHitAroundWhereTheyLand) {
    for (int kind : {kSubMgunId, kRifleId}) {
        auto target = place({600, 240}, {120, 120});
        auto aside = place({760, 240});
        frames(1);
        auto b = shoot(kind, {600, 300});
        ASSERT_EQ(b->sprites.size(), kind == kSubMgunId ? 2u : 1u);
        ASSERT_TRUE(land(b));
        EXPECT_EQ(hitsOf(*target, kind), kind == kSubMgunId ? 2 : 1) << kind;
        EXPECT_EQ(aside->hits.size(), 0u) << kind;
        forgetCreatures();
        target->removeFromParent();
        aside->removeFromParent();
    }
}

TEST_F(BulletHitTest, RifleShotLeavesFromTheMuzzleAndLandsNearTheAim) {
    for (long seed = 1; seed <= 20; ++seed) {
        srand48(seed);
        auto b = shoot(kRifleId, {900, 300});
        ASSERT_EQ(b->sprites.size(), 1u);
        EXPECT_EQ(b->sprites[0]->position(), engine::Vec2(240, 173));
        ASSERT_TRUE(land(b));
        // The puff shows where it landed, give or take its 3-point jitter; the spread is
        // 67.9 points wide, so at most 33 above or below the aim.
        const std::vector<engine::Node*> puffs = effectsOnTop();
        ASSERT_FALSE(puffs.empty());
        EXPECT_NEAR(puffs.back()->x(), 900, 3.01) << seed;
        EXPECT_LE(std::fabs(puffs.back()->y() - 300), 36.01) << seed;
        seconds(0.3f);
    }
}

TEST_F(BulletHitTest, MachineGunHitsEachCreatureOnceForAllThreeRounds) {
    auto target = place({600, 250}, {150, 150});
    frames(1);
    auto b = shoot(kMachinegunId, {600, 300});
    ASSERT_EQ(b->sprites.size(), 3u);
    ASSERT_TRUE(land(b));
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].damage, 10);
    EXPECT_EQ(target->hits[0].kind, kMachinegunId);
}

TEST_F(BulletHitTest, FireballsBurnEachCreatureOnceHoweverLongTheyOverlap) {
    auto first = place({450, 130}, {120, 150});
    auto second = place({560, 180}, {120, 150});
    frames(1);
    auto b = shoot(kFiregunId, {600, 250});
    ASSERT_EQ(b->sprites.size(), 5u);
    ASSERT_TRUE(land(b));
    for (const Dummy* d : {first.get(), second.get()}) {
        ASSERT_EQ(d->hits.size(), 1u);
        EXPECT_EQ(d->hits[0].damage, 200);
        EXPECT_EQ(d->hits[0].fire, 1);
    }
    EXPECT_TRUE(b->hitList.empty());
}

TEST_F(BulletHitTest, FireballsForgetACreatureThatDies) {
    auto victim = place({400, 130}, {200, 200});
    frames(1);
    auto b = shoot(kFiregunId, {700, 250});
    victim->onHit = [](Dummy& d) { d.state = Dead; };
    for (int i = 0; i < 60 && victim->hits.empty(); ++i) frames(1);
    ASSERT_EQ(victim->hits.size(), 1u);
    frames(1);
    EXPECT_TRUE(b->hitList.empty());
}

TEST_F(BulletHitTest, CreatureThatLeavesTheBattleWhenBurntIsNotTouchedAfterwards) {
    // Like the New Year beast: the hit takes it out of the list and off the layer at once,
    // and nothing but the bullet still holds it.
    int hits = 0;
    for (bool arrow : {false, true}) {
        engine::Ptr<Dummy> beast = place({450, 200}, {200, 200});
        auto behind = place({520, 200}, {200, 200});
        beast->onHit = [this, &hits](Dummy& d) {
            ++hits;
            d.state = Dead;
            battle->removeMonster(&d);
            d.removeFromParent();
        };
        frames(1);
        auto b = shoot(arrow ? kBowArrowId : kFiregunId, {700, 290});
        beast = nullptr;
        ASSERT_TRUE(land(b));
        EXPECT_EQ(behind->hits.size(), 1u) << arrow;
        behind->removeFromParent();
        forgetCreatures();
    }
    EXPECT_EQ(hits, 2);
}

// Shots in flight ask only for the stretch of the list near them. A creature counts by its
// box, not by where it stands.
TEST_F(BulletHitTest, ShotsInFlightBurnACreatureWhoseBoxReachesInFromFarOff) {
    for (bool arrow : {false, true}) {
        SCOPED_TRACE(arrow ? "arrow" : "fireballs");
        // Stands right of where the fireballs end, but its 900-wide box reaches back over them.
        auto wide = place({1000, 150}, {900, 260});
        frames(1);
        auto b = shoot(arrow ? kBowArrowId : kFiregunId, arrow ? engine::Vec2(700, 290) : engine::Vec2(600, 250));
        ASSERT_TRUE(land(b));
        EXPECT_EQ(wide->hits.size(), 1u);
        wide->removeFromParent();
        forgetCreatures();
    }
}

// Asked from within a hit, while the shots move: the stretch holds every creature whose box
// reaches the range, including one whose box the hit just widened and one that came into the
// battle after the list was put in order; and it leaves out the far ones. Asked at any other
// time it is the whole list.
TEST_F(BulletHitTest, TheStretchNearAShotHoldsEveryBoxThatReachesIt) {
    auto left = place({300, 400}, {60, 60});
    auto trigger = place({600, 170}, {60, 260});
    auto right = place({900, 400}, {60, 60});
    auto grown = place({1500, 400}, {60, 60});
    auto names = [&](const std::vector<engine::Ptr<Monster>>& list) {
        std::string out;
        for (const auto& m : list)
            out += m.get() == left.get()      ? "left "
                   : m.get() == trigger.get() ? "trigger "
                   : m.get() == right.get()   ? "right "
                   : m.get() == grown.get()   ? "grown "
                                              : "late ";
        return out;
    };
    std::string before, after;
    trigger->onHit = [&](Dummy& d) {
        if (!before.empty()) return;
        before = names(battle->monstersReaching(590, 610));
        grown->setSize({2400, 60});
        battle->boxChanged(*grown);
        place({d.x() - 200, 400}, {500, 60});  // its box reaches 600 from 400
        after = names(battle->monstersReaching(590, 610));
    };
    frames(1);
    auto b = shoot(kFiregunId, {700, 250});
    ASSERT_TRUE(land(b));
    EXPECT_EQ(before, "trigger ");
    EXPECT_EQ(after, "left trigger right grown late ") << "the widest box now reaches all";
    EXPECT_EQ(battle->monstersReaching(590, 610).size(), battle->monsterSnapshot().size());
}

TEST_F(BulletHitTest, ArrowFliesToTheRightEdgeHittingEveryCreatureOnItsLineOnce) {
    // The line from (270, 168) through (400, 300).
    auto a = place({350, 220});
    auto c = place({450, 320});
    auto off = place({450, 100});
    frames(1);
    auto b = shoot(kBowArrowId, {400, 300});
    engine::Vec2 last;
    while (b->parent()) {
        if (!b->sprites.empty()) last = b->sprites[0]->position();
        frames(1);
    }
    EXPECT_NEAR(last.x, 980, 25);
    EXPECT_NEAR(last.y, 777, 25);
    EXPECT_EQ(a->hits.size(), 1u);
    EXPECT_EQ(c->hits.size(), 1u);
    EXPECT_EQ(off->hits.size(), 0u);
    EXPECT_EQ(a->hits[0].damage, 900);
    EXPECT_EQ(a->hits[0].fire, 0);
}

TEST_F(BulletHitTest, CreatureShotsStrikeTheFrontHouseWithTheShootersPower) {
    struct Case {
        int kind;
        int shooter;
    };
    House* house = battle->mainHouse();
    ASSERT_NE(house, nullptr);
    for (const Case c : {Case{kSpitBullet, 10}, Case{kSpitBullet, 13}, Case{kGunshotBullet, 4}, Case{kLightningBullet, 16}}) {
        const float before = house->health;
        auto b = creatureShot(c.kind, {700, 300}, c.shooter);
        ASSERT_EQ(b->sprites.size(), 1u);
        EXPECT_EQ(b->sprites[0]->scale(), c.kind == kSpitBullet && c.shooter == 13 ? 2.0f : c.kind == kLightningBullet ? 0.3f : c.kind == kGunshotBullet ? 0.2f : 1.0f);
        ASSERT_TRUE(land(b, 400)) << c.kind;
        EXPECT_NEAR(before - house->health, monsterConfig[c.shooter][kAttackPower] / 4000.0f, 1e-4) << c.kind;
        seconds(0.4f);
    }
}

TEST_F(BulletHitTest, LightningBallShakesTheHouseAndItComesBack) {
    engine::Node* house = battle->child(kHouseTag);
    const engine::Vec2 home = house->position();
    auto b = creatureShot(kLightningBullet, {700, 300}, 16);
    ASSERT_TRUE(land(b, 400));
    frames(2);
    EXPECT_NE(house->position(), home);
    seconds(0.5f);
    EXPECT_EQ(house->position(), home);
}

TEST_F(BulletHitTest, KindWithoutPicturesDoesNothing) {
    auto b = creatureShot(kNoBullet, {700, 300}, 4);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->sprites.empty());
    b->removeBullet(nullptr);  // nothing to resolve
    EXPECT_EQ(b->parent(), battle);
}

TEST_F(BulletHitTest, ImpactEffectsPlayAndGo) {
    struct Case {
        int kind, variant;
        size_t pictures;
        float scale;
    };
    for (const Case c : {Case{1, -1, 1, 1}, Case{5, -1, 5, 1}, Case{321, 10, 1, 1}, Case{321, 13, 1, 2}, Case{7, -1, 0, 1}}) {
        ASSERT_TRUE(effectsOnTop().empty());
        battle->explode(c.kind, {500, 300}, c.variant);
        const std::vector<engine::Node*> shown = effectsOnTop();
        ASSERT_EQ(shown.size(), c.pictures) << c.kind;
        for (engine::Node* n : shown) EXPECT_EQ(n->scale(), c.scale) << c.kind;
        seconds(0.5f);
        EXPECT_TRUE(effectsOnTop().empty()) << c.kind;
    }
}

}  // namespace
}  // namespace armstest
