// The weapon bar, the prop bar and the big-bomb button, driven by touches.
#include "ArmsFixture.h"
#include "BattleTags.h"
#include "CharMapLabel.h"
#include "GunIds.h"
#include "Host.h"
#include "ItemKinds.h"
#include "ToggleItem.h"

namespace armstest {
namespace {

// Records the analytics events the battle hands to the host.
class EventBridge : public engine::HostBridge {
public:
    // Keeps the text alone and drops the number, so a test can check what was reported and how
    // often.
    bool statistics(int, const std::string& text) override {
        events.push_back(text);
        return true;
    }
    bool gameExit(int) override { return true; }
    std::vector<std::string> events;
};

class BarsTest : public ArmsTest {
protected:
    // The bridge is a local of the test body and is gone once that returns, so the host's pointer
    // to it is cleared before the base teardown.
    void TearDown() override {
        engine::Host::setBridge(nullptr);
        ArmsTest::TearDown();
    }
    // The menu on the battle and the toggle inside it carry the same tag, hence the two lookups.
    // Null if either is absent or the inner node is another type.
    engine::ToggleItem* toggle(int tag) {
        engine::Node* menu = battle->child(tag);
        return menu ? dynamic_cast<engine::ToggleItem*>(menu->child(tag)) : nullptr;
    }
    std::string label(int tag) {
        auto* l = dynamic_cast<engine::CharMapLabel*>(battle->child(tag));
        return l ? l->text() : "<none>";
    }
    // Press and release each run a frame, so the battle handles the press before the release
    // arrives.
    void tapAt(engine::Vec2 at) {
        down(at);
        up(at);
    }
    // Grenades and fire bombs in the first two slots.
    void carryProps(int grenades, int fireBombs) {
        // Read digit by digit: prop 1, prop 2, then two empty slots. Set this before startBattle,
        // which builds the bar from it.
        m_saveData.propEquip = 1200;
        m_saveData.propStates[0].count = grenades;
        m_saveData.propStates[1].count = fireBombs;
    }
};

TEST_F(BarsTest, WeaponBarOf135ShowsThreeGunsAndStartsWithTheBow) {
    // The digits name guns 1, 3 and 5, shown from top to bottom 100 points apart.
    m_saveData.weaponEquip = 135;
    for (int code : {3, 5}) {
        m_saveData.weaponStates[code - 1].ownMark = 100;
        // Gun 3 gets 6 rounds and gun 5 gets 10, so swapped labels would show up below.
        m_saveData.weaponStates[code - 1].ammo = code * 2;
    }
    startBattle();
    struct Case {
        int code;
        float y;
    };
    for (const Case c : {Case{1, 450}, Case{3, 350}, Case{5, 250}}) {
        engine::ToggleItem* t = toggle(kGunIconTag + c.code);
        ASSERT_NE(t, nullptr) << c.code;
        EXPECT_EQ(t->position(), engine::Vec2(55, c.y));
        // Index 1 marks the gun in hand, which at the start is the last of the three.
        EXPECT_EQ(t->selectedIndex(), c.code == 5 ? 1 : 0) << c.code;
        engine::Node* below = battle->child(kGunLabelTag + c.code);
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(below->position(), engine::Vec2(55, c.y - 35));
    }
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(battle->child(kGunLabelTag + 1))->pictureName(), "unlimited.png");
    EXPECT_EQ(label(kGunLabelTag + 3), "6");
    EXPECT_EQ(label(kGunLabelTag + 5), "10");
    EXPECT_EQ(battle->child(kGunIconTag + 2), nullptr);
    EXPECT_STREQ(gun()->className(), "BowArrow");
    EXPECT_EQ(battle->weaponInHand(), kBowArrowId);
    // 16 arrow icons, 10 of them full.
    int full = 0;
    for (int tag = 1000; tag < 1016; ++tag) {
        auto* s = dynamic_cast<engine::Sprite*>(battle->child(tag));
        ASSERT_NE(s, nullptr);
        full += s->pictureName() == "WeaponShells2.png";
    }
    // Matches the bow's 5 × 2 = 10 rounds set above.
    EXPECT_EQ(full, 10);
}

TEST_F(BarsTest, GunWithoutAmmunitionCannotBeTakenAndTheGunInHandStaysSelected) {
    m_saveData.weaponEquip = 135;
    m_saveData.weaponStates[2].ammo = 0;
    m_saveData.weaponStates[4].ammo = 4;
    startBattle();
    tapAt({55, 350});
    EXPECT_STREQ(gun()->className(), "BowArrow");
    EXPECT_EQ(toggle(kGunIconTag + 3)->selectedIndex(), 0);
    // The bow is already in hand; touching its icon again must not switch it off.
    tapAt({55, 250});
    EXPECT_STREQ(gun()->className(), "BowArrow");
    EXPECT_EQ(toggle(kGunIconTag + 5)->selectedIndex(), 1);
    tapAt({55, 450});
    EXPECT_STREQ(gun()->className(), "Shotgun");
    EXPECT_EQ(toggle(kGunIconTag + 1)->selectedIndex(), 1);
    EXPECT_EQ(toggle(kGunIconTag + 5)->selectedIndex(), 0);
}

TEST_F(BarsTest, MagazineDisplayOfEveryGun) {
    struct Case {
        int code, ammo;
        int icons;          // magazine icons shown (0 for the gauge)
        float firstX;
        const char* spare;  // "" without a spare label
    };
    // The spare label counts magazines rounded up, the started one included: 96 ÷ 32 gives x3, and
    // 61 ÷ 30, one round over two magazines, gives x3 as well.
    for (const Case c : {Case{2, 96, 32, 140, "x3"}, Case{3, 61, 30, 160, "x3"}, Case{4, 120, 0, 460, "x3"},
                         Case{5, 7, 16, 204, ""}, Case{6, 500, 40, 80, ""}}) {
        carry(c.code, c.ammo);
        startBattle();
        // Counting stops at the first missing tag, so the icons must be numbered without gaps.
        int icons = 0;
        while (battle->child(kMagazineFirstTag + icons)) ++icons;
        if (c.icons) {
            EXPECT_EQ(icons, c.icons) << c.code;
            EXPECT_EQ(battle->child(kMagazineFirstTag)->x(), c.firstX) << c.code;
        } else {
            // The gauge is two nodes; the second is stretched sideways to show the fill, and 120
            // rounds fill it.
            EXPECT_EQ(icons, 2);
            EXPECT_FLOAT_EQ(battle->child(kMagazineFirstTag + 1)->scaleX(), 1.0f);
        }
        auto* spare = battle->child(kMagazineSpareTag);
        EXPECT_EQ(spare != nullptr, std::string(c.spare) != "") << c.code;
        if (spare) {
            EXPECT_EQ(spare->dumpText(), c.spare) << c.code;
        }
    }
}

TEST_F(BarsTest, MachineGunShowsOneEmptyIconPer25RoundsSpent) {
    carry(6, 900);
    startBattle();
    int empty = 0;
    // The 40 icons stand for 25 rounds each, 1000 in total.
    for (int tag = 1000; tag < 1040; ++tag)
        empty += dynamic_cast<engine::Sprite*>(battle->child(tag))->pictureName() == "WeaponShells3.png";
    EXPECT_EQ(empty, 4);  // (1000 − 900) ÷ 25
}

TEST_F(BarsTest, DraggingAPropNeedsFifteenPoints) {
    EventBridge bridge;
    engine::Host::setBridge(&bridge);
    carryProps(3, 1);
    startBattle();
    engine::ToggleItem* grenade = toggle(kPropIconTag + 1);
    ASSERT_NE(grenade, nullptr);
    ASSERT_EQ(grenade->position(), engine::Vec2(880, 535));
    ASSERT_EQ(battle->child(kPropLabelTag + 2)->position(), engine::Vec2(770 + 30, 535 - 25));
    struct Case {
        float moved;
        int countAfter;
    };
    // Just under the limit, exactly on it, and a touch without a move. The battle is shared, so
    // the count carries over: 3, then 2, then still 2.
    for (const Case c : {Case{14, 3}, Case{15, 2}, Case{0, 2}}) {
        const engine::Vec2 from{880, 535};
        down(from);
        EXPECT_EQ(battle->propInHand(), kGrenadeKind) << c.moved;
        EXPECT_EQ(grenade->selectedIndex(), 1);
        // 0.6 and 0.8 make the straight-line distance equal c.moved: 15 goes 9 left and 12 down,
        // so neither axis alone reaches the limit.
        const engine::Vec2 to{from.x - c.moved * 0.6f, from.y - c.moved * 0.8f};
        if (c.moved > 0) move(to);
        EXPECT_EQ(battle->child(kDraggedPropTag) != nullptr, c.moved > 0) << c.moved;
        up(to);
        EXPECT_EQ(m_saveData.propStates[0].count, c.countAfter) << c.moved;
        EXPECT_EQ(label(kPropLabelTag + 1), std::to_string(c.countAfter));
        EXPECT_EQ(battle->propInHand(), -1);
        EXPECT_EQ(grenade->selectedIndex(), 0);
        EXPECT_EQ(battle->child(kDraggedPropTag), nullptr);
    }
    // Of the three drags one spent a grenade, so one event is expected.
    ASSERT_EQ(bridge.events.size(), 1u);
    EXPECT_EQ(bridge.events[0], "update_prop1,1,200");
}

TEST_F(BarsTest, PropWithNoneLeftCannotBeSelectedAndTouchingTheSelectedOneDeselects) {
    carryProps(2, 0);
    startBattle();
    down({770, 535});
    EXPECT_EQ(battle->propInHand(), -1);
    EXPECT_EQ(toggle(kPropIconTag + 2)->selectedIndex(), 0);
    up({770, 535});
    engine::ToggleItem* grenade = toggle(kPropIconTag + 1);
    // Called directly because releasing a real touch would clear the selection before the second
    // call.
    battle->PIconsCallBack(grenade);
    EXPECT_EQ(battle->propInHand(), kGrenadeKind);
    EXPECT_TRUE(battle->draggingProp());
    battle->PIconsCallBack(grenade);
    EXPECT_EQ(battle->propInHand(), -1);
}

TEST_F(BarsTest, BigBombFiresAtOnceAndTheEmptyButtonTurns) {
    m_saveData.propStates[8].ownMark = 1;
    m_saveData.propStates[8].count = 1;
    startBattle();
    EXPECT_EQ(battle->child(kEmptyBigBombTag), nullptr);
    EXPECT_EQ(label(kBigBombLabelTag), "1");
    // Drops sounds from the battle's start, so the counts below cover the taps alone.
    engine::Audio::clearJournal();
    tapAt({65, 50});
    EXPECT_EQ(m_saveData.propStates[8].count, 0);
    EXPECT_EQ(label(kBigBombLabelTag), "0");
    EXPECT_EQ(count(effects(), 17), 1);
    EXPECT_EQ(battle->propInHand(), -1);
    engine::Node* shade = battle->child(kEmptyBigBombTag);
    ASSERT_NE(shade, nullptr);
    const float turned = shade->rotation();
    seconds(0.5f);
    EXPECT_NE(shade->rotation(), turned);
    tapAt({65, 50});
    EXPECT_EQ(m_saveData.propStates[8].count, 0);
    // The journal was not cleared between the taps, so a total of 1 means the second made no
    // sound.
    EXPECT_EQ(count(effects(), 17), 1);
}

TEST_F(BarsTest, TouchesOutsideTheFieldNeverFire) {
    carry(3, 240);
    startBattle();
    // x = 280 and y = 500 lie on the borders and count as outside; y = 499 below is inside and
    // fires.
    for (const engine::Vec2 at : {engine::Vec2{280, 300}, engine::Vec2{200, 100}, engine::Vec2{700, 500}}) {
        down(at);
        // Holds the finger long enough for a shot to show in the ammunition.
        frames(5);
        EXPECT_EQ(battle->aimPoint(), engine::Vec2(0, 0));
        up(at);
        EXPECT_EQ(ammo(3), 240) << at.x << "," << at.y;
    }
    down({700, 499});
    EXPECT_EQ(ammo(3), 239);
    up({700, 499});
    // No touch reads as (-1, -1), unlike the (0, 0) of a finger held outside the field.
    EXPECT_EQ(battle->aimPoint(), engine::Vec2(-1, -1));
    EXPECT_FALSE(battle->fingerOnField());
}

TEST_F(BarsTest, AmmunitionPickupRedrawsTheCountAndLoadsTheGunInHand) {
    carry(3, 12);
    startBattle();
    seconds(0.5f);
    ASSERT_EQ(gun()->bulletNum, 12);
    // Changes the save record alone; refreshLabel then has to bring both the label and the gun
    // into line.
    m_saveData.weaponStates[2].ammo += 30;
    battle->refreshLabel(true, kRifleId);
    EXPECT_EQ(label(kGunLabelTag + 3), "42");
    // 42 rounds are owned, but the magazine takes no more than 30.
    EXPECT_EQ(gun()->bulletNum, 30);
    // The label swells after a pickup: checked near its peak at 0.45 s, and back to normal size by
    // 1.05 s.
    seconds(0.45f);
    EXPECT_GT(battle->child(kGunLabelTag + 3)->scale(), 1.4f);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(battle->child(kGunLabelTag + 3)->scale(), 1.0f);
}

TEST_F(BarsTest, GunWithoutItsPicturesStillFires) {
    // Must come before startBattle, so that the gun is created with no frames to find.
    engine::FrameCache::clear();  // no gun frames at all
    carry(3, 240);
    startBattle();
    ASSERT_NE(gun(), nullptr);
    EXPECT_STREQ(gun()->className(), "Rifle");
    down({700, 300});
    seconds(0.5f);
    EXPECT_LT(ammo(3), 240);
    up({700, 300});
}

}  // namespace
}  // namespace armstest
