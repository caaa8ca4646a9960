// Gift boxes: when a token drops one, the reward popups and their claim buttons, and the
// unlock-gift overlay with what it grants and how the battle hears of it.
#include <cmath>
#include <numeric>

#include "BattleTags.h"
#include "DropsFixture.h"
#include "GunIds.h"
#include "House.h"
#include "OverlayCodes.h"
#include "PauseLayer.h"
#include "SceneMessage.h"
#include "WeaponData.h"

using namespace engine;
using dropstest::buttonShowing;
using dropstest::childrenShowing;

namespace {

// All the boxes in these tests are dropped here, which is also well away from the point (480, 320)
// where a reward popup comes to rest.
const Vec2 kDeath{620, 160};
// Up, down to the ground, two hops and a short rest: the box opens 1.6 s after the death.
constexpr float kBoxOpens = 1.6f;

// The lookups see only direct children of the battle node. The reward popups live there, while the
// unlock-gift overlay is a scene of its own on top, so its tests go through top() instead.
class GiftsTest : public dropstest::DropsTest {
protected:
    // Null means no box or more than one, so a case that expects a box also fails on a duplicate.
    Sprite* giftBox(Game* g) {
        std::vector<Sprite*> boxes = childrenShowing(g, "Gift.png");
        return boxes.size() == 1 ? boxes[0] : nullptr;
    }
    Sprite* popup(Game* g) {
        std::vector<Sprite*> popups = childrenShowing(g, "giftBg.png");
        return popups.size() == 1 ? popups[0] : nullptr;
    }
    // Writes the house's health only and leaves the health bar alone, so a test that reads the bar
    // must scale it itself. A failed assertion here returns from this helper, not from the calling
    // test.
    void setHealth(Game* g, float fraction) {
        House* house = g->mainHouse();
        ASSERT_NE(house, nullptr);
        house->health = house->maxHealth * fraction;
    }
};

// A box drops only when its gift would be of use.
TEST_F(GiftsTest, BoxDropsOnlyWhenTheGiftIsOfUse) {
    // setUp gets the running battle, because some cases need its house or the gun in hand.
    struct Case {
        const char* name;
        const char* token;
        std::function<void(Game*)> setUp;
        bool drops;
    };
    // Returns a setup to run later. The numbers are captured by copy, since the parameters are
    // gone by the time the returned function is called.
    auto carryRifle = [](int ammo, int inHand) {
        return [ammo, inHand](Game* g) {
            m_saveData.weaponEquip = 130;
            m_saveData.weaponStates[2].ammo = ammo;
            g->takeGun(inHand);
        };
    };
    // a and b are the counts of the first two items; equip decides whether they are carried at
    // all, which is why the "no items" case passes 0 with the counts at 5.
    auto carryProps = [](int equip, int a, int b) {
        return [equip, a, b](Game*) {
            m_saveData.propEquip = equip;
            m_saveData.propStates[0].count = a;
            m_saveData.propStates[1].count = b;
        };
    };
    // Read from the weapon table so that the "rifle full" case stays on the limit if the table
    // changes. Index 2 is the rifle both here and in weaponStates.
    const int rifleMax = weapons[2][kMaxAmmo];
    // The cases come in pairs on either side of a limit: an item counts as unlocked from mark 1000
    // (999 still drops), a gun from 100, a wall from 1. For the item gift one full stack is enough
    // to stop the box: 5 and 19 drop, 5 and 20 do not.
    const Case cases[] = {
        {"grenade locked", "d13", [](Game*) { m_saveData.propStates[0].ownMark = 999; }, true},
        {"grenade unlocked", "d13", [](Game*) { m_saveData.propStates[0].ownMark = 1000; }, false},
        {"gun locked", "d12", [](Game*) { m_saveData.weaponStates[1].ownMark = 99; }, true},
        {"gun owned", "d12", [](Game*) { m_saveData.weaponStates[1].ownMark = 100; }, false},
        {"wall not owned", "d15", [](Game*) { m_saveData.defenseStates[0].ownMark = 0; }, true},
        {"wall owned", "d15", [](Game*) { m_saveData.defenseStates[0].ownMark = 1; }, false},
        {"big bomb locked", "d28", [](Game*) {}, true},
        {"repair at full health", "a11", [](Game*) {}, false},
        {"repair at 90 %", "a11", [this](Game* g) { setHealth(g, 0.9f); }, true},
        {"ammo, rifle in hand", "a09", carryRifle(0, kRifleId), true},
        {"ammo, shotgun in hand", "a09", carryRifle(0, kShotgunId), false},
        {"ammo, rifle full", "a09", carryRifle(rifleMax, kRifleId), false},
        {"ammo, no extra gun", "a09", [](Game* g) { m_saveData.weaponEquip = 100; g->takeGun(kRifleId); }, false},
        {"items carried", "a10", carryProps(1200, 5, 19), true},
        {"an item at 20", "a10", carryProps(1200, 5, 20), false},
        {"no items", "a10", carryProps(0, 5, 5), false},
        {"unknown kind", "b05", [](Game*) {}, false},
    };
    for (const Case& c : cases) {
        // Without a new record the marks and counts of one case would decide the next.
        freshRecord();
        Game* g = startBattle(3);
        ASSERT_NE(g, nullptr);
        c.setUp(g);
        g->createGiftBox(c.token, kDeath);
        Sprite* box = giftBox(g);
        EXPECT_EQ(box != nullptr, c.drops) << c.name;
        // The cases without a box end here; a box that is wrongly absent has just been reported.
        if (!box) continue;
        // Tag −((r + 1) × 1000 + kind × 100 + number) with r in 0..8.
        const int code = -box->tag();
        // Example: "d13" gives kind 3 and number 13, so with r = 4 the tag is -5313. Then code %
        // 1000 is 313 and code / 1000 is 5. The division yields r + 1, hence the range 1 to 9
        // below.
        const int kind = c.token[0] - 'a', number = std::atoi(c.token + 1);
        EXPECT_EQ(code % 1000, kind * 100 + number) << c.name;
        EXPECT_GE(code / 1000, 1) << c.name;
        EXPECT_LE(code / 1000, 9) << c.name;
        EXPECT_EQ(box->z(), 100) << c.name;
    }
}

// Each reward popup grows out of its box and pays once, however often its button is hit.
TEST_F(GiftsTest, RewardPopupPaysOncePerClaim) {
    // measure is a function because the same value is read before the gift, after the taps and
    // again once the popup has gone.
    struct Case {
        const char* token;
        std::function<void(Game*)> setUp;
        std::function<float()> measure;
        float gain;
        const char* picture;
    };
    const int rifleClip = weapons[2][kClipSize];
    // Declared outside the loop because the repair case's measure holds it by reference and must
    // see the battle of the current round. It is null until the first startBattle, so measure may
    // only be called after that.
    Game* g = nullptr;
    // The repair case starts at half health, so the whole gain of 0.2 fits (0.5 to 0.7) and the
    // cap at full health does not cut it.
    const Case cases[] = {
        {"a09",
         [](Game* b) {
             m_saveData.weaponEquip = 130;
             m_saveData.weaponStates[2].ammo = 0;
             // Another gun in hand: the second tap lands on the field, and its shot must not
             // be counted against the rifle's rounds.
             b->takeGun(kSubMgunId);
         },
         [] { return static_cast<float>(m_saveData.weaponStates[2].ammo); }, static_cast<float>(rifleClip),
         "Weapons2.png"},
        {"a10",
         [](Game*) {
             m_saveData.propEquip = 1000;
             m_saveData.propStates[0].count = 5;
         },
         [] { return static_cast<float>(m_saveData.propStates[0].count); }, 2, "Props0.png"},
        {"a11", [this](Game* b) { setHealth(b, 0.5f); },
         [&g] { return g->mainHouse()->health / g->mainHouse()->maxHealth; }, 0.2f, "HealthIcon.png"},
    };
    for (const Case& c : cases) {
        freshRecord();
        g = startBattle(3);
        ASSERT_NE(g, nullptr);
        c.setUp(g);
        const float before = c.measure();
        g->createGiftBox(c.token, kDeath);
        // The extra 0.05 s steps past the moment of opening: the box must be gone and the popup
        // there in its place.
        seconds(kBoxOpens + 0.05f);
        EXPECT_EQ(giftBox(g), nullptr) << c.token;
        Sprite* board = popup(g);
        ASSERT_NE(board, nullptr) << c.token;
        // Lets the popup finish growing, so that its final scale and place can be checked and its
        // button is where the taps will go.
        seconds(0.55f);
        EXPECT_FLOAT_EQ(board->scaleX(), 0.65f) << c.token;
        EXPECT_EQ(board->position(), Vec2(480, 320)) << c.token;
        EXPECT_FALSE(childrenShowing(board, c.picture).empty()) << c.token;
        EXPECT_EQ(g->giftPopupsOpen(), 1u) << c.token;
        shot(std::string("popup-") + c.token + ".png");

        ImageItem* claim = buttonShowing(board, "getGift.png");
        ASSERT_NE(claim, nullptr) << c.token;
        tap(claim);
        // This tap comes while the popup is still leaving. It has to, because tap() reads the
        // button's box again and so needs the button to exist.
        tap(claim);
        EXPECT_NEAR(c.measure() - before, c.gain, 1e-4f) << c.token;
        // The count of open popups drops with the claim itself, while the picture is given another
        // 0.6 s to disappear.
        EXPECT_TRUE(g->giftPopupsOpen() == 0) << c.token;
        seconds(0.6f);
        EXPECT_EQ(popup(g), nullptr) << c.token;
        // Measured again after the popup has gone, to catch a second payment made on its way out.
        EXPECT_NEAR(c.measure() - before, c.gain, 1e-4f) << c.token;
        EXPECT_TRUE(savedAsInMemory()) << c.token;
    }
}

// The ammunition gift adds the rounds before the gun's counter is redrawn, so the counter
// shows the new count at once.
TEST_F(GiftsTest, AmmoGiftCounterShowsTheNewCount) {
    // The record is filled before the battle starts, so the battle itself puts the rifle in hand
    // and takeGun is not needed.
    m_saveData.weaponEquip = 130;
    m_saveData.weaponStates[2].ownMark = 150;
    m_saveData.weaponStates[2].ammo = 4;
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->weaponInHand(), kRifleId);
    g->createGiftBox("a09", kDeath);
    seconds(kBoxOpens + 0.6f);
    Sprite* board = popup(g);
    ASSERT_NE(board, nullptr);
    tap(buttonShowing(board, "getGift.png"));
    EXPECT_EQ(m_saveData.weaponStates[2].ammo, 4 + weapons[2][kClipSize]);
    // Label tags count from one: offset 3 belongs to weaponStates[2]. The text is read straight
    // after the tap, with no wait in which a later redraw could hide a wrong order.
    EXPECT_EQ(shownText(g, kGunLabelTag + 3), std::to_string(4 + weapons[2][kClipSize]));
}

// The repair tops the house up to its maximum and the bar back to full.
TEST_F(GiftsTest, RepairAtNinetyPercentFillsTheBar) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    setHealth(g, 0.9f);
    // setHealth does not move the bar, so it is set by hand to 14.4 of its full scale of 16. The
    // gift is worth 0.2 of the maximum, which would make 1.1 from 0.9, so this test also covers
    // the cap.
    g->child(kHealthBarTag)->setScaleX(16 * 0.9f);
    g->createGiftBox("a11", kDeath);
    seconds(kBoxOpens + 0.6f);
    Sprite* board = popup(g);
    ASSERT_NE(board, nullptr);
    tap(buttonShowing(board, "getGift.png"));
    EXPECT_FLOAT_EQ(g->mainHouse()->health, g->mainHouse()->maxHealth);
    // The health is right at once; the bar is given time to reach its full length.
    seconds(0.6f);
    EXPECT_FLOAT_EQ(g->child(kHealthBarTag)->scaleX(), 16);
}

// The "d" tokens open the unlock-gift overlay; its button grants the item with an ownership
// mark of its kind, once, saves, and the battle hears the gift and rebuilds its bars.
TEST_F(GiftsTest, UnlockGiftGrantsOnceAndTheBattleHearsIt) {
    struct Case {
        const char* token;
        int message;
        std::function<void()> check;
    };
    const int bowClip = weapons[1][kClipSize];
    // Ownership marks are checked as ranges, not exact values. The lower ends, 1000 for items, 100
    // for guns and 1 for the wall, are the marks at which BoxDropsOnlyWhenTheGiftIsOfUse expects
    // no further box.
    const Case cases[] = {
        {"d13", unlockGiftCode(13),
         [] {
             const auto& p = m_saveData.propStates[0];
             EXPECT_GE(p.ownMark, 1000);
             EXPECT_LE(p.ownMark, 1999);
             EXPECT_EQ(p.level, 1);
             EXPECT_EQ(p.count, 2);
             EXPECT_EQ(m_saveData.propEquip, 1000);
         }},
        {"d12", unlockGiftCode(12),
         [bowClip] {
             const auto& w = m_saveData.weaponStates[1];
             EXPECT_GE(w.ownMark, 100);
             EXPECT_LE(w.ownMark, 199);
             EXPECT_EQ(w.ammo, bowClip);
             EXPECT_EQ(m_saveData.weaponEquip, 120);
         }},
        {"d15", unlockGiftCode(15),
         [] {
             EXPECT_GE(m_saveData.defenseStates[0].ownMark, 1);
             EXPECT_LE(m_saveData.defenseStates[0].ownMark, 100);
             EXPECT_EQ(m_saveData.defenseStates[0].level, 1);
         }},
        {"d28", unlockGiftCode(28),
         [] {
             EXPECT_GE(m_saveData.propStates[8].ownMark, 1000);
             EXPECT_LE(m_saveData.propStates[8].ownMark, 1999);
             EXPECT_EQ(m_saveData.propStates[8].count, 1);
         }},
    };
    for (const Case& c : cases) {
        freshRecord();
        Game* g = startBattle(3);
        ASSERT_NE(g, nullptr);
        // Kept for comparison: the overlay must come up as another scene, and afterwards this same
        // one must be on top again.
        Scene* battle = top();
        g->createGiftBox(c.token, kDeath);
        seconds(kBoxOpens + 0.05f);
        ASSERT_NE(top(), battle) << c.token;
        auto* overlay = dynamic_cast<PauseLayer*>(top()->children().at(0).get());
        ASSERT_NE(overlay, nullptr) << c.token;
        EXPECT_EQ(overlay->overlayLevel, 3) << c.token;
        EXPECT_EQ(g->overlayCode(), giftOverlayCode(3, c.message)) << c.token;
        seconds(0.55f);
        shot(std::string("unlock-") + c.token + ".png");

        ImageItem* take = buttonShowing(overlay, "getGift.png");
        ASSERT_NE(take, nullptr) << c.token;
        tap(take);
        tap(take);
        seconds(0.6f);
        ASSERT_EQ(top(), battle) << c.token;
        // The battle has to run again before it can take the message left by the overlay.
        // sceneMessage back at kNoMessage shows that it was taken.
        frames(2);
        EXPECT_EQ(sceneMessage, kNoMessage) << c.token;
        EXPECT_EQ(g->overlayLocked(), false) << c.token;
        c.check();
        EXPECT_TRUE(savedAsInMemory()) << c.token;
    }
}

// After the grenade gift the prop bar carries the grenade.
TEST_F(GiftsTest, UnlockedItemShowsOnTheBar) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    g->createGiftBox("d13", kDeath);
    seconds(kBoxOpens + 0.6f);
    ASSERT_NE(top(), g->runningScene());
    tap(buttonShowing(top(), "getGift.png"));
    seconds(0.7f);
    ASSERT_EQ(top(), g->runningScene());
    // Offset 1 is the grenade, propStates[0], as item tags count from one too.
    EXPECT_NE(g->child(kPropIconTag + 1), nullptr);
    EXPECT_NE(g->child(kPropLabelTag + 1), nullptr);
}

// A gift that opens while another overlay is on its way waits for it, then opens.
TEST_F(GiftsTest, UnlockGiftWaitsForAnOverlayBeingOpened) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    Scene* battle = top();
    // Stands for another overlay on its way. The gift is then requested directly, without a box,
    // and must hold for the whole 0.5 s.
    g->lockOverlays(true);
    g->giveSomeEquipMent(unlockGiftCode(13));
    seconds(0.5f);
    EXPECT_EQ(top(), battle);
    g->lockOverlays(false);
    // The waiting gift has to notice the released lock within 0.15 s.
    seconds(0.15f);
    EXPECT_NE(top(), battle);
}

// The last creature's gift opens in the pause before the win board, which comes after it.
TEST_F(GiftsTest, LastCreaturesGiftOpensBeforeTheWinBoard) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    Scene* battle = top();
    ASSERT_TRUE(g->requestEnd());
    // The test sets up the win itself, one second ahead, so the gift requested next falls into
    // that pause.
    g->scheduleOnce("gameWin", [g](float dt) { g->gameWin(dt); }, 1.0f);
    g->giveSomeEquipMent(unlockGiftCode(15));
    frames(2);
    ASSERT_NE(top(), battle);
    ASSERT_NE(dynamic_cast<PauseLayer*>(top()->children().at(0).get()), nullptr);
    EXPECT_EQ(dynamic_cast<PauseLayer*>(top()->children().at(0).get())->overlayKind, kGiftBoard);
    // Longer than the one second left before the win. The battle's timer must stand still under
    // the gift overlay; if it ran on, the win would be due as soon as the overlay closed, and the
    // check for the bare battle 0.6 s after the tap would fail.
    seconds(1.5f);
    tap(buttonShowing(top(), "getGift.png"));
    seconds(0.6f);
    EXPECT_EQ(top(), battle);
    EXPECT_GE(m_saveData.defenseStates[0].ownMark, 1);
    // With the battle running again, the rest of that second passes and the win board comes up.
    seconds(1.1f);
    ASSERT_NE(top(), battle);
    auto* board = dynamic_cast<PauseLayer*>(top()->children().at(0).get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->overlayKind, kWinBoard);
}

// A gun that runs dry only lets go of the trigger: no overlay opens.
TEST_F(GiftsTest, OutOfAmmunitionOnlyReleasesTheTrigger) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    Scene* battle = top();
    // There is no matching Ended event, so the finger is still down when the gun runs dry and only
    // gunRanDry can have cleared fingerOnField.
    App::get().queueTouch({engine::TouchEvent::Began, 1, {700, 300}});
    frames(1);
    ASSERT_TRUE(g->fingerOnField());
    g->gunRanDry();
    EXPECT_FALSE(g->fingerOnField());
    EXPECT_EQ(g->overlayLocked(), false);
    EXPECT_TRUE(App::get().inputEnabled());
    // A few more frames give an overlay that was merely requested the chance to appear before the
    // scenes are counted.
    frames(3);
    EXPECT_EQ(top(), battle);
    EXPECT_EQ(App::get().scenes().size(), 1u);
}

}  // namespace
