// The frog guard: its arrival, its reach, its bite, and a prey that dies of something else.
#include "BattleTags.h"
#include "CreatureFixture.h"
#include "DefenseData.h"
#include "Frog.h"

using namespace engine;
using creaturetest::CreatureTest;

namespace {
class FrogTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        m_saveData.defenseStates[frogGuard].ownMark = 1;
        m_saveData.defenseStates[frogGuard].level = 1;
    }
    // The battle's frog, landed and watching.
    Frog* landedFrog(Game* g) {
        auto* frog = dynamic_cast<Frog*>(g->child(kFrogTag));
        if (!frog) return nullptr;
        seconds(0.6f);
        return frog;
    }
    static bool tongueOut(Frog* f) { return f->tongue && f->tongue->visible(); }
};
}  // namespace

TEST_F(FrogTest, AnOwnedFrogArrivesInItsGiftBoxBesideTheHouse) {
    Game* g = battle(1);
    auto* frog = dynamic_cast<Frog*>(g->child(kFrogTag));
    ASSERT_NE(frog, nullptr);
    EXPECT_EQ(frog->pictureName(), "DailyReward7.png");
    EXPECT_EQ(frog->z(), 10);
    seconds(0.6f);
    EXPECT_EQ(frog->position(), Vec2(185, 285));
    EXPECT_EQ(frog->pictureName(), "frog_Stay.png");
    EXPECT_FALSE(tongueOut(frog));

    m_saveData.defenseStates[frogGuard].ownMark = 0;
    Game* without = battle(1);
    EXPECT_EQ(without->child(kFrogTag), nullptr);
}

// A flyer held at x 800 or beyond is never struck; one at x 700 is.
TEST_F(FrogTest, TheFrogNeverStrikesBeyondX800) {
    Game* g = battle(1);
    Frog* frog = landedFrog(g);
    ASSERT_NE(frog, nullptr);
    WingedInsect* far = fly(g, kMosquito, 1, {800, 350}, true);
    WingedInsect* farther = fly(g, kFly, 1, {900, 300}, true);
    farther->unschedule("updateSelf");
    EXPECT_EQ(until([&] { return tongueOut(frog); }, 3), -1);
    EXPECT_FLOAT_EQ(far->health, far->maxHealth);
    EXPECT_FLOAT_EQ(farther->health, farther->maxHealth);

    far->setX(799);
    EXPECT_GE(until([&] { return tongueOut(frog); }, 0.5f), 0);
}

// A level-1 frog bites a level-1 mosquito for 9000 / 400 = 22.5, leaving 7.5 of its 30;
// the second bite kills it.
TEST_F(FrogTest, TwoLevelOneBitesKillALevelOneMosquito) {
    Game* g = battle(1);
    Frog* frog = landedFrog(g);
    ASSERT_NE(frog, nullptr);
    EXPECT_FLOAT_EQ(Frog::bitePower(), 9000);
    WingedInsect* m = fly(g, kMosquito, 1, {700, 350}, true);
    ASSERT_FLOAT_EQ(m->health, 30);
    ASSERT_GE(until([&] { return m->health < 30; }, 1), 0);
    EXPECT_FLOAT_EQ(m->health, 7.5f);
    EXPECT_EQ(frog->pictureName(), "frog_Attack.png");
    ASSERT_GE(until([&] { return m->state == Dead; }, 1), 0);
    ASSERT_GE(until([&] { return !tongueOut(frog); }, 0.2f), 0);
    EXPECT_EQ(frog->prey, nullptr);
    EXPECT_EQ(frog->pictureName(), "frog_Stay.png");
}

// The prey is shot dead while the tongue is out: the bite does nothing, and it drops its
// one coin.
TEST_F(FrogTest, APreyThatDiesMeanwhileIsNotBittenAgain) {
    Game* g = battle(1);
    Frog* frog = landedFrog(g);
    ASSERT_NE(frog, nullptr);
    WingedInsect* m = fly(g, kMosquito, 1, {700, 350}, true);
    Ptr<Monster> keep(m);
    ASSERT_GE(until([&] { return tongueOut(frog); }, 1), 0);
    m->attacked(1e6f, 0, -1);
    ASSERT_EQ(m->state, Dead);
    ASSERT_GE(until([&] { return !tongueOut(frog); }, 0.3f), 0);
    EXPECT_FLOAT_EQ(m->health, 0);
    seconds(6);
    EXPECT_EQ(g->battleCoins(), 10);
}
