// The shop's lists: which rows they show, what a row shows, and what its buttons buy.
#include <ostream>

#include "DefenseData.h"
#include "Dictionary.h"
#include "PropData.h"
#include "ShopFixture.h"
#include "WeaponData.h"

using namespace engine;
using namespace shoptags;
using shoptest::pictureOf;
using shoptest::shows;
using shoptest::ShopTest;

namespace {

// One price and the text the shop must show for it; the name goes into the test's name.
struct PriceCase {
    const char* name;
    int price;
    const char* shown;
};
// The test library prints a failing parameter through this operator; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const PriceCase& c) { return os << c.name; }

class PriceFormat : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceFormat, PutsACommaBeforeTheLastThreeDigitsFromOneThousand) {
    EXPECT_EQ(ShopTableView::formatPrice(GetParam().price), GetParam().shown);
}

// 999 and 1000 are the two sides of the border. 10005 splits into 10 and 5, and the 5 has to be
// padded to three digits or the text would read 10,5. The largest price has six digits, so one
// comma is enough throughout.
INSTANTIATE_TEST_SUITE_P(Shop, PriceFormat,
                         ::testing::Values(PriceCase{"Plain800", 800, "800"}, PriceCase{"Plain999", 999, "999"},
                                           PriceCase{"Exactly1000", 1000, "1,000"},
                                           PriceCase{"LeadingZeros10005", 10005, "10,005"},
                                           PriceCase{"Hundreds2500", 2500, "2,500"},
                                           PriceCase{"Big120000", 120000, "120,000"}),
                         [](const testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

// Row numbers and item numbers differ on the first two tabs: item 5 heads the guns and item 8 the
// items, which pushes item 0 down to row 1. The other two lists start in item order. Tests further
// down rely on this when they scroll to row 2 for weapon 1 or to row 3 for weapon 2.
TEST_F(ShopTest, TheMachineGunAndTheBigBombLeadTheirLists) {
    openShop();
    const int firstItems[kTabs] = {5, 8, 0, 0};
    for (int tab = 0; tab < kTabs; ++tab) {
        SCOPED_TRACE(tab);
        ListCell* first = list(tab)->table()->cellShownFor(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->tag(), firstItems[tab]);
        ASSERT_NE(list(tab)->table()->cellShownFor(1), nullptr);
        EXPECT_EQ(list(tab)->table()->cellShownFor(1)->tag(), tab < 2 ? 0 : 1);
    }
    // The first visit: only the shotgun is owned, so its row has the owned frame and the
    // machine gun's row a padlock with its unlock price and no level hint.
    EXPECT_NE(stagetest::spriteShowing(list(0)->table()->cellShownFor(1), "Shop_WeaponIconBg1.png"), nullptr);
    ListCell* machinegun = list(0)->table()->cellShownFor(0);
    EXPECT_NE(stagetest::spriteShowing(machinegun, "Shop_WeaponIcons18.png"), nullptr);
    EXPECT_TRUE(shows(machinegun, "120,000"));
    EXPECT_FALSE(shows(machinegun, dicFormat("ShopLabels", 11, {1, 0}, "")));
    shot("shop-weapons.png");
}

TEST_F(ShopTest, ALockedRowAnnouncesTheLevelItIsMetOn) {
    openShop();
    openTab(2);
    // The fence is met on level 21: episode 2, stone 7.
    ListCell* fence = list(2)->table()->cellShownFor(2);
    // Row 2 is in view as soon as the tab opens, so its cell can be read without scrolling.
    ASSERT_NE(fence, nullptr);
    EXPECT_TRUE(shows(fence, dicFormat("ShopLabels", 11, {2, 7}, "")));
    EXPECT_TRUE(shows(fence, "10,000"));
    shot("shop-defences.png");
}

// Weapon 1 holds 400 of its 416 rounds: one pack fills it to 416, the next is refused.
TEST_F(ShopTest, APackFillsUpToTheMostRoundsAndTheNextIsRefused) {
    // A mark of 150 counts as owned, so the row offers a pack. 1000 coins pay for more than two
    // packs at 150 each, so the second press can only be refused because the rounds are full.
    m_saveData.weaponStates[1] = {150, 1, 400};
    m_saveData.coins = 1000;
    openShop();
    showRow(0, 2);
    press(0, 1, kPackMenu);
    EXPECT_EQ(m_saveData.weaponStates[1].ammo, 416);
    EXPECT_EQ(m_saveData.coins, 1000 - weaponRow(1)[kAmmoPrice]);
    EXPECT_EQ(played(3), 1);
    expectOnDisk();
    ASSERT_EQ(host.events.size(), 1u);
    // Events number things from one, so weapon 1 appears as weapon2, and the text ends with the
    // coins spent.
    EXPECT_EQ(host.events[0], "buy_weapon2,1,150");

    // A refusal at the limit is heard as effect 4, but coins, rounds and the event list stay as
    // they were.
    press(0, 1, kPackMenu);
    EXPECT_EQ(m_saveData.weaponStates[1].ammo, 416);
    EXPECT_EQ(m_saveData.coins, 1000 - weaponRow(1)[kAmmoPrice]);
    EXPECT_EQ(played(4), 1);
    EXPECT_EQ(host.events.size(), 1u);
    MenuItem* pack = list(0)->buttonOf(1, kPackMenu);
    EXPECT_EQ(pictureOf(pack), "Shop_WeaponBg5.png");
    EXPECT_TRUE(shows(pack, dicText("ShopLabels", 9)));
    shot("shop-refusal.png");
}

TEST_F(ShopTest, AnItemUpgradeCostsItsLevelTimesThePriceUpToLevelTen) {
    // At level 3 the upgrade costs 3 times 2000, so 6000 of the 7000 coins go and 1000 remain.
    m_saveData.propStates[0] = {1500, 3, 2};
    m_saveData.coins = 7000;
    openShop();
    openTab(1);
    showRow(1, 1);
    MenuItem* upgrade = list(1)->buttonOf(0, kUpgradeMenu);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(shows(upgrade, "6,000"));
    press(1, 0, kUpgradeMenu);
    EXPECT_EQ(m_saveData.propStates[0].level, 4);
    EXPECT_EQ(m_saveData.coins, 1000);
    expectOnDisk();
    EXPECT_EQ(host.events.back(), "update_prop1,1,6000");

    // The level is written straight into the record, so the row on screen has to be reloaded to
    // show it. A million coins make sure that the level, not the price, stops the upgrade.
    m_saveData.propStates[0].level = 10;
    m_saveData.coins = 1000000;
    list(1)->reloadTableView();
    // The reload builds new cells, so the button is looked up again; the earlier pointer belongs
    // to a row that was replaced.
    upgrade = list(1)->buttonOf(0, kUpgradeMenu);
    EXPECT_EQ(pictureOf(upgrade), "Shop_WeaponBg5.png");
    EXPECT_TRUE(shows(upgrade, dicText("ShopLabels", 8)));
    press(1, 0, kUpgradeMenu);
    EXPECT_EQ(m_saveData.propStates[0].level, 10);
    EXPECT_EQ(m_saveData.coins, 1000000);
    EXPECT_EQ(played(4), 1);
}

TEST_F(ShopTest, UnlockingTheRifleGivesLevelOneAndAClipOnTopOfTheRoundsHeld) {
    // The 5 rounds held and a clip of 30 must add up to 35.
    m_saveData.weaponStates[2].ammo = 5;
    m_saveData.coins = 50000;
    openShop();
    showRow(0, 3);
    press(0, 2, kUnlockMenu);
    const SaveRecord::WeaponState& rifle = m_saveData.weaponStates[2];
    EXPECT_TRUE(SaveRecord::isWeaponOwned(rifle.ownMark));
    // The test accepts a range of marks instead of one fixed number: the mark has to read as owned
    // and may not exceed 199.
    EXPECT_LE(rifle.ownMark, 199);
    EXPECT_EQ(rifle.level, 1);
    EXPECT_EQ(rifle.ammo, 35);
    EXPECT_EQ(m_saveData.coins, 10000);
    expectOnDisk();
    EXPECT_EQ(host.events.back(), "unlock_weapon3,1,40000");
    // The row now offers rounds and an upgrade.
    EXPECT_NE(list(0)->buttonOf(2, kUpgradeMenu), nullptr);
    EXPECT_EQ(list(0)->buttonOf(2, kUnlockMenu), nullptr);
}

// Both row and item are needed: the row says how far to scroll, the item finds the button. The
// price is the exact cost, from which the test takes one coin away.
struct ShortCase {
    const char* name;
    int tab, row, item, menu;
    int price;
};
std::ostream& operator<<(std::ostream& os, const ShortCase& c) { return os << c.name; }
// ShopTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class ShortOfCoins : public ShopTest, public ::testing::WithParamInterface<ShortCase> {};

// Coins one short of the price: nothing happens, not even the refusal sound.
TEST_P(ShortOfCoins, ChangesNothing) {
    const ShortCase& c = GetParam();
    // The pressed button must exist and have room to act. Ten rounds leave space for a pack and
    // level 2 is below the top, so the missing coin is the only thing that stops the press.
    m_saveData.weaponStates[1] = {150, 2, 10};
    m_saveData.defenseStates[0] = {5, 1};
    m_saveData.coins = c.price - 1;
    // Copied before the shop opens, so opening it, changing the tab and scrolling must leave the
    // save untouched too.
    const SaveRecord before = m_saveData;
    openShop();
    // The shop opens on tab 0, so that list needs no tap.
    if (c.tab != 0) openTab(c.tab);
    showRow(c.tab, c.row);
    press(c.tab, c.item, c.menu);
    EXPECT_EQ(std::memcmp(&m_saveData, &before, sizeof before), 0);
    EXPECT_EQ(played(3) + played(4), 0);
    EXPECT_TRUE(host.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Shop, ShortOfCoins,
                         ::testing::Values(ShortCase{"Pack", 0, 2, 1, kPackMenu, 150},
                                           ShortCase{"Upgrade", 0, 2, 1, kUpgradeMenu, 1000},
                                           ShortCase{"Unlock", 0, 3, 2, kUnlockMenu, 40000},
                                           ShortCase{"DefenceUpgrade", 2, 0, 0, kUpgradeMenu, 3000},
                                           ShortCase{"Bundle", 3, 0, 0, kIconMenu, 10000}),
                         [](const testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheGunBundleGrantsOnlyTheGunsNotOwned) {
    m_saveData.weaponStates[1] = {150, 4, 300};
    m_saveData.weaponStates[3] = {160, 2, 77};
    // Gun 2 is not owned but holds 9 rounds. The bundle sets its rounds to exactly one clip of 30,
    // whereas a single unlock would add the clip and give 39.
    m_saveData.weaponStates[2].ammo = 9;
    m_saveData.coins = 400000;
    const SaveRecord before = m_saveData;
    openShop();
    openTab(3);
    showRow(3, 1);
    press(3, 1, kPanelMenu);
    // The full price is taken although three of the six guns were owned before.
    EXPECT_EQ(m_saveData.coins, 0);
    EXPECT_TRUE(SaveRecord::isBundleBought(m_saveData.bundleMarks[1]));
    for (int w : {0, 1, 3}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(std::memcmp(&m_saveData.weaponStates[w], &before.weaponStates[w], sizeof before.weaponStates[w]), 0);
    }
    for (int w : {2, 4, 5}) {
        SCOPED_TRACE(w);
        EXPECT_TRUE(SaveRecord::isWeaponOwned(m_saveData.weaponStates[w].ownMark));
        EXPECT_EQ(m_saveData.weaponStates[w].level, 1);
        EXPECT_EQ(m_saveData.weaponStates[w].ammo, weaponRow(w)[kClipSize]);
    }
    expectOnDisk();
    EXPECT_EQ(host.events.back(), "buy_shopGift2,1,400000");
    EXPECT_TRUE(shows(list(3)->table()->cellShownFor(1), dicText("ShopLabels", 10)));
    // The guns list shows the new guns at once.
    EXPECT_NE(list(0)->buttonOf(5, kUpgradeMenu), nullptr);
    shot("shop-bundle-bought.png");

    // A bought bundle stays touchable and does nothing.
    m_saveData.coins = 400000;
    // The coins are refilled before this press because a press without enough coins changes
    // nothing either, and would hide a second sale.
    press(3, 1, kIconMenu);
    EXPECT_EQ(m_saveData.coins, 400000);
    EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(ShopTest, ARowIconOpensTheTipsOfItsThing) {
    openShop();
    // Gun 5 is on row 0 and so in view without scrolling. The tips picture is named after the item
    // number, not the row.
    press(0, 5, kIconMenu);
    Popups* tips = nullptr;
    for (const auto& c : shop()->children())
        if (auto* p = dynamic_cast<Popups*>(c.get())) tips = p;
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->popupKind, Popups::kTips);
    EXPECT_EQ(tips->tipsName, "Weapons5.png");
}

// A row that scrolls out and back in gets its cell back; a reload builds it anew.
TEST_F(ShopTest, ScrollingReusesRowsAndAReloadRebuildsThem) {
    openShop();
    ListView* table = list(0)->table();
    // The Ptr keeps the first cell alive through the reload. Otherwise its memory could be given
    // to the new cell, and the last comparison would find equal addresses for two different cells.
    Ptr<ListCell> first(table->cellShownFor(0));
    // The offset grows towards the last rows, so the largest one takes row 0 out of view and the
    // smallest brings it back.
    table->setContentOffset(table->maxOffset());
    EXPECT_EQ(table->cellShownFor(0), nullptr);
    table->setContentOffset(table->minOffset());
    EXPECT_EQ(table->cellShownFor(0), first.get());
    list(0)->reloadTableView();
    EXPECT_NE(table->cellShownFor(0), first.get());
}

}  // namespace
