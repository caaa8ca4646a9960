// The battery popup: its countdown, its warning at zero, its cells and when it closes; and
// the tips popup of a gun, an item or a defence.
#include <ostream>

#include "Dictionary.h"
#include "Label.h"
#include "ProgressBar.h"
#include "StageFixture.h"

using namespace engine;
using stagetest::spritesOn;
using stagetest::StageTest;
using stagetest::spriteShowing;
using stagetest::walk;

namespace {

// One row of the countdown table: elapsed is the number of seconds already waited, minutes and
// seconds are what must still be shown, and over tells whether the wait has ended.
struct CountdownCase {
    const char* name;
    int elapsed;
    int minutes, seconds;
    bool over;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const CountdownCase& c) { return os << c.name; }

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

// The count starts at 299 seconds, not 300: 0 elapsed gives 4:59, 61 leaves 238, which is 3:58,
// and 299 gives 0:0 with over set. Later values must stay at zero and over, since a clock that
// skips a second may never land on 299.
TEST_P(Countdown, ShowsTheTimeLeftAndEndsAtTheLastSecond) {
    const CountdownCase& c = GetParam();
    // The qualifier is needed because plain Countdown means the fixture class here.
    const Popups::Countdown d = Popups::countdownAt(c.elapsed);
    EXPECT_EQ(d.minutes, c.minutes);
    EXPECT_EQ(d.seconds, c.seconds);
    EXPECT_EQ(d.over, c.over);
}

// The lambda makes the case name the last part of the test name, so names must be unique and
// consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Popups, Countdown,
                         ::testing::Values(CountdownCase{"JustStarted", 0, 4, 59, false},
                                           CountdownCase{"After61", 61, 3, 58, false},
                                           CountdownCase{"OneSecondLeft", 298, 0, 1, false},
                                           CountdownCase{"LastSecond", 299, 0, 0, true},
                                           CountdownCase{"ASkippedSecond", 300, 0, 0, true},
                                           CountdownCase{"AnHourBoundary", 6450, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class BatteryPopupTest : public StageTest {
protected:
    // Opens the popup by a tap on the map, with the given energy and a charge that began `waited`
    // seconds ago. The result is null if no popup came up, so callers assert on it before use.
    Popups* openPopup(int battery, int waited) {
        m_saveData.battery = battery;
        m_saveData.batteryTime = now() - waited;
        openMap(5);
        // The map's own recharge ran; the popup is opened with the record as it is now.
        m_saveData.battery = battery;
        // The start time is taken from now() again, so that time spent opening the map does not
        // count towards the wait.
        m_saveData.batteryTime = now() - waited;
        tap({100, 590});
        return popup();
    }
    // Null when the board has no child with this tag, which is how the full battery is told from a
    // charging one.
    static Label* countdown(Popups* p) { return dynamic_cast<Label*>(p->board()->child(Popups::kCountdownTag)); }
};

// A wait of 61 seconds leaves 299 - 61 = 238, shown as "3 : 58" without padding zeros.
TEST_F(BatteryPopupTest, WithNoEnergyItWarnsCountsDownAndClosesItselfAtTheEnd) {
    Popups* p = openPopup(0, 61);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->opacity(), Popups::kVeilOpacity);
    EXPECT_EQ(p->board()->tag(), Popups::kInfoBoardTag);
    ASSERT_NE(countdown(p), nullptr);
    EXPECT_EQ(countdown(p)->text(), dicText("Battary", 1) + " 3 : 58");
    EXPECT_NE(spriteShowing(p->board(), "LowPowewr.png"), nullptr);
    EXPECT_FALSE(p->tapOutsideCloses);
    EXPECT_TRUE(spritesOn(p->board(), "Shop_EnergyBar1.png").empty());
    // The board needs this time to reach its resting place and full scale; the checks below hold
    // for the end of the opening move.
    seconds(0.6f);
    EXPECT_EQ(p->board()->position(), Vec2(465, 320));
    EXPECT_FLOAT_EQ(p->board()->scale(), 1);
    shot("battery_popup_empty.png");

    tap({900, 100});  // outside the board, but no energy: it stays
    seconds(0.6f);
    ASSERT_EQ(popup(), p);
    // The clock runs on to the last second: the popup shrinks back to the counter and goes.
    Clock::jump(299 - BatteryCells::waited(now()));
    // More than a whole second passes, so the text has been refreshed, yet the label must still
    // exist to show the final zero. The next wait covers the closing.
    seconds(1.1f);
    EXPECT_EQ(countdown(p)->text(), dicText("Battary", 1) + " 0 : 0");
    seconds(0.6f);
    EXPECT_EQ(popup(), nullptr);
}

// A wait of 120 seconds leaves 179, shown as "2 : 59", and fills 120 / 300 = 40 percent of the
// cell being charged.
TEST_F(BatteryPopupTest, WithEnergyLeftATouchOutsideTheBoardClosesItAndOneInsideDoesNot) {
    Popups* p = openPopup(3, 120);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->tapOutsideCloses);
    EXPECT_NE(spriteShowing(p->board(), "Power.png"), nullptr);
    EXPECT_EQ(countdown(p)->text(), dicText("Battary", 1) + " 2 : 59");
    EXPECT_EQ(spritesOn(p->board(), "Shop_EnergyBar1.png").size(), 3u);
    auto* partial = dynamic_cast<ProgressBar*>(p->board()->child(Popups::kPartialCellTag));
    ASSERT_NE(partial, nullptr);
    // Cells are 32 points apart from x = 180. Three full ones take places 0 to 2, so the partial
    // cell stands at place 3, x = 276.
    EXPECT_EQ(partial->position(), Vec2(180 + 32 * 3, 75));
    EXPECT_FLOAT_EQ(partial->percentage(), 40);
    EXPECT_EQ(dynamic_cast<Label*>(p->board()->child(Popups::kBatteryLabelTag))->text(), "x3");
    seconds(0.6f);
    shot("battery_popup_three.png");
    tap({465, 320});
    seconds(0.6f);
    ASSERT_EQ(popup(), p);
    tap({900, 600});
    seconds(0.6f);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(BatteryPopupTest, FullItSaysSoWithoutACountdownAndItsCloseButtonCloses) {
    Popups* p = openPopup(6, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(countdown(p), nullptr);
    EXPECT_EQ(p->board()->child(Popups::kPartialCellTag), nullptr);
    EXPECT_EQ(spritesOn(p->board(), "Shop_EnergyBar1.png").size(), 6u);
    bool warned = false;
    // The callback returns the value it stores, so the walk has to end at the first match; a later
    // node would overwrite the answer.
    walk(p->board(), [&](Node* n) { return warned = n->dumpText() == dicText("Battary", 2); });
    EXPECT_TRUE(warned);
    seconds(0.6f);
    Sprite* close = spriteShowing(p->board(), "BuyCoins_Icons6.png");
    ASSERT_NE(close, nullptr);
    tapNode(close);
    seconds(0.6f);
    EXPECT_EQ(popup(), nullptr);
}

// tipsName is both the item's own picture and the name from which the popup derives the larger
// picture and the text; texts and entry say which dictionary line is expected.
struct TipsCase {
    const char* name;
    const char* tipsName;
    const char* picture;  // "" for none
    const char* texts;
    int entry;
};

std::ostream& operator<<(std::ostream& os, const TipsCase& c) { return os << c.name; }

// StageTest already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class Tips : public StageTest, public ::testing::WithParamInterface<TipsCase> {};

TEST_P(Tips, ShowTheItemItsPictureAndItsWrappedDescription) {
    const TipsCase& c = GetParam();
    openMap(3);
    Ptr<Popups> p = Popups::create(Popups::kFromShop, Popups::kTips, {200, 200});
    // The name is handed over before showPopup, so it is known when the popup is shown.
    p->setTipsName(c.tipsName);
    stage()->addChild(p, 100);
    p->showPopup();
    seconds(0.6f);
    Sprite* board = p->board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->position(), Vec2(465, 320));
    ASSERT_NE(spriteShowing(board, c.tipsName), nullptr);
    EXPECT_EQ(spriteShowing(board, c.tipsName)->position(), Vec2(100, 280));
    std::vector<Label*> texts;
    // Looks at direct children of the board only; a label nested deeper would not be counted.
    for (const auto& ch : board->children())
        if (auto* l = dynamic_cast<Label*>(ch.get())) texts.push_back(l);
    // A case without a picture expects no description either, just the item itself, so the
    // remaining checks do not apply.
    if (*c.picture == 0) {
        EXPECT_TRUE(texts.empty());
        return;
    }
    ASSERT_NE(spriteShowing(board, c.picture), nullptr);
    EXPECT_EQ(spriteShowing(board, c.picture)->position(), Vec2(370, 260));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), GameData::myWrap(dicText(c.texts, c.entry), 30));
    EXPECT_EQ(texts[0]->position(), Vec2(290, 92));
    shot(std::string("tips_") + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Popups, Tips,
                         ::testing::Values(TipsCase{"Weapon", "Weapons3.png", "W3.png", "WeaponsTips", 3},
                                           TipsCase{"Item", "Props8.png", "P8.png", "PropsTips", 8},
                                           TipsCase{"Defence", "Defense2.png", "D2.png", "DefenseTips", 2},
                                           TipsCase{"UnknownCategory", "Shop_Images5.png", "", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
