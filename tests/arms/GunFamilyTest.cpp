// The other five guns: the shotgun's tube, the machine gun's and the bow's last round, the
// flamethrower's standby top-up.
#include "ArmsFixture.h"
#include "Sprite.h"

namespace armstest {
namespace {

// Plays whole battles through the fixture: each test arms a gun with carry or keeps the default
// shotgun, calls startBattle, waits for the gun to settle, then presses and lifts a finger on the
// field. Results are read from the gun's magazine, the save record's ammo, the sound journal and
// the shell icons. The journal is cleared just before the presses whose sounds are counted, so
// earlier sounds don't count.
const engine::Vec2 kAim{700, 300};

class GunFamilyTest : public ArmsTest {
protected:
    // Checks the condition before each frame, so the result is the number of frames run: 0 when it
    // already holds, -1 when it still fails after the limit. Callers therefore test for at least 0
    // to catch a timeout.
    int stepUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            frames(1);
        }
        return done() ? limit : -1;
    }
    // Full shell icons of the magazine display.
    int fullShells() {
        int n = 0;
        // The cast gives null for a tag with no child or a child that is no sprite, so gaps in the
        // tag range are skipped.
        for (int tag = 1000; tag < 1040; ++tag)
            if (auto* s = dynamic_cast<engine::Sprite*>(battle->child(tag)); s && s->pictureName() == "WeaponShells6.png")
                ++n;
        return n;
    }
    void tapAt(engine::Vec2 at) {
        down(at);
        up(at);
    }
};

TEST_F(GunFamilyTest, ShotgunFiresItsSixShellsThenLoadsOneEvery600ms) {
    startBattle();
    ASSERT_STREQ(gun()->className(), "Shotgun");
    seconds(1.0f);
    ASSERT_EQ(gun()->bulletNum, 6);
    EXPECT_EQ(fullShells(), 6);
    engine::Audio::clearJournal();
    down(kAim);
    ASSERT_GE(stepUntil([&] { return gun()->bulletNum == 0; }), 0);
    up(kAim);
    EXPECT_EQ(count(effects(), 6), 6);
    EXPECT_EQ(battle->loadedShells(), 0);
    // The last shot plays out (0.5 s), then 0.1 s of rest and 0.2 s of standby picture.
    ASSERT_GE(stepUntil([&] { return gun()->fireState == Weapon::kReloading; }, 60), 0);
    for (int shells = 1; shells <= 3; ++shells) {
        // 0.6 s is 36 steps of 1/60 s, and the bounds allow two either way. A timeout returns -1
        // and fails the lower bound.
        const int took = stepUntil([&] { return gun()->bulletNum == shells; }, 60);
        EXPECT_GE(took, 34) << shells;
        EXPECT_LE(took, 38) << shells;
        EXPECT_EQ(battle->loadedShells(), shells);
        EXPECT_EQ(fullShells(), shells);
    }
}

TEST_F(GunFamilyTest, HeldShotgunFiresEachShellAsItIsLoaded) {
    startBattle();
    seconds(1.0f);
    down(kAim);
    ASSERT_GE(stepUntil([&] { return gun()->bulletNum == 0; }), 0);
    // The sixth shot has already sounded when the tube reads 0, so clearing here leaves only the
    // shots from reloaded shells.
    engine::Audio::clearJournal();
    seconds(3.4f);
    // Load 0.6 s + shot 0.5 s a shell: three in 3.4 s, never more than one in the tube.
    EXPECT_EQ(count(effects(), 6), 3);
    EXPECT_LE(gun()->bulletNum, 1);
}

TEST_F(GunFamilyTest, ShotgunKeepsTwoShellsAcrossAGunChange) {
    carry(3, 240);
    startBattle();
    ASSERT_STREQ(gun()->className(), "Rifle");
    tapAt({55, 450});  // the shotgun icon
    ASSERT_STREQ(gun()->className(), "Shotgun");
    seconds(0.7f);
    ASSERT_EQ(gun()->bulletNum, 6);
    down(kAim);
    ASSERT_GE(stepUntil([&] { return gun()->bulletNum == 2; }), 0);
    up(kAim);
    tapAt({55, 250});  // the rifle icon (slot 2)
    ASSERT_STREQ(gun()->className(), "Rifle");
    // At 0.6 s a shell, three seconds would fill the tube if the shotgun went on loading while put
    // away.
    seconds(3);
    tapAt({55, 450});
    ASSERT_STREQ(gun()->className(), "Shotgun");
    EXPECT_EQ(gun()->bulletNum, 2);
    EXPECT_EQ(fullShells(), 2);
    EXPECT_EQ(m_saveData.weaponStates[0].ammo, 6);  // the tube size is untouched
}

TEST_F(GunFamilyTest, MachineGunLastRoundStoresZeroAndHandsOver) {
    carry(6, 1);
    startBattle();
    ASSERT_STREQ(gun()->className(), "Machinegun");
    seconds(0.5f);
    engine::Audio::clearJournal();
    down(kAim);
    // No frame has run since the press, so the shot is spent inside the touch itself.
    EXPECT_EQ(ammo(6), 0);  // never below zero, so nothing negative is saved
    EXPECT_EQ(gun()->bulletNum, 0);
    // The battle drops the finger by itself here, since the test has not lifted it yet.
    ASSERT_GE(stepUntil([&] { return !battle->fingerOnField(); }, 30), 0);
    EXPECT_EQ(count(effects(), 11), 1);
    up(kAim);
    down(kAim);
    frames(20);
    EXPECT_EQ(count(effects(), 11), 1);
    EXPECT_EQ(ammo(6), 0);
    EXPECT_FALSE(battle->fingerOnField());
}

TEST_F(GunFamilyTest, MachineGunSpendsThreeRoundsAShot) {
    carry(6, 100);
    startBattle();
    seconds(0.5f);
    down(kAim);
    frames(1);
    // This is the number of rounds spent: 97 left of 100 gives 3.
    const int shots = 100 - ammo(6);
    EXPECT_EQ(shots % 3, 0);
    // The magazine equals the whole stock, as this gun has no separate reserve.
    EXPECT_EQ(gun()->bulletNum, ammo(6));
}

TEST_F(GunFamilyTest, BowLastArrowThenStaysStill) {
    carry(5, 1);
    startBattle();
    ASSERT_STREQ(gun()->className(), "BowArrow");
    seconds(0.5f);
    engine::Audio::clearJournal();
    down(kAim);
    up(kAim);
    EXPECT_EQ(ammo(5), 0);
    seconds(1.5f);
    EXPECT_EQ(count(effects(), 14), 0);  // no re-arm after the last arrow
    // The bow stays in its firing state with no arrow left, and the equal rotations below show
    // that it no longer sways.
    EXPECT_EQ(gun()->fireState, Weapon::kFiring);
    const float still = gun()->rotation();
    frames(20);
    EXPECT_EQ(gun()->rotation(), still);
    down(kAim);
    EXPECT_FALSE(battle->fingerOnField());  // handed over
    EXPECT_EQ(count(effects(), 10), 1);
    frames(30);
    EXPECT_EQ(count(effects(), 10), 1);
}

struct FlameCase {
    const char* name;
    int rounds;
    int magazineAfterRelease;
};

void PrintTo(const FlameCase& c, std::ostream* os) { *os << c.name; }

class FlameTopUpTest : public GunFamilyTest, public ::testing::WithParamInterface<FlameCase> {};

// The stock includes the magazine, so a top-up leaves ammo unchanged. From 100 rounds, 70 remain
// and the magazine goes from 20 back to 50; from 60, only 30 remain, less than a full magazine,
// and it stays at 20.
TEST_P(FlameTopUpTest, ReleaseAfterThirtyShots) {
    const FlameCase c = GetParam();
    carry(4, c.rounds);
    startBattle();
    ASSERT_STREQ(gun()->className(), "Firegun");
    seconds(0.5f);
    EXPECT_EQ(gun()->bulletNum, 50);
    down(kAim);
    ASSERT_GE(stepUntil([&] { return ammo(4) == c.rounds - 30; }), 0);
    up(kAim);
    EXPECT_EQ(gun()->bulletNum, 20);
    seconds(2.0f);
    EXPECT_EQ(ammo(4), c.rounds - 30);
    EXPECT_EQ(gun()->bulletNum, c.magazineAfterRelease);
}

INSTANTIATE_TEST_SUITE_P(Rounds, FlameTopUpTest,
                         ::testing::Values(FlameCase{"Rounds100ToppedUp", 100, 50}, FlameCase{"Rounds60LeftAt20", 60, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunFamilyTest, FlameRoarStopsWhenTheFingerLifts) {
    carry(4, 300);
    startBattle();
    seconds(0.5f);
    engine::Audio::clearJournal();
    down(kAim);
    frames(10);
    up(kAim);
    const engine::Audio::Journal& j = engine::Audio::journal();
    ASSERT_FALSE(j.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // No frame runs after the lift, so the stop must be logged by the touch itself.
    EXPECT_EQ(j.back().rfind("stop ", 0), 0u) << j.back();
}

}  // namespace
}  // namespace armstest
