// ShopPopups is the small modal layer behind seven popups, chosen by a kind number: the title
// page's gift popup (kind 1) in leave mode (kLeaveGiftMessage: it promises a gift for the next
// visit, then asks the host to quit) or return mode (kReturnGiftMessage: it hands out the promised gift and
// then opens the daily reward), the shop's guide steps (−1, −2, 13), the stage map's pointers
// (11, 12) and the first battle's screen guide (14). It darkens the screen and waits for a
// touch on the element it talks about.
#pragma once

#include "ColorLayer.h"
#include "Input.h"

class ShopPopups : public engine::ColorLayer {
public:
    static constexpr int kBoardTag = 10;

    static engine::Ptr<ShopPopups> create(int kind);
    const char* className() const override { return "ShopPopups"; }

    bool shopPopupsInit(int kind);
    bool onTouchBegan(engine::Touch& touch);

    // The gift popup.
    void gift();
    void giftCallBack(engine::Node* sender);
    void giftCloseJIN();
    void giftRemove();

    int shopPopupKind = 0;

    // Gift kind and weapon of a returnGift value (kind × 10 + weapon, or the kind alone).
    static void decodeGift(int returnGift, int& kind, int& weapon);

private:
    bool leaveMode_ = false;
    int giftKind_ = 1;
    int giftWeapon_ = 0;
    bool claimed_ = false;  // the claim button works once
};
