// The New Year reward round on its own: a BossLayer over an empty scene, fingers through the
// App's touch queue, the fixed step and a fixed seed. What it hands back is recorded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "BossLayer.h"
#include "DrawLines.h"
#include "Input.h"
#include "Scene.h"
#include "Sprite.h"

using namespace engine;

namespace {

const Vec2 kFeet{480, 150};

class BossLayerTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        srand48(5);
        App::get().runScene(Scene::create());
        round = BossLayer::create([this](int value) { handedOver.push_back(value); });
        round->bInit(kFeet);
        top()->addChild(round, 10000);
        frames(1);
    }

    void down(Vec2 p) { App::get().queueTouch({TouchEvent::Began, 0, p}), frames(1); }
    void move(Vec2 p) { App::get().queueTouch({TouchEvent::Moved, 0, p}), frames(1); }
    void up(Vec2 p) { App::get().queueTouch({TouchEvent::Ended, 0, p}), frames(1); }
    // Steps to just after the next reward tick.
    void toNextTick() {
        const int left = round->rewardTicks;
        ASSERT_GE(until([&] { return round->rewardTicks < left; }, 1.1f), 0);
    }
    // The coins and reds flung out so far and still on their way.
    int flung() const {
        int n = 0;
        for (const auto& c : round->children())
            if (c->z() == BossLayer::kRewardZ) ++n;
        return n;
    }
    // A slash back and forth across the beast, `step` pixels a frame, for `n` frames.
    void slash(int n, float step) {
        Vec2 p = round->centre - Vec2(100, 0);
        down(p);
        for (int i = 0; i < n; ++i) {
            p.x += (i / 4 % 2 == 0) ? step : -step;
            move(p);
        }
    }

    Ptr<BossLayer> round;
    std::vector<int> handedOver;
};

struct TickCase {
    const char* name;
    int slash, coins, reds;
};
// Failures name the case, not its bytes.
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }


class TickRewardTest : public testing::TestWithParam<TickCase> {};

TEST_P(TickRewardTest, PaysBySlashLength) {
    const BossLayer::TickReward r = BossLayer::tickReward(GetParam().slash, BossLayer::Config{});
    EXPECT_EQ(r.coins, GetParam().coins);
    EXPECT_EQ(r.reds, GetParam().reds);
}

INSTANTIATE_TEST_SUITE_P(BossLayer, TickRewardTest,
                         testing::Values(TickCase{"NoSlash", 0, 45, 1}, TickCase{"FourPixels", 4, 45, 1},
                                         TickCase{"HalfWay", 500, 62, 1}, TickCase{"JustShort", 999, 79, 1},
                                         TickCase{"AtTheCap", 1000, 80, 2}, TickCase{"PastTheCap", 5000, 80, 2}),
                         [](const testing::TestParamInfo<TickCase>& i) { return std::string(i.param.name); });

TEST_F(BossLayerTest, UntouchedRoundPaysTheBaseRewardOnce) {
    EXPECT_TRUE(round->slicing);
    seconds(0.5f);
    shot("newyear-round-hand.png");
    ASSERT_GE(until([&] { return !handedOver.empty(); }, 12), 0);
    EXPECT_EQ(handedOver.front(), 7 * 10000 + 315);
    EXPECT_EQ(round->totalCoin, 315);
    EXPECT_EQ(round->totalRed, 7);
    seconds(3);
    EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(BossLayerTest, RoundEndsAfterSevenTicksAndTheCollapse) {
    // Seven ticks of a second each, the eighth ends the round, then 0.8 s of collapse,
    // 1.5 s of rest and 0.2 s before the hand-over.
    seconds(7.9f);
    EXPECT_TRUE(round->slicing);
    seconds(0.2f);
    EXPECT_FALSE(round->slicing);
    EXPECT_EQ(round->child(BossLayer::kHandTag), nullptr);
    seconds(2.3f);
    EXPECT_TRUE(handedOver.empty());
    seconds(0.3f);
    EXPECT_EQ(handedOver.size(), 1u);
}

TEST_F(BossLayerTest, ATickOfFourPixelsPaysButFlingsNothing) {
    toNextTick();
    const int coins = round->totalCoin, reds = round->totalRed;
    const Vec2 p = round->centre;
    down(p);
    move(p + Vec2(4, 0));
    ASSERT_GE(until([&] { return round->distance > 0; }, 0.2f), 0);
    move(p + Vec2(4, 0));  // the finger rests: no new segment
    up(p + Vec2(4, 0));
    EXPECT_EQ(round->distance, 4);
    toNextTick();
    EXPECT_EQ(round->totalCoin - coins, 45);
    EXPECT_EQ(round->totalRed - reds, 1);
    EXPECT_EQ(flung(), 0);
}

TEST_F(BossLayerTest, AThousandPixelsInOneSecondPayTheMost) {
    toNextTick();
    const int coins = round->totalCoin, reds = round->totalRed;
    slash(50, 60);
    shot("newyear-round-slash.png");
    toNextTick();
    seconds(0.7f);
    shot("newyear-round-fling.png");
    EXPECT_EQ(round->totalCoin - coins, 80);
    EXPECT_EQ(round->totalRed - reds, 2);
    EXPECT_EQ(flung(), 5 + 3);
}

TEST_F(BossLayerTest, SlashingMakesTheBeastFlinchAndHidesTheHand) {
    slash(12, 30);
    frames(1);
    const std::string shown = round->nian()->pictureName();
    EXPECT_TRUE(shown == "nian_Attacked1.png" || shown == "nian_Dead0.png") << shown;
    EXPECT_FALSE(round->showHand);
    EXPECT_FALSE(round->child(BossLayer::kHandTag)->visible());
}

TEST_F(BossLayerTest, LiftingShowsTheHandAndANewTouchStartsTheSlashAgain) {
    slash(12, 30);
    up(round->centre);
    frames(1);
    EXPECT_TRUE(round->showHand);
    EXPECT_TRUE(round->child(BossLayer::kHandTag)->visible());
    EXPECT_EQ(round->nian()->pictureName(), "nian_Walk1.png");
    const int before = round->distance;
    ASSERT_GT(before, 0);
    down(round->centre);
    EXPECT_EQ(round->distance, 0);
    EXPECT_FALSE(round->showHand);
}

TEST_F(BossLayerTest, SlashingAfterTheEndChangesNothing) {
    ASSERT_GE(until([&] { return !round->slicing; }, 9), 0);
    const int coins = round->totalCoin, reds = round->totalRed;
    slash(60, 60);
    ASSERT_GE(until([&] { return !handedOver.empty(); }, 4), 0);
    EXPECT_EQ(round->totalCoin, coins);
    EXPECT_EQ(round->totalRed, reds);
    EXPECT_EQ(handedOver.front(), reds * 10000 + coins);
}

TEST_F(BossLayerTest, TrailFollowsTheFirstFingerAndShrinksAway) {
    DrawLines* lines = round->drawLines();
    ASSERT_NE(lines, nullptr);
    const Vec2 p = round->centre;
    down(p);
    App::get().queueTouch({TouchEvent::Began, 1, p + Vec2(0, 100)});  // a second finger is ignored
    frames(1);
    move(p + Vec2(3, 0));  // too short a step for a point
    EXPECT_EQ(lines->trailCount, 1);
    for (int i = 1; i <= 30; ++i) App::get().queueTouch({TouchEvent::Moved, 0, p + Vec2(10.0f * i, 0)});
    frames(1);
    EXPECT_EQ(lines->trailCount, DrawLines::kMaxTrail);
    EXPECT_EQ(lines->trail[DrawLines::kMaxTrail - 1], p + Vec2(300, 0));
    EXPECT_FALSE(lines->line().empty());
    // Held still, the tail loses a point every second frame down to two.
    frames(10);
    EXPECT_EQ(lines->trailCount, DrawLines::kMaxTrail - 5);
    frames(40);
    EXPECT_EQ(lines->trailCount, 2);
    EXPECT_TRUE(lines->line().empty());
}

TEST(DrawLinesGeometry, SidePointsStandAcrossTheSegment) {
    Vec2 out;
    DrawLines::triangle(out, {10, 0}, {0, 0}, 4);
    EXPECT_NEAR(out.x, 0, 1e-4);
    EXPECT_NEAR(out.y, -4, 1e-4);
    DrawLines::triangle(out, {0, 10}, {0, 0}, 4);
    EXPECT_NEAR(out.x, 4, 1e-4);
    EXPECT_NEAR(out.y, 0, 1e-4);
}

}  // namespace
