// The firing cycle told on the rifle: the held magazine, the reload, releasing the finger,
// the last rounds and the edge of the firing zone.
#include "ArmsFixture.h"
#include "Bullet.h"

namespace armstest {
namespace {

constexpr int kRifle = 3;
const engine::Vec2 kAim{700, 300};

class RifleCycleTest : public ArmsTest {
protected:
    // Starts the battle with the rifle in hand and lets it settle in standby.
    void rifleWith(int rounds) {
        carry(kRifle, rounds);
        startBattle();
        ASSERT_NE(gun(), nullptr);
        ASSERT_STREQ(gun()->className(), "Rifle");
        seconds(0.5f);
    }
    // Steps until `done` holds; returns the frames it took, or -1 after `limit` frames.
    int stepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            frames(1);
        }
        return done() ? limit : -1;
    }
};

TEST_F(RifleCycleTest, HeldFingerEmptiesTheMagazineReloadsAndFiresOn) {
    rifleWith(240);
    EXPECT_EQ(gun()->bulletNum, 30);
    down(kAim);
    ASSERT_GE(stepUntil([&] { return gun()->bulletNum == 0; }), 0);
    EXPECT_EQ(ammo(kRifle), 210);
    ASSERT_GE(stepUntil([&] { return gun()->fireState == Weapon::kReloading; }, 10), 0);
    const int reloadFrames = stepUntil([&] { return ammo(kRifle) == 209; }, 120);
    // The reload takes two frames of 0.3 s; the next shot follows in the same frame or the next.
    EXPECT_GE(reloadFrames, 36);
    EXPECT_LE(reloadFrames, 39);
    EXPECT_EQ(gun()->bulletNum, 29);
    EXPECT_TRUE(battle->fingerOnField());
}

TEST_F(RifleCycleTest, ReleaseLetsTheShotFinishThenTopsTheMagazineUp) {
    rifleWith(240);
    down(kAim);
    frames(8);
    up(kAim);
    const int spentAtRelease = 240 - ammo(kRifle);
    ASSERT_GT(spentAtRelease, 0);
    frames(6);
    // No shot after the one under way; 0.1 s of rest and the standby picture follow.
    EXPECT_EQ(240 - ammo(kRifle), spentAtRelease);
    EXPECT_EQ(gun()->fireState, Weapon::kReady);
    frames(10);
    EXPECT_EQ(gun()->fireState, Weapon::kReloading);
    seconds(0.7f);
    EXPECT_EQ(gun()->bulletNum, 30);
    EXPECT_EQ(gun()->fireState, Weapon::kReady);
    EXPECT_EQ(ammo(kRifle), 240 - spentAtRelease);
}

TEST_F(RifleCycleTest, TwelveRoundsLeftNeverReloadAndThenHandOver) {
    rifleWith(12);
    EXPECT_EQ(gun()->bulletNum, 12);
    seconds(1.0f);
    EXPECT_EQ(gun()->fireState, Weapon::kReady);
    engine::Audio::clearJournal();
    down(kAim);
    ASSERT_GE(stepUntil([&] { return !battle->fingerOnField(); }), 0);
    EXPECT_EQ(count(effects(), 7), 12);
    EXPECT_EQ(count(effects(), 14), 0);
    EXPECT_EQ(ammo(kRifle), 0);
    EXPECT_EQ(gun()->bulletNum, 0);
    // The next touch only leaves it in standby.
    up(kAim);
    engine::Audio::clearJournal();
    down(kAim);
    frames(30);
    EXPECT_EQ(count(effects(), 7), 0);
    EXPECT_FALSE(battle->fingerOnField());
    EXPECT_EQ(gun()->fireState, Weapon::kReady);
}

// The last round of a magazine with reserve behind it, and a second touch landing while
// that shot's animation runs.
struct LastShotCase {
    const char* name;
    int rounds;          // in all, before the last shot of the magazine
    bool keepFinger;     // the second finger stays down
    int magazineAfter;   // bulletNum 1.5 s later
    bool firedOn;        // a shot followed without a new touch
};

void PrintTo(const LastShotCase& c, std::ostream* os) { *os << c.name; }

class LastShotTest : public RifleCycleTest, public ::testing::WithParamInterface<LastShotCase> {};

TEST_P(LastShotTest, TouchDuringTheLastShotDoesNothing) {
    const LastShotCase c = GetParam();
    rifleWith(c.rounds);
    gun()->bulletNum = 1;
    down(kAim);
    ASSERT_EQ(gun()->fireState, Weapon::kFiring);
    ASSERT_EQ(ammo(kRifle), c.rounds - 1);
    // Lift and touch again in one frame, while the shot plays.
    engine::App::get().queueTouch({engine::TouchEvent::Ended, 1, kAim});
    engine::App::get().queueTouch({engine::TouchEvent::Began, 1, kAim});
    frames(1);
    EXPECT_EQ(ammo(kRifle), c.rounds - 1);
    EXPECT_EQ(gun()->bulletNum, 0);
    if (!c.keepFinger) up(kAim);
    seconds(1.5f);
    EXPECT_EQ(ammo(kRifle) < c.rounds - 1, c.firedOn);
    if (!c.firedOn) {
        EXPECT_EQ(gun()->bulletNum, c.magazineAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastShotTest,
    ::testing::Values(LastShotCase{"HeldReloadsAndFires", 45, true, 0, true},
                      LastShotCase{"ReleasedTopsUpAbove30", 45, false, 30, false},
                      LastShotCase{"ReleasedStaysEmptyAt30OrLess", 21, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RifleCycleTest, EmptyMagazineWithFewRoundsReloadsOnTheNextTouch) {
    rifleWith(21);
    gun()->bulletNum = 0;
    down(kAim);
    EXPECT_EQ(gun()->fireState, Weapon::kReloading);
    up(kAim);
    seconds(0.7f);
    EXPECT_EQ(gun()->bulletNum, 21);
}

TEST_F(RifleCycleTest, TouchAtTheHouseEdgeNeverFires) {
    rifleWith(240);
    down({280, 300});
    frames(10);
    EXPECT_EQ(ammo(kRifle), 240);
    up({280, 300});
}

TEST_F(RifleCycleTest, RepeatAimedAtExactly280SpendsRoundsWithoutBullets) {
    rifleWith(240);
    down(kAim);
    move({280, 300});
    seconds(0.5f);  // the bullets already flying land
    ASSERT_TRUE(battle->bullets().empty());
    const int before = ammo(kRifle);
    frames(10);
    EXPECT_LT(ammo(kRifle), before);
    EXPECT_TRUE(battle->bullets().empty());
}

TEST_F(RifleCycleTest, SlidingLeftOf280StopsTheRepeatAfterTheShot) {
    rifleWith(240);
    down(kAim);
    frames(5);
    move({200, 300});
    frames(4);
    const int after = ammo(kRifle);
    frames(30);
    EXPECT_EQ(ammo(kRifle), after);
}

}  // namespace
}  // namespace armstest
