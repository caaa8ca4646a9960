// The guide of the first shop visit after the first win of level 1.
#include "SceneMessage.h"
#include "ShopFixture.h"
#include "StageTags.h"

using namespace engine;
using namespace shoptags;
using shoptest::ShopTest;

namespace {

class ShopGuide : public ShopTest {
protected:
    // Arrives as the first win's board sends the player, and waits for the first step.
    void arrive(int coins) {
        m_saveData.coins = coins;
        sceneMessageDetail = kFirstWinDetail;
        openShop();
        startOffset = list(0)->table()->minOffset();
        seconds(0.1f);
    }
    float startOffset = 0;
};

TEST_F(ShopGuide, UpgradesTheFirstGunThenShowsTheItemsTabThenPointsAtNext) {
    arrive(450);
    EXPECT_EQ(sceneMessageDetail, 0);
    EXPECT_EQ(shop()->backBlocked, 100);
    EXPECT_FLOAT_EQ(list(0)->contentOffset(), startOffset + kRowHeight);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->shopPopupKind, ShopPopups::kGuideUpgrade);
    // The copy lies over the real upgrade button of the first gun.
    Rect real = list(0)->buttonOf(0, kUpgradeMenu)->worldBox();
    EXPECT_NEAR(real.midX(), 707, 1);
    EXPECT_NEAR(real.midY(), 304, 1);
    shot("shop-guide-1.png");

    tap({600, 300});
    EXPECT_EQ(m_saveData.coins, 150);
    EXPECT_EQ(m_saveData.weaponStates[0].level, 2);
    EXPECT_EQ(played(3), 1);
    expectOnDisk();
    frames(2);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->shopPopupKind, ShopPopups::kGuideItemsTab);
    shot("shop-guide-2.png");
    // Touches beside the tab do nothing.
    tap({600, 300});
    EXPECT_EQ(guide()->shopPopupKind, ShopPopups::kGuideItemsTab);

    tap({387, 470});
    EXPECT_EQ(shop()->currentTab, 1);
    EXPECT_TRUE(list(1)->visible());
    EXPECT_EQ(shop()->backBlocked, 0);
    seconds(0.15f);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->shopPopupKind, ShopPopups::kGuideNext);
    const Rect next = shop()->nextButton()->worldBox();
    EXPECT_NEAR(guide()->targetRect.midX(), next.midX(), 0.5f);
    EXPECT_NEAR(guide()->targetRect.midY(), next.midY(), 0.5f);
    EXPECT_NEAR(guide()->targetRect.size.width, next.size.width, 0.5f);
    shot("shop-guide-3.png");

    tap({next.midX(), next.midY()});
    frames(1);
    EXPECT_STREQ(top()->children().front()->className(), "Stage");
}

// Short of the 300 coins the guide refuses the upgrade and goes on.
TEST_F(ShopGuide, ShortOfCoinsRefusesTheUpgradeAndGoesOn) {
    arrive(250);
    tap({600, 300});
    EXPECT_EQ(m_saveData.coins, 250);
    EXPECT_EQ(m_saveData.weaponStates[0].level, 1);
    EXPECT_EQ(played(4), 1);
    EXPECT_EQ(played(3), 0);
    frames(2);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->shopPopupKind, ShopPopups::kGuideItemsTab);
}

}  // namespace
