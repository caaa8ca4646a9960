// The lottery over the stage map: its cost, its prizes, the spin and the first-use guide.
#include <cmath>
#include <ostream>
#include <string>

#include "Dictionary.h"
#include "LotteryLayer.h"
#include "Menu.h"
#include "RewardsFixture.h"
#include "StageTags.h"

using namespace engine;
using namespace rewardstest;

namespace {

// The number d is a draw in 0..99, the remainder of lrand48() by 100, and kind is the prize from 1
// to 9 that it must give.
struct DrawCase {
    const char* name;
    int d, kind;
};
// Failures name the case, not its bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }


class PrizeDrawTest : public testing::TestWithParam<DrawCase> {};

// prizeKind() is a pure lookup here: it needs no layer and no random generator, so the odds are
// tested apart from the spin.
TEST_P(PrizeDrawTest, FollowsTheRangesOfThePrizeTable) {
    EXPECT_EQ(LotteryLayer::prizeKind(GetParam().d), GetParam().kind);
}

// Both ends of every range are listed, so a border moved by one fails: 21 still gives kind 1 and
// 22 already gives kind 2. The ranges hold 22, 22, 14, 14, 10, 10, 4, 2 and 2 draws, 100 in all,
// which leaves no draw without a prize.
INSTANTIATE_TEST_SUITE_P(
    Lottery, PrizeDrawTest,
    testing::Values(DrawCase{"D0", 0, 1}, DrawCase{"D21", 21, 1}, DrawCase{"D22", 22, 2}, DrawCase{"D43", 43, 2},
                    DrawCase{"D44", 44, 3}, DrawCase{"D57", 57, 3}, DrawCase{"D58", 58, 4}, DrawCase{"D71", 71, 4},
                    DrawCase{"D72", 72, 5}, DrawCase{"D81", 81, 5}, DrawCase{"D82", 82, 6}, DrawCase{"D91", 91, 6},
                    DrawCase{"D92", 92, 7}, DrawCase{"D95", 95, 7}, DrawCase{"D96", 96, 8}, DrawCase{"D97", 97, 8},
                    DrawCase{"D98", 98, 9}, DrawCase{"D99", 99, 9}),
    [](const testing::TestParamInfo<DrawCase>& i) { return std::string(i.param.name); });

// The five amounts are increases. Four start from a zeroed record; battery is counted from the 6
// the test puts in first.
struct CreditCase {
    const char* name;
    int kind, coins, grenades, battery, bigBombs, potions;
};
// Failures name the case, not its bytes.
void PrintTo(const CreditCase& c, std::ostream* os) { *os << c.name; }


class PrizeCreditTest : public testing::TestWithParam<CreditCase> {};

// All five counters are compared for each kind, so a prize that also lands in a second counter
// fails. Kind 4, for example, must add 3 to propStates[0] and leave the coins, the battery,
// propStates[8] and the potions as they were.
TEST_P(PrizeCreditTest, AddsThePrizeToTheRecord) {
    const CreditCase& c = GetParam();
    SaveRecord r{};
    r.battery = 6;  // a full battery still takes the energy prize
    LotteryLayer::credit(r, c.kind);
    EXPECT_EQ(r.coins, c.coins);
    EXPECT_EQ(r.propStates[0].count, c.grenades);
    EXPECT_EQ(r.battery - 6, c.battery);
    EXPECT_EQ(r.propStates[8].count, c.bigBombs);
    EXPECT_EQ(r.revivePotions, c.potions);
}

INSTANTIATE_TEST_SUITE_P(
    Lottery, PrizeCreditTest,
    testing::Values(CreditCase{"Coins200", 1, 200, 0, 0, 0, 0}, CreditCase{"OneGrenade", 2, 0, 1, 0, 0, 0},
                    CreditCase{"Coins500", 3, 500, 0, 0, 0, 0}, CreditCase{"ThreeGrenades", 4, 0, 3, 0, 0, 0},
                    CreditCase{"Coins1000", 5, 1000, 0, 0, 0, 0}, CreditCase{"FiveGrenades", 6, 0, 5, 0, 0, 0},
                    CreditCase{"Energy", 7, 0, 0, 1, 0, 0}, CreditCase{"BigBomb", 8, 0, 0, 0, 1, 0},
                    CreditCase{"RevivePotion", 9, 0, 0, 0, 0, 1}),
    [](const testing::TestParamInfo<CreditCase>& i) { return std::string(i.param.name); });

class LotteryTest : public stagetest::StageTest {
protected:
    // The base set-up goes first, so these values are the ones the test starts with. With the
    // guide pending, the first touch on the map's button would only remove the pointer and
    // openLottery() would return null.
    void SetUp() override {
        StageTest::SetUp();
        m_saveData.lotteryGuidePending = 0;
        m_saveData.coins = 1000;
    }
    // Opens the map and the lottery from its button.
    LotteryLayer* openLottery() {
        // A map already on the screen is used again, so a test can open the lottery twice over the
        // same stage.
        Stage* st = stage() ? stage() : openMap(3);
        // The menu and the item inside it carry the same tag, hence the two lookups with
        // kLotteryButton. A missing menu is reported with EXPECT and a null return, because
        // gtest's ASSERT macros work only in functions returning void.
        Node* menu = st->child(stagetags::kLotteryButton);
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        tapNode(menu->child(stagetags::kLotteryButton));
        return lottery();
    }
    // Searches the map's children by type on every call, so the answer follows the present scene.
    // Null means that there is no map or no lottery on it, which the tests also use as proof of
    // closing.
    static LotteryLayer* lottery() {
        Stage* st = stage();
        if (!st) return nullptr;
        for (const auto& c : st->children())
            if (auto* l = dynamic_cast<LotteryLayer*>(c.get())) return l;
        return nullptr;
    }
    // The cast is unchecked: `l` must be an open lottery that holds its start menu.
    static Menu* startMenu(LotteryLayer* l) { return static_cast<Menu*>(l->child(LotteryLayer::kStartMenuTag)); }
    void pressStart(LotteryLayer* l) { tapNode(startMenu(l)->items().at(0).get()); }
    // The close button has no tag of its own to look for: it is the first item of the first menu
    // that is not the start menu. The tap takes the layer off the map, so callers read what they
    // need from `l` beforehand.
    void pressClose(LotteryLayer* l) {
        for (const auto& c : l->children())
            if (auto* m = dynamic_cast<Menu*>(c.get()); m && m->tag() != LotteryLayer::kStartMenuTag) {
                tapNode(m->items().at(0).get());
                // Leaving at once matters, since the tap can destroy the very child list this loop
                // walks.
                return;
            }
        ADD_FAILURE() << "no close button";
    }
    // The record after the three prizes of `l` were added to `before`.
    static SaveRecord withPrizes(SaveRecord before, const LotteryLayer* l) {
        // `before` is a copy, so the caller's record stays as it was. The price is not taken off
        // here; callers set the bags themselves.
        for (int k : l->prizes) LotteryLayer::credit(before, k);
        return before;
    }
    // Compares the counters a prize can change, plus the bags that pay for it. Differences
    // elsewhere in the record do not count.
    static void expectSamePrizeFields(const SaveRecord& a, const SaveRecord& b) {
        EXPECT_EQ(a.coins, b.coins);
        EXPECT_EQ(a.propStates[0].count, b.propStates[0].count);
        EXPECT_EQ(a.propStates[8].count, b.propStates[8].count);
        EXPECT_EQ(a.battery, b.battery);
        EXPECT_EQ(a.revivePotions, b.revivePotions);
        EXPECT_EQ(a.bags, b.bags);
    }
};

TEST_F(LotteryTest, MapButtonOpensTheMachineOverTheMap) {
    m_saveData.bags = 23;
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->z(), 200);
    EXPECT_EQ(labelText(l, LotteryLayer::kBagCountTag), "23");
    EXPECT_EQ(labelText(l, LotteryLayer::kCostTag), "20");
    for (int r = 0; r < LotteryLayer::kReels; ++r) EXPECT_EQ(l->reel(r).size(), 10u);
    // It swallows touches: a drag does not scroll the map below.
    const float x = stage()->mapLayer()->x();
    drag({700, 400}, {200, 400});
    EXPECT_EQ(stage()->mapLayer()->x(), x);
}

// The lower edge of what pays: 20 bags against a cost of 20 leave 0. Payment and prizes must be in
// the record, and the new bag count in the file, right after the press, long before the reels
// stop.
TEST_F(LotteryTest, ExactlyTwentyBagsPayForASpin) {
    m_saveData.bags = 20;
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    const SaveRecord before = m_saveData;
    // effectsPlayed() is a running count, so only the difference from this start value tells what
    // the press added.
    const int sounds = effectsPlayed(55);
    pressStart(l);
    EXPECT_EQ(m_saveData.bags, 0);
    EXPECT_EQ(savedRecord().bags, 0);
    EXPECT_EQ(labelText(l, LotteryLayer::kBagCountTag), "0");
    EXPECT_FALSE(startMenu(l)->enabled());
    EXPECT_EQ(effectsPlayed(55) - sounds, 1);
    SaveRecord expected = withPrizes(before, l);
    expected.bags = 0;
    expectSamePrizeFields(m_saveData, expected);
}

// One bag short of the cost: nothing is paid, credited or played, and the start button stays
// usable.
TEST_F(LotteryTest, NineteenBagsAreRefusedWithAMessage) {
    m_saveData.bags = 19;
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    const SaveRecord before = m_saveData;
    const int sounds = effectsPlayed(55);
    pressStart(l);
    EXPECT_EQ(m_saveData.bags, 19);
    expectSamePrizeFields(m_saveData, before);
    EXPECT_TRUE(startMenu(l)->enabled());
    bool message = false;
    // `message` is overwritten at each node, so the walk has to end on the first match; returning
    // it does that.
    gametest::walk(l, [&](Node* n) {
        auto* label = dynamic_cast<Label*>(n);
        message = label && label->text() == dicText("Guide", 6);
        return message;
    });
    EXPECT_TRUE(message);
    EXPECT_EQ(effectsPlayed(55), sounds);
    seconds(0.8f);
    shot("lottery-refused.png");
}

TEST_F(LotteryTest, ThreeTopCoinPrizesGiveThreeThousandCoins) {
    m_saveData.bags = 20;
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    // Looks for a seed whose next three draws all fall in 72..81, the range of kind 5. About one
    // seed in a thousand does, and -1 would mean that none was found.
    const long seed = seedFor([](long r) { return LotteryLayer::prizeKind(static_cast<int>(r % 100)) == 5; }, 3);
    ASSERT_GT(seed, 0);
    // The search has used up the draws it tested, so the generator is seeded again. Nothing else
    // may draw between this line and the press.
    srand48(seed);
    pressStart(l);
    EXPECT_EQ(l->prizes[0], 5);
    EXPECT_EQ(l->prizes[1], 5);
    EXPECT_EQ(l->prizes[2], 5);
    // Three prizes of 1000 on top of the 1000 coins from SetUp.
    EXPECT_EQ(m_saveData.coins, 1000 + 3000);
    EXPECT_EQ(savedRecord().coins, 4000);
}

TEST_F(LotteryTest, SpinStopsOnThePrizesFliesThemAndRefreshesTheMap) {
    m_saveData.bags = 40;
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    pressStart(l);
    // Taken after the press, when the prizes are already credited; the end of the spin must leave
    // this number alone.
    const int coins = m_saveData.coins;
    const int flights = effectsPlayed(16);
    // The reels turn for about seven seconds; the settlement comes 1.5 s after the last stops.
    seconds(3);
    shot("lottery-spinning.png");
    // The limit of 9 seconds, after the 3 already run, leaves room for the reels and the
    // settlement delay.
    ASSERT_GE(until([&] { return effectsPlayed(16) > flights; }, 9), 0);
    frames(20);
    shot("lottery-flight.png");
    ASSERT_GE(until([&] { return startMenu(l)->enabled(); }, 12), 0);
    shot("lottery-settled.png");
    // Indexed by prize kind, with entry 0 unused because kinds start at 1. Kinds 1, 3 and 5 share
    // the coin and 2, 4 and 6 the grenade, so a picture shows the sort of prize, not its amount.
    const char* looks[10] = {"",           "CoinIcon.png",     "Props0.png", "CoinIcon.png", "Props0.png",
                             "CoinIcon.png", "Props0.png",     "Shop_Battery.png", "Props8.png",
                             "BuyCoins_Icons3.png"};
    for (int r = 0; r < LotteryLayer::kReels; ++r) {
        Sprite* prize = l->reel(r)[LotteryLayer::kPrizeRow].get();
        // A height within 0.05 of 0.1 shows that the reel came to rest with the prize in its row.
        EXPECT_NEAR(prize->y(), 0.1f, 0.05f) << "reel " << r;
        EXPECT_EQ(prize->pictureName(), looks[l->prizes[r]]) << "reel " << r;
    }
    // The three prizes fly with one sound together, not one each.
    EXPECT_EQ(effectsPlayed(16) - flights, 1);
    frames(1);
    // The map has taken the signal and shows the record again.
    EXPECT_EQ(sceneMessage, kNoMessage);
    EXPECT_EQ(labelText(stage(), stagetags::kCoinLabel), std::to_string(coins));
    EXPECT_EQ(m_saveData.coins, coins);  // nothing more is credited at the end
    // A second spin is allowed.
    pressStart(l);
    // Two spins at 20 bags use up the 40.
    EXPECT_EQ(m_saveData.bags, 0);
}

TEST_F(LotteryTest, ClosingMidSpinKeepsThePrizes) {
    m_saveData.bags = 25;
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    const SaveRecord before = m_saveData;
    pressStart(l);
    // Worked out while the layer still exists: the prizes are fixed at the press, and closing
    // removes the object that holds them.
    SaveRecord expected = withPrizes(before, l);
    expected.bags = 5;
    // One second is well inside the spin, so the reels are still turning when the layer closes.
    seconds(1);
    pressClose(l);
    EXPECT_EQ(lottery(), nullptr);
    expectSamePrizeFields(m_saveData, expected);
    expectSamePrizeFields(savedRecord(), expected);
}

TEST_F(LotteryTest, FirstUseGuideLeadsToStartThenToCloseOnce) {
    m_saveData.lotteryGuidePending = 1;
    m_saveData.newYearPending = 0;
    m_saveData.bags = 40;
    // The map points at the lottery button: the first touch on it only takes the pointer away.
    Stage* st = openMap(3);
    tapNode(st->child(stagetags::kLotteryButton)->child(stagetags::kLotteryButton));
    EXPECT_EQ(lottery(), nullptr);
    LotteryLayer* l = openLottery();
    ASSERT_NE(l, nullptr);
    for (int tag : {LotteryLayer::kGuideHandTag, LotteryLayer::kGuideStripTag, LotteryLayer::kGuideFigureTag,
                    LotteryLayer::kGuideTextTag})
        EXPECT_NE(l->child(tag), nullptr) << tag;
    shot("lottery-guide.png");
    // Counted with the four guide nodes present, as the base for the check after the spin.
    const size_t children = l->children().size();
    pressStart(l);
    EXPECT_EQ(l->child(LotteryLayer::kGuideHandTag), nullptr);
    EXPECT_EQ(l->child(LotteryLayer::kGuideTextTag), nullptr);
    // Four guide nodes go and one hand comes back, so the count settles at children - 4 + 1.
    ASSERT_GE(until([&] { return l->children().size() == children - 3; }, 12), 0);  // the hand at close
    // During the guide the start button stays disabled even after the spin, which leaves closing
    // as the next step.
    EXPECT_FALSE(startMenu(l)->enabled());
    pressClose(l);
    EXPECT_EQ(m_saveData.lotteryGuidePending, 0);

    // The second visit shows no hand, and this time the start button comes back after the spin.
    l = openLottery();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->child(LotteryLayer::kGuideHandTag), nullptr);
    pressStart(l);
    EXPECT_GE(until([&] { return startMenu(l)->enabled(); }, 12), 0);
}

}  // namespace
