// The pre-battle selection: the weapon and item boards, their stamps, the level-2 hand, and
// what the battle button writes and spends.
#include <ostream>

#include "Game.h"
#include "MenuItem.h"
#include "StageFixture.h"

using namespace engine;
using stagetest::StageTest;
using stagetest::spriteShowing;
using stagetest::walk;

namespace {

// The tests fill the global save record first, then open the selection through the real map
// button, tap choices and read the stamps by their tags. The go button is pressed twice on the way
// to a battle: the first press swaps the weapon board for the item board, the second writes the
// choice and starts the level. Results are read from the popup, the running Game or the record
// loaded back from storage.
class SelectionTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The lottery has been seen: no pointer covers the map of level 3.
        m_saveData.lotteryGuidePending = 0;
        // Guns 1..5 and items 0..7 owned, with stock to show.
        for (int w = 1; w <= 5; ++w) m_saveData.weaponStates[w] = {150, 1, 10 * w};
        for (int p = 0; p < 8; ++p) m_saveData.propStates[p] = {1500, 1, p + 1};
    }
    // Opens the selection of `level` from its button on the map and waits for the board.
    Popups* openSelection(int level, int reached) {
        Stage* map = openMap(reached);
        tapNode(map->levelButton(level));
        seconds(0.3f);
        return popup();
    }
    // The choice `index` on the board on show.
    static MenuItem* choice(Popups* p, int index) {
        // Each choice sits in a menu of its own, tagged base plus index, and the item inside
        // carries the plain index. A choice that is not offered has no menu, which gives null
        // here.
        Node* menu = p->board()->child(Popups::kChoiceMenuBase + index);
        return menu ? static_cast<MenuItem*>(menu->child(index)) : nullptr;
    }
    // A stamp carries the index of its choice as its tag, and the list runs from the oldest stamp
    // to the newest, so the result shows both what is chosen and in which order.
    static std::vector<int> tags(const std::vector<Ptr<Sprite>>& stamps) {
        std::vector<int> t;
        for (const auto& s : stamps) t.push_back(s->tag());
        return t;
    }
    void pressGo(Popups* p) {
        // The board is fetched anew on each call, so the same helper works on the weapon board and
        // on the item board that follows it. Menu and button share one tag.
        tapNode(p->board()->child(Popups::kGoTag)->child(Popups::kGoTag));
        seconds(0.3f);
    }
};

TEST_F(SelectionTest, TheWeaponBoardOffersGunsOneToFiveAndLocksTheOnesNotOwned) {
    m_saveData.weaponStates[3].ownMark = 99;  // one short of owned
    m_saveData.weaponEquip = 0;
    Popups* p = openSelection(1, 3);
    ASSERT_NE(p, nullptr);
    Sprite* board = p->board();
    EXPECT_EQ(board->pictureName(), "selectBg.png");
    EXPECT_EQ(board->tag(), Popups::kSelectionBoardTag);
    EXPECT_EQ(board->position(), Vec2(480, 320));
    for (int w = 1; w <= 5; ++w) {
        SCOPED_TRACE(w);
        MenuItem* item = choice(p, w);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x(), 128.0f * w - 56);
        EXPECT_EQ(item->runningActions() > 0, w != 3);  // owned ones pulse
    }
    EXPECT_EQ(p->board()->child(Popups::kChoiceMenuBase), nullptr);  // the shotgun is not offered
    tapNode(choice(p, 3));
    // A tap on a locked gun leaves no stamp and is answered only by the sound.
    EXPECT_TRUE(p->selectedWeapons.empty());
    EXPECT_EQ(effectsPlayed(4), 1);
}

TEST_F(SelectionTest, ThreeGunsInARowKeepTheLastTwoAndAStampedGunTakenAgainLosesItsStamp) {
    m_saveData.weaponEquip = 0;
    Popups* p = openSelection(1, 3);
    // There are two gun slots, so the third tap pushes out the oldest stamp, gun 1.
    for (int w : {1, 2, 3}) tapNode(choice(p, w));
    EXPECT_EQ(tags(p->selectedWeapons), (std::vector<int>{2, 3}));
    seconds(0.5f);
    shot("selection_weapons_stamped.png");
    tapNode(choice(p, 2));
    EXPECT_EQ(tags(p->selectedWeapons), (std::vector<int>{3}));
    const Sprite* stamp = p->selectedWeapons.front().get();
    EXPECT_EQ(stamp->position(), Vec2(choice(p, 3)->x(), 235 - 40));
    EXPECT_EQ(stamp->rotation(), -20);
}

TEST_F(SelectionTest, SavedEquipmentComesBackAsStamps) {
    // Each digit is an index plus one: 3 and 5 after the leading 1 give guns 2 and 4, and 6300
    // gives items 5 and 2 with two empty slots.
    m_saveData.weaponEquip = 135;
    m_saveData.propEquip = 6300;
    Popups* p = openSelection(4, 5);
    EXPECT_EQ(tags(p->selectedWeapons), (std::vector<int>{2, 4}));
    pressGo(p);
    EXPECT_EQ(tags(p->selectedProps), (std::vector<int>{5, 2}));
    EXPECT_EQ(p->board()->child(Popups::kChoiceMenuBase + 8), nullptr);  // the big bomb is not offered
    shot("selection_props_stamped.png");
}

TEST_F(SelectionTest, EquipmentThatIsNotOwnedComesBackWithoutAStamp) {
    m_saveData.weaponStates[4].ownMark = -1;
    m_saveData.weaponEquip = 135;
    Popups* p = openSelection(4, 5);
    EXPECT_EQ(tags(p->selectedWeapons), (std::vector<int>{2}));
}

TEST_F(SelectionTest, OnLevelTwoTheFirstTimeBothBoardsShowTheHandAndNoStamps) {
    // Both values would give stamps on another level, so the empty lists below show that the saved
    // equipment is passed over here.
    m_saveData.weaponEquip = 135;
    m_saveData.propEquip = 1200;
    Popups* p = openSelection(2, 2);
    ASSERT_NE(p->hand(), nullptr);
    EXPECT_EQ(p->hand()->position(), Vec2(380, 20));
    EXPECT_TRUE(p->selectedWeapons.empty());
    pressGo(p);
    ASSERT_NE(p->hand(), nullptr);
    EXPECT_EQ(p->hand()->position(), Vec2(155, 230));
    // On the item board the hand changes places every second, between an item and the spot it
    // pointed at on the weapon board.
    seconds(1);
    EXPECT_EQ(p->hand()->position(), Vec2(380, 20));
    seconds(1);
    EXPECT_EQ(p->hand()->position(), Vec2(155, 230));
    EXPECT_TRUE(p->selectedProps.empty());
}

TEST_F(SelectionTest, CloseLeavesWithoutSavingAnything) {
    m_saveData.weaponEquip = 135;
    m_saveData.battery = 4;
    Popups* p = openSelection(1, 3);
    tapNode(choice(p, 1));
    tapNode(spriteShowing(p->board(), "BuyCoins_Icons6.png"));
    seconds(0.4f);
    EXPECT_EQ(popup(), nullptr);
    // Reading the record back shows what was stored. Tapping gun 1 turned the stamps 2 and 4 into
    // 4 and 1, so a saved choice would read 152 here.
    GameData::read();
    EXPECT_EQ(m_saveData.weaponEquip, 135);
    EXPECT_EQ(m_saveData.battery, 4);
}

struct BattleCase {
    const char* name;
    std::vector<int> weapons;  // chosen in this order on a board that opens empty
    std::vector<int> props;
    int weaponEquip, propEquip;
    int battery, batteryAfter;
    bool stampRestarts;
};

// Lets gtest print the case by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const BattleCase& c) { return os << c.name; }

class SelectionBattle : public SelectionTest, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(SelectionBattle, TheBattleButtonWritesTheChoiceSpendsAUnitAndStartsTheLevel) {
    const BattleCase& c = GetParam();
    m_saveData.weaponEquip = 100;
    m_saveData.propEquip = 0;
    m_saveData.battery = c.battery;
    // The stamp is set 40 seconds back so that a restarted one can be told from one left alone.
    const int stamp = now() - 40;
    m_saveData.batteryTime = stamp;
    Popups* p = openSelection(3, 4);
    for (int w : c.weapons) tapNode(choice(p, w));
    pressGo(p);
    for (int i : c.props) tapNode(choice(p, i));
    pressGo(p);
    seconds(0.5f);
    ASSERT_NE(Game::current(), nullptr);
    EXPECT_EQ(Game::current()->level(), 3);
    GameData::read();
    EXPECT_EQ(m_saveData.weaponEquip, c.weaponEquip);
    EXPECT_EQ(m_saveData.propEquip, c.propEquip);
    EXPECT_EQ(m_saveData.battery, c.batteryAfter);
    // Only a battery still above five restarts its stamp at the battle's start.
    EXPECT_EQ(m_saveData.batteryTime == stamp, !c.stampRestarts);
    if (c.stampRestarts) {
        EXPECT_GT(m_saveData.batteryTime, stamp + 40);
    }
}

// Digits follow the order of the taps: guns 4 and 1 give 152, items 0, 7, 3 and 6 give 1847. Five
// items drop the first, leaving 1 to 4 as 2345. A battery going from 8 to 7 restarts its stamp,
// while one going from 6 to 5 does not.
INSTANTIATE_TEST_SUITE_P(
    Popups, SelectionBattle,
    ::testing::Values(BattleCase{"NothingChosen", {}, {}, 100, 0, 6, 5, false},
                      BattleCase{"PropsFiveThenTwo", {}, {5, 2}, 100, 6300, 6, 5, false},
                      BattleCase{"TwoGunsFourItems", {4, 1}, {0, 7, 3, 6}, 152, 1847, 3, 2, false},
                      BattleCase{"OneGunOfAFullerBattery", {5}, {}, 160, 0, 8, 7, true},
                      BattleCase{"FiveItemsKeepTheLastFour", {}, {0, 1, 2, 3, 4}, 100, 2345, 6, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, TheNewYearSelectionStartsTheNewYearBattle) {
    Stage* map = openMap(5);
    // The New Year battle has its own map button rather than a level button, so openSelection
    // cannot be used. Its level number is -1.
    tapNode(map->child(230)->child(230));
    seconds(0.3f);
    Popups* p = popup();
    ASSERT_NE(p, nullptr);
    pressGo(p);
    pressGo(p);
    seconds(0.5f);
    ASSERT_NE(Game::current(), nullptr);
    EXPECT_EQ(Game::current()->level(), -1);
}

}  // namespace
