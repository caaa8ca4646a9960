// ShopPopups is the small modal layer behind seven popups, chosen by a kind number: the title
// page's gift popup (kind 1) in leave mode (kLeaveGiftMessage: it promises a gift for the next
// visit, then asks the host to quit) or return mode (kReturnGiftMessage: it hands out the promised gift and
// then opens the daily reward), the shop's guide steps (−1, −2, 13), the stage map's pointers
// (11, 12) and the first battle's screen guide (14). It darkens the screen and waits for a
// touch on the element it talks about.
//
// The shop's guide steps call back into the shop that opened them: −1 when the copy of the
// first gun's upgrade button is touched, −2 when the items tab is, 13 when the next button is.
// The gift popup is in ShopPopups.cpp, the shop's guide steps in ShopPopupsGuide.cpp, the
// map's pointers and the battle screen's guide in ShopPopupsPointers.cpp.
#pragma once

#include "ColorLayer.h"
#include "Geometry.h"
#include "Input.h"

#include <cstdint>
#include <initializer_list>

class Shop;
namespace engine {
class Sprite;
}

class ShopPopups : public engine::ColorLayer {
public:
    static constexpr int kBoardTag = 10;
    static constexpr int kSpotlightTag = 999;
    static constexpr int kHandTag = 11;
    // Kinds.
    static constexpr int kGift = 1;            // the title page's leave or return gift
    static constexpr int kGuideUpgrade = -1;   // shop guide 1: the first gun's upgrade button
    static constexpr int kGuideItemsTab = -2;  // shop guide 2: the battle-items tab
    static constexpr int kGuideNext = 13;      // shop guide 3: the next button to the map
    static constexpr int kNewYearPointer = 11; // the map: the New Year button
    static constexpr int kLotteryPointer = 12; // the map: the lottery button
    static constexpr int kBattleScreen = 14;   // the first battle: what the screen shows
    // The battle takes touches this long after the battle screen's guide has gone.
    static constexpr float kUnlockDelay = 0.1f;

    // A popup on a black layer of opacity 180 (the gift and the first two shop guide steps).
    static engine::Ptr<ShopPopups> create(int kind);
    // A pointer at the button centred at `position` (screen coordinates) of `size`, on a
    // clear layer; null for a kind it does not know.
    static engine::Ptr<ShopPopups> createS(int kind, engine::Vec2 position, engine::Size size);
    const char* className() const override { return "ShopPopups"; }

    bool shopPopupsInit(int kind);
    bool gInitS(int kind, engine::Vec2 position, engine::Size size);
    void setShop(Shop* shop) { shop_ = shop; }
    bool onTouchBegan(engine::Touch& touch);

    // The shop's guide steps.
    void guide();
    void guide2();
    void shopGuide2(engine::Vec2 position, engine::Size size);
    void onGuideTouch(engine::Vec2 at);

    // The map's pointers and the battle screen's guide.
    void stageNewYearPass(engine::Vec2 position, engine::Size size);
    void stageLottery(engine::Vec2 position, engine::Size size);
    void gameGuide();
    // Kinds 11 and 12: a touch on the button only takes the pointer away (claimed always).
    // Kind 14: any touch takes it away and goes on to the battle, which listens 0.1 s later.
    bool onPointerTouch(engine::Vec2 at);

    // The gift popup.
    void gift();
    void giftCallBack(engine::Node* sender);
    void giftCloseJIN();
    void giftRemove();

    int shopPopupKind = 0;
    // The pointed-at button in the popup's coordinates (kinds 11, 12, 13).
    engine::Rect targetRect;

    // Gift kind and weapon of a returnGift value (kind × 10 + weapon, or the kind alone).
    static void decodeGift(int returnGift, int& kind, int& weapon);

private:
    void listen();
    // The pointing hand's two-frame animation at `at`.
    engine::Sprite* addHand(engine::Vec2 at);
    // The dark strip along the bottom, the guide character and its text for the shop steps.
    void guideFrame(int textEntry);
    // The dark strip along the bottom with the guide character at its left, under the text.
    void guideCharacterStrip(float height, uint8_t alpha);
    // Runs `step` on the shop once, then leaves; later touches do nothing.
    void finishGuide(void (Shop::*step)());
    // A dark veil of `veil` with holes at the rectangles (centre, size) in screen coordinates.
    void spotlight(std::initializer_list<engine::Rect> holes, uint8_t veil);

    Shop* shop_ = nullptr;  // not owned: the popup is the shop's child
    bool done_ = false;
    bool leaveMode_ = false;
    int giftKind_ = 1;
    int giftWeapon_ = 0;
    bool claimed_ = false;  // the claim button works once
};
