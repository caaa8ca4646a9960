// Shots per second of every gun held on the field, on the fixed 1/60 s step.
#include "ArmsFixture.h"

namespace armstest {
namespace {

struct RateCase {
    const char* name;
    int code;
    int ammo;
    int shotSound;
    float window;     // seconds measured from the first shot
    float cycle;      // the gun's shot cycle in seconds
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class FireRateTest : public ArmsTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FireRateTest, HeldGunFiresAtItsCycle) {
    const RateCase c = GetParam();
    carry(c.code, c.ammo);
    startBattle();
    ASSERT_NE(gun(), nullptr);
    seconds(1.0f);  // the shotgun's tube is full and every gun sways
    engine::Audio::clearJournal();
    down({700, 300});
    seconds(c.window);
    const int shots = count(effects(), c.shotSound);
    const float rate = static_cast<float>(shots) / c.window;
    std::printf("gun %d: %d shots in %.2f s = %.1f/s (cycle %.3f s)\n", c.code, shots, c.window, rate, c.cycle);
    EXPECT_GE(rate, 0.8f / (c.cycle + 1.0f / 60));
    EXPECT_LE(rate, 1.0f / c.cycle + 1.0f / c.window);
}

INSTANTIATE_TEST_SUITE_P(Guns, FireRateTest,
                         ::testing::Values(RateCase{"Shotgun", 1, 6, 6, 2.9f, 0.5f},
                                           RateCase{"SubmachineGun", 2, 416, 7, 1.4f, 0.09f},
                                           RateCase{"Rifle", 3, 30, 7, 1.0f, 0.04f},
                                           RateCase{"Flamethrower", 4, 50, 8, 1.0f, 0.03f},
                                           RateCase{"Bow", 5, 16, 10, 5.0f, 1.05f},
                                           RateCase{"MachineGun", 6, 1000, 11, 2.0f, 0.055f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace armstest
