// The unlock gift: the board grows out of the gift box, its button grants the item once,
// and the battle hears which gift was taken.
#include "OverlayCodes.h"
#include "OverlayFixture.h"
#include "SceneMessage.h"

using namespace engine;
using overlaytest::OverlayTest;

namespace {

class GiftTest : public OverlayTest {
protected:
    PauseLayer* pushGift(int code) {
        App& app = App::get();
        app.pushScene(PauseLayer::scene(Renderer::renderToTexture(app.runningScene()), code, Vec2(600, 200)));
        frames(1);
        return overlay();
    }
    MenuItem* takeButton() {
        MenuItem* found = nullptr;
        overlaytest::walk(overlay()->child(PauseLayer::kGiftBoardTag), [&](Node* n) {
            auto* item = dynamic_cast<MenuItem*>(n);
            if (item && overlaytest::spriteShowing(item, "getGift.png")) found = item;
            return found != nullptr;
        });
        return found;
    }
};

struct GiftCase {
    int code;
    // Equipment is packed one decimal digit per slot: the index plus one, or 0 for an empty slot.
    // In 130 the digits after the leading 1 are the gun slots, so 3 is gun 2 in slot 1. In 8345
    // the 8 is item 7, which took the place of the 2 in 2345.
    int weaponEquip, propEquip;
    int weaponEquipAfter, propEquipAfter;
};

TEST_F(GiftTest, GrantsOnceAndReportsTheGift) {
    const GiftCase cases[] = {
        {giftOverlayCode(1, unlockGiftCode(13)), 100, 0, 100, 1000},     // the grenade into the first empty slot
        {giftOverlayCode(3, unlockGiftCode(18)), 100, 0, 130, 0},        // the rifle into gun slot 1
        {giftOverlayCode(3, unlockGiftCode(18)), 150, 0, 153, 0},        // ... into slot 2 when only that is empty
        {giftOverlayCode(3, unlockGiftCode(27)), 123, 0, 153, 0},        // the bow replaces the smaller code
        {giftOverlayCode(5, unlockGiftCode(26)), 100, 2345, 100, 8345},  // all item slots full: the smallest code goes
    };
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(c.code);
        App::get().reset();
        // Two neighbouring cases take the same gift, so a message left by the first would satisfy
        // the last check of the second.
        sceneMessage = kNoMessage;
        GameData::read();
        m_saveData.weaponEquip = c.weaponEquip;
        m_saveData.propEquip = c.propEquip;
        const SaveRecord before = m_saveData;
        runBelow();
        PauseLayer* layer = pushGift(c.code);
        Node* board = layer->child(PauseLayer::kGiftBoardTag);
        ASSERT_NE(board, nullptr);
        EXPECT_LT(board->scale(), 0.01f);
        seconds(0.6f);
        EXPECT_NEAR(board->scale(), 1, 1e-3);
        EXPECT_EQ(board->position(), Vec2(480, 320));

        MenuItem* take = takeButton();
        ASSERT_NE(take, nullptr);
        // The point is worked out once, before any press, so both taps land on the same spot. A
        // second grant would raise an item count by 4 instead of 2.
        const Vec2 at = take->toWorldSpace({take->width() / 2, take->height() / 2});
        tapAt(at);
        tapAt(at);
        EXPECT_EQ(m_saveData.weaponEquip, c.weaponEquipAfter);
        EXPECT_EQ(m_saveData.propEquip, c.propEquipAfter);
        const int u = giftCodeOf(c.code);
        if (u == unlockGiftCode(13) || u == unlockGiftCode(26)) {
            const int p = u == unlockGiftCode(13) ? 0 : 7;
            EXPECT_EQ(m_saveData.propStates[p].count, before.propStates[p].count + 2);
            EXPECT_GT(m_saveData.propStates[p].ownMark, 999);
        } else {
            const int w = u == unlockGiftCode(18) ? 2 : 4;
            EXPECT_GT(m_saveData.weaponStates[w].ownMark, 99);
            EXPECT_EQ(m_saveData.weaponStates[w].level, 1);
            EXPECT_GT(m_saveData.weaponStates[w].ammo, before.weaponStates[w].ammo);
        }
        seconds(0.6f);
        EXPECT_EQ(App::get().scenes().size(), 1u);
        EXPECT_EQ(sceneMessage, u);
    }
}

}  // namespace
