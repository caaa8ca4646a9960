// The daily reward: the boxes of each day, the prizes, the cycle, and the title page's
// return gift leading to it.
#include <ostream>
#include <string>

#include "Clock.h"
#include "Dictionary.h"
#include "Login.h"
#include "Menu.h"
#include "Page.h"
#include "RewardsFixture.h"
#include "ShopPopups.h"
#include "WeaponData.h"

using namespace engine;
using namespace rewardstest;

namespace {

// Opens the daily reward panel over an empty scene, taps its boxes through the App's touch queue
// and compares the record in memory, the record on disk and the pictures on the panel. open() sets
// the day in the record and builds the panel for the same day, and tapBox() returns after the
// press has been handled, so results can be read at once. Prizes come from lrand48, so a test that
// needs a certain prize seeds it between open() and tapBox(). The last test reaches the panel from
// the title page instead.
class LoginTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        srand48(3);
        // open() adds the panel to the running scene, so there has to be one, even if it is empty.
        App::get().runScene(Scene::create());
    }
    // Returns null when Login refuses the day. Otherwise the scene owns the panel once the local
    // Ptr is gone, so the raw pointer is good only while the panel stays in the tree.
    Login* open(int day) {
        m_saveData.loginDay = day;
        Ptr<Login> l = Login::create(day);
        if (!l) return nullptr;
        top()->addChild(l, 1000);
        frames(15);  // the panel has swung in
        return l.get();
    }
    static Node* panel(Login* l) { return l->child(Login::kPanelTag); }
    // Each box sits in a menu of its own, which lets one be shut while the others stay open. The
    // static cast needs a tag that belongs to a box.
    static Menu* boxMenu(Login* l, int tag) { return static_cast<Menu*>(panel(l)->child(tag)); }
    static MenuItem* box(Login* l, int tag) { return boxMenu(l, tag)->items().at(0).get(); }
    void tapBox(Login* l, int tag) {
        MenuItem* b = box(l, tag);
        // Taken before the touch, so both events hit the same point even if the box moves once
        // pressed.
        const Vec2 at = b->toWorldSpace({b->width() / 2, b->height() / 2});
        App::get().queueTouch({TouchEvent::Began, 0, at});
        frames(1);
        App::get().queueTouch({TouchEvent::Ended, 0, at});
        frames(1);
    }
    // A seed whose next draw lrand48() % 7 + 1 is `kind`.
    static long seedForKind(int kind) {
        // The formula gives kinds 1 to 7; a draw of 10, for example, gives 10 % 7 + 1 = 4.
        return seedFor([kind](long r) { return r % 7 + 1 == kind; }, 1);
    }
};

// The box is the panel's tag and not its ordinal: tags 2 to 5 are the first to the fourth small
// box.
struct BoxCase {
    const char* name;
    int day, box;
};
// GoogleTest calls this to print a parameter, so failures show the case name.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class AnyBoxTest : public LoginTest, public testing::WithParamInterface<BoxCase> {};

// Whatever box is opened on days 1 to 4, the cycle moves on one day, and the day and the
// prize are in the file at once, before the prize has even flown.
TEST_P(AnyBoxTest, OpeningABoxAdvancesTheDayAndCreditsThePrizeInOneSave) {
    const BoxCase& c = GetParam();
    Login* l = open(c.day);
    ASSERT_NE(l, nullptr);
    // Copied after open(), which writes the day itself, so only the tap can account for a
    // difference.
    const SaveRecord before = m_saveData;
    tapBox(l, c.box);
    ASSERT_TRUE(l->opened);
    EXPECT_EQ(m_saveData.loginDay, c.day + 1);
    SaveRecord expected = before;
    // Crediting the panel's own prize to the copy lets the test accept whatever prize was drawn. A
    // prize credited twice or not saved would make the file differ from the copy.
    Login::credit(expected, l->prize);
    const SaveRecord onDisk = savedRecord();
    EXPECT_EQ(onDisk.loginDay, c.day + 1);
    EXPECT_EQ(onDisk.coins, expected.coins);
    EXPECT_EQ(onDisk.propStates[0].count, expected.propStates[0].count);
    EXPECT_EQ(onDisk.battery, expected.battery);
    // The cycle's start time stays as it was on days 1 to 4; only the big box of day 5 renews it.
    EXPECT_EQ(onDisk.loginCycleTime, before.loginCycleTime);
    // No other box opens now.
    for (int tag = Login::kFirstSmallBox; tag <= Login::kBigBox; ++tag) EXPECT_FALSE(boxMenu(l, tag)->enabled());
    EXPECT_NE(gametest::spriteShowing(box(l, c.box), "DailyReward6.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Login, AnyBoxTest,
                         testing::Values(BoxCase{"Day1FirstBox", 1, 2}, BoxCase{"Day2SecondBox", 2, 3},
                                         BoxCase{"Day3ThirdBox", 3, 4}, BoxCase{"Day4FourthBox", 4, 5},
                                         BoxCase{"Day4FirstBox", 4, 2}),
                         [](const testing::TestParamInfo<BoxCase>& i) { return std::string(i.param.name); });

TEST_F(LoginTest, DayFiveOpensOnlyTheBigBoxAndStartsANewCycle) {
    Login* l = open(5);
    ASSERT_NE(l, nullptr);
    for (int tag = Login::kFirstSmallBox; tag <= Login::kLastSmallBox; ++tag) {
        EXPECT_FALSE(boxMenu(l, tag)->enabled()) << tag;
        EXPECT_EQ(box(l, tag)->runningActions(), 0u) << tag;  // they do not pulse
    }
    EXPECT_TRUE(boxMenu(l, Login::kBigBox)->enabled());
    EXPECT_NE(gametest::spriteShowing(box(l, Login::kBigBox), "DailyReward3.png"), nullptr);
    shot("daily-day5.png");
    // Moves the clock on by an hour, so a cycle time left over from the start cannot pass for the
    // new one.
    Clock::jump(3600);
    tapBox(l, Login::kBigBox);
    // Day 5 wraps to 1 and does not go on to 6, a day for which no panel can be made.
    EXPECT_EQ(m_saveData.loginDay, 1);
    EXPECT_EQ(m_saveData.loginCycleTime, GameData::getTimeNow());
    EXPECT_EQ(savedRecord().loginCycleTime, m_saveData.loginCycleTime);
}

TEST_F(LoginTest, SmallBoxesPulseAndTheBigBoxIsShutOnOtherDays) {
    Login* l = open(2);
    ASSERT_NE(l, nullptr);
    for (int tag = Login::kFirstSmallBox; tag <= Login::kLastSmallBox; ++tag) {
        EXPECT_TRUE(boxMenu(l, tag)->enabled());
        EXPECT_GT(box(l, tag)->runningActions(), 0u);
    }
    EXPECT_FALSE(boxMenu(l, Login::kBigBox)->enabled());
    EXPECT_NE(gametest::spriteShowing(box(l, Login::kBigBox), "DailyReward4.png"), nullptr);
    shot("daily-day2.png");
    bool dayShown = false;
    // The assignment is also the return value: the walk stops at the first match, so later nodes
    // cannot overwrite the result.
    gametest::walk(panel(l), [&](Node* n) { return dayShown = n->dumpText() == dicText("Login", 2) + " 2/5"; });
    EXPECT_TRUE(dayShown);
}

TEST_F(LoginTest, AMagazineWithoutAnOwnedGunIsFourHundredCoins) {
    Login* l = open(5);
    ASSERT_NE(l, nullptr);
    const int coins = m_saveData.coins;
    const long seed = seedForKind(4);
    // A seed that is not positive means none was found, and the test would then run on an
    // arbitrary prize.
    ASSERT_GT(seed, 0);
    srand48(seed);
    tapBox(l, Login::kBigBox);
    // The draw gives kind 4, but without an owned gun the prize itself is turned into kind 1, so
    // the panel shows coins and not a magazine.
    EXPECT_EQ(l->prize.kind, 1);
    EXPECT_EQ(m_saveData.coins - coins, 400);
    EXPECT_NE(gametest::spriteShowing(panel(l), "CoinIcon.png"), nullptr);
}

TEST_F(LoginTest, AMagazineLoadsAnOwnedGun) {
    // The mark makes gun 2 owned before the draw, so kind 6 stays a magazine and adds exactly one
    // clip to the ammo.
    m_saveData.weaponStates[2].ownMark = 100;
    const int ammo = m_saveData.weaponStates[2].ammo;
    Login* l = open(5);
    ASSERT_NE(l, nullptr);
    srand48(seedForKind(6));
    tapBox(l, Login::kBigBox);
    EXPECT_EQ(l->prize.kind, 6);
    EXPECT_EQ(l->prize.gun, 2);
    EXPECT_EQ(m_saveData.weaponStates[2].ammo - ammo, weaponRow(2)[kClipSize]);
    EXPECT_NE(gametest::spriteShowing(panel(l), "Weapons2.png"), nullptr);
}

TEST_F(LoginTest, PrizeFliesUpThenThePanelSwingsAwayWithoutCreditingAgain) {
    Login* l = open(1);
    ASSERT_NE(l, nullptr);
    // Keeps the panel alive after it leaves the scene; without this the check for a null parent
    // would read a destroyed object.
    Ptr<Login> keep(l);
    tapBox(l, Login::kFirstSmallBox);
    // Taken after the tap has credited the prize, so a second credit during the flight or the
    // swing would show as a difference.
    const SaveRecord after = m_saveData;
    seconds(1.0f);
    shot("daily-prize-flying.png");
    seconds(2.1f);
    // About 3.1 s after the tap the panel is still in place; only then may it leave.
    EXPECT_NE(l->parent(), nullptr);
    ASSERT_GE(until([&] { return l->parent() == nullptr; }, 2), 0);
    EXPECT_EQ(m_saveData.coins, after.coins);
    EXPECT_EQ(m_saveData.propStates[0].count, after.propStates[0].count);
    EXPECT_EQ(m_saveData.battery, after.battery);
    EXPECT_EQ(m_saveData.loginDay, 2);
}

TEST_F(LoginTest, NoPanelForADayOutsideTheCycle) {
    // These are the nearest values on each side of the five-day cycle.
    EXPECT_EQ(Login::create(0), nullptr);
    EXPECT_EQ(Login::create(6), nullptr);
}

// After an absence the title page hands out the return gift; claiming it opens the daily
// reward of the day the cycle has reached, also across the year end.
TEST_F(LoginTest, ReturnGiftLeadsToTheDailyRewardAcrossTheYearEnd) {
    Clock::setFixed(datatest::localTime(2027, 1, 1, 10, 0, 0));
    GameData::create();
    // The cycle started four days and one hour before the set clock and the gift time lies 25
    // hours back. Both fall in the old year, so a plain comparison of days within a year would go
    // wrong.
    m_saveData.loginCycleTime = GameData::packedTime(datatest::localTime(2026, 12, 28, 9, 0, 0));
    m_saveData.loginDay = 4;
    m_saveData.returnGiftTime = GameData::packedTime(datatest::localTime(2026, 12, 31, 9, 0, 0));
    App::get().reset();
    App::get().runScene(Page::scene());
    frames(40);
    Page* page = Page::current();
    ASSERT_NE(page, nullptr);
    Node* claim = nullptr;
    gametest::walk(page, [&](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        // The button is recognised by the picture inside it, and the walk ends at the first one
        // found.
        if (item && gametest::spriteShowing(item, "getGift.png")) claim = item;
        return claim != nullptr;
    });
    ASSERT_NE(claim, nullptr);
    const Vec2 at = claim->toWorldSpace({claim->width() / 2, claim->height() / 2});
    App::get().queueTouch({TouchEvent::Began, 0, at});
    frames(1);
    App::get().queueTouch({TouchEvent::Ended, 0, at});
    Login* reward = nullptr;
    ASSERT_GE(until([&] {
                  // The title page adds the reward to itself some frames after the claim, so its
                  // direct children are searched until it appears. A negative result means it
                  // never did.
                  for (const auto& c : page->children())
                      if (auto* l = dynamic_cast<Login*>(c.get())) reward = l;
                  return reward != nullptr;
              }, 2), 0);
    EXPECT_EQ(reward->day, 4);
    EXPECT_EQ(reward->z(), 1000);
    frames(15);
    tapBox(reward, Login::kLastSmallBox);
    EXPECT_EQ(savedRecord().loginDay, 5);
}

}  // namespace
