// The shop scene: its tabs, the attention effects and when they run, the battery and the
// ways out.
#include <ostream>

#include "Page.h"
#include "SceneMessage.h"
#include "ShopFixture.h"

using namespace engine;
using namespace shoptags;
using shoptest::ShopTest;

namespace {

TEST_F(ShopTest, ATabShowsItsListAndMovesTheSelectedFrame) {
    openShop();
    const char* const shots[kTabs] = {"shop-tab-weapons.png", "shop-tab-items.png", "shop-tab-defences.png",
                                      "shop-tab-bundles.png"};
    for (int tab : {1, 2, 3, 0}) {
        SCOPED_TRACE(tab);
        openTab(tab);
        EXPECT_EQ(shop()->currentTab, tab);
        for (int other = 0; other < kTabs; ++other) {
            EXPECT_EQ(list(other)->visible(), other == tab);
            auto* frame = static_cast<Sprite*>(shop()->child(kFirstTabFrame + other));
            EXPECT_EQ(frame->pictureName(), other == tab ? "shopTabSelected.png" : "Shop_Images7.png");
        }
        shot(shots[tab]);
    }
}

// Within 2.5 s a usable button of the guns list flashes; touching a tab takes it away, and
// no flash starts while a finger is down.
TEST_F(ShopTest, TouchesRemoveTheEffectsAndHoldThemOff) {
    m_saveData.weaponStates[0].ammo = 6;
    openShop();
    EXPECT_GE(until([&] { return !list(0)->effects().empty(); }, 2.6f), 0);
    openTab(0);
    EXPECT_TRUE(list(0)->effects().empty());
    down({480, 300});
    seconds(6);
    EXPECT_TRUE(list(0)->effects().empty());
    EXPECT_FALSE(shop()->child(kLowerArrow)->visible());
    up({480, 300});
    EXPECT_GE(until([&] { return !list(0)->effects().empty(); }, 2.6f), 0);
}

struct QuietCase {
    const char* name;
    int tab;
    bool ownEverything;
};
std::ostream& operator<<(std::ostream& os, const QuietCase& c) { return os << c.name; }
class QuietTimers : public ShopTest, public ::testing::WithParamInterface<QuietCase> {};

// With no shown row that qualifies, both timers pass without effect: nothing owned to flash
// (the defences on a first visit, the bundles), nothing locked to shake (every gun owned).
TEST_P(QuietTimers, DoNothingWithoutAQualifyingRow) {
    const QuietCase& c = GetParam();
    if (c.ownEverything)
        for (auto& w : m_saveData.weaponStates) w = {150, 10, 100000};
    openShop();
    if (c.tab != 0) openTab(c.tab);
    seconds(8);
    EXPECT_TRUE(list(c.tab)->effects().empty());
    for (const Ptr<ListCell>& cell : list(c.tab)->table()->shownCells())
        if (Node* unlock = cell->child(kUnlockMenu)) {
            EXPECT_FLOAT_EQ(unlock->child(cell->tag())->rotation(), 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Shop, QuietTimers,
                         ::testing::Values(QuietCase{"DefencesNoneOwned", 2, false}, QuietCase{"Bundles", 3, false},
                                           QuietCase{"GunsAllOwnedAndFull", 0, true}),
                         [](const testing::TestParamInfo<QuietCase>& info) { return std::string(info.param.name); });

TEST_F(ShopTest, TheUpperHintOfTheBundlesGoesAtTheirFirstRows) {
    openShop();
    openTab(3);
    EXPECT_FALSE(shop()->child(kUpperArrow)->visible());
    EXPECT_TRUE(shop()->child(kLowerArrow)->visible());
    drag({480, 100}, {480, 300});
    EXPECT_GE(list(3)->contentOffset(), -20);
    EXPECT_TRUE(shop()->child(kUpperArrow)->visible());
    EXPECT_FALSE(shop()->child(kLowerArrow)->visible());
    list(3)->setContentOffset(-185);
    tap({480, 600});
    EXPECT_FALSE(shop()->child(kUpperArrow)->visible());
}

TEST_F(ShopTest, TheBatteryOpensItsPopupAndTheWaysOutLeadToTheMapAndTitlePage) {
    openShop();
    tap({200, 560});
    bool battery = false;
    for (const auto& c : shop()->children())
        if (auto* p = dynamic_cast<Popups*>(c.get())) battery = p->popupKind == Popups::kBattery;
    EXPECT_TRUE(battery);

    openShop();
    tapNode(shop()->nextButton());
    frames(1);
    EXPECT_STREQ(top()->children().front()->className(), "Stage");

    openShop();
    App::get().queueKey({kKeyBack, true});
    frames(3);
    EXPECT_NE(Page::current(), nullptr);
    EXPECT_STREQ(top()->children().front()->className(), "Page");
}

// The first win's marker with the first gun already at level 10: no guide, but the back key
// stays blocked until a scene message arrives.
TEST_F(ShopTest, TheFirstWinMarkerAtTopLevelBlocksTheBackKeyUntilAMessage) {
    m_saveData.weaponStates[0].level = 10;
    sceneMessageDetail = kFirstWinDetail;
    openShop();
    seconds(0.5f);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(sceneMessageDetail, 0);
    EXPECT_EQ(shop()->backBlocked, 100);
    App::get().queueKey({kKeyBack, true});
    frames(3);
    ASSERT_NE(shop(), nullptr);
    sceneMessage = kResumeMessage;
    frames(2);
    EXPECT_EQ(sceneMessage, kNoMessage);
    EXPECT_EQ(shop()->backBlocked, 0);
    App::get().queueKey({kKeyBack, true});
    frames(3);
    EXPECT_STREQ(top()->children().front()->className(), "Page");
}

}  // namespace
