// One shot of the rifle or the submachine gun and the rest after it, read off the save
// record and the magazine display: the rounds a shot spends, and whether the standby top-up
// refills the magazine. The cases sit on both sides of each gun's top-up boundary.
#include "ArmsFixture.h"
#include "Sprite.h"

namespace armstest {
namespace {

constexpr int kFirstIconTag = 1000;
constexpr int kLastIconTag = 1039;
const engine::Vec2 kAim{700, 300};

struct TopUpCase {
    const char* name;
    int code;             // 2: submachine gun, 3: rifle
    int rounds;           // in all, before the shot
    int roundsAfterShot;  // in the save record
    int magazineAtRest;   // full icons 1.5 s after the shot
};

void PrintTo(const TopUpCase& c, std::ostream* os) { *os << c.name; }

class MagazineTopUpTest : public ArmsTest, public ::testing::WithParamInterface<TopUpCase> {
protected:
    // Full round icons of the magazine display (both guns draw one icon a round).
    int fullIcons() {
        int n = 0;
        for (int tag = kFirstIconTag; tag <= kLastIconTag; ++tag)
            if (auto* s = dynamic_cast<engine::Sprite*>(battle->child(tag)); s && s->pictureName() == "WeaponShells4.png")
                ++n;
        return n;
    }
};

TEST_P(MagazineTopUpTest, OneShotThenRest) {
    const TopUpCase c = GetParam();
    carry(c.code, c.rounds);
    startBattle();
    ASSERT_STREQ(gun()->className(), c.code == 2 ? "SubMgun" : "Rifle");
    seconds(0.5f);
    const int magazine = fullIcons();
    ASSERT_EQ(magazine, c.code == 2 ? 32 : 30);
    down(kAim);
    up(kAim);
    EXPECT_EQ(ammo(c.code), c.roundsAfterShot);
    seconds(1.5f);
    EXPECT_EQ(ammo(c.code), c.roundsAfterShot);
    EXPECT_EQ(fullIcons(), c.magazineAtRest);
}

// The submachine gun tops up unless fewer than 32 remain; the rifle only when more than 30
// remain.
INSTANTIATE_TEST_SUITE_P(
    Guns, MagazineTopUpTest,
    ::testing::Values(TopUpCase{"SubmachineGun66ToppedUp", 2, 66, 64, 32},
                      TopUpCase{"SubmachineGun34ToppedUpAt32", 2, 34, 32, 32},
                      TopUpCase{"SubmachineGun32LeftAt30", 2, 32, 30, 30},
                      TopUpCase{"Rifle32ToppedUpAt31", 3, 32, 31, 30},
                      TopUpCase{"Rifle31LeftAt29", 3, 31, 30, 29}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armstest
