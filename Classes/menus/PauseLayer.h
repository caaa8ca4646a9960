// PauseLayer is the overlay scene the battle pushes over a snapshot of itself: the pause
// board, the win and lose boards with the revive offer, the settings board, the New Year
// result and the unlock-gift board. The overlay code passed to scene() tells which board to
// show (OverlayCodes.h); an unlock gift's code comes with the position of its gift box.
//
// The frozen battle shows under a dark veil, and one wooden board swings up from the bottom
// of the screen. Result boards count the coins up and drop their bonus rows as a show; what
// the continue button pays is the settled total, worked out when the board is built, so a
// player who presses continue at once loses nothing. Every button that closes a board acts
// once: the board's buttons go dead as soon as one of them starts the board's exit.
//
// The code is split by board: PauseLayer.cpp (set-up, the swing, the back key),
// PauseLayerPause.cpp (pause and settings), PauseLayerResult.cpp (win and lose, the count-up
// and the bonus rows, continue), PauseLayerRevive.cpp (the revive offer and the New Year
// result) and PauseLayerGift.cpp (the unlock gift).
#pragma once

#include <functional>
#include <vector>

#include "CharMapLabel.h"
#include "Menu.h"
#include "OverlayCodes.h"
#include "Scene.h"
#include "Sprite.h"
#include "Texture.h"

// Coins paid for the first clear of levels 1..42 (entry 0 is never used).
extern const int passRewardCoins[43];

namespace engine {
class Label;
}

class PauseLayer : public engine::Layer {
public:
    static constexpr int kVeilTag = 6;
    static constexpr int kRowTextTag = 7;
    static constexpr int kRowDigitsTag = 8;
    static constexpr int kBoardTag = 101;
    static constexpr int kCountdownTag = 103;
    static constexpr int kContinueTag = 111;
    static constexpr int kMusicMarksTag = 30;   // music volume marks 30..33
    static constexpr int kEffectMarksTag = 40;  // effect volume marks 40..43
    static constexpr int kGiftBoardTag = 120;

    static engine::Ptr<engine::Scene> scene(const engine::Ptr<engine::Texture>& snapshot, int code, int value);
    static engine::Ptr<engine::Scene> scene(const engine::Ptr<engine::Texture>& snapshot, int code, engine::Vec2 origin);
    const char* className() const override { return "PauseLayer"; }

    bool pauseInit(const engine::Ptr<engine::Texture>& snapshot, int code, int value);
    bool giftInit(const engine::Ptr<engine::Texture>& snapshot, int code, engine::Vec2 origin);

    // --- board builders (each fills the board passed to it) ---
    void pauseInterface(engine::Sprite* board);
    void winInterface(engine::Sprite* board);
    void loseInterface(engine::Sprite* board);
    void reviveInterface(engine::Sprite* board);
    void settingInterface(engine::Sprite* board);
    void nianWinInterface(engine::Sprite* board);

    // --- handlers ---
    void resumeCallBack(engine::Node* sender);
    void resumeCallBack2();
    void toSettingCallBack(engine::Node* sender);
    void toSetting();
    void passCallBack(engine::Node* sender);
    void shopCallBack(engine::Node* sender);
    void goShopCallBack(float);
    void nianGoStageCallBack(engine::Node* sender);
    void buyReviveCallBack(engine::Node* sender);
    void reviveClose(engine::Node* sender);
    void reviveCloseCallBack();
    void settingBGMCallBack(engine::Node* sender);
    void settingVoiceCallBack(engine::Node* sender);
    void settingSound(bool isMusic);
    void settingCloseCallBack(engine::Node* sender);
    void numRoll(float);
    void numF(float);
    void doubleCoin(float);
    void PassRewardCoin(float);
    void labelDownDCallBack(engine::Node* row);
    void labelDownRCallBack(engine::Node* row);
    void autoCounter(float);
    void keyCallBack(int keyCode);
    void giftCallBack(engine::Node* sender);

    // The board on show, or null.
    engine::Sprite* resultBoard() const;
    // What continue credits: the collected coins, doubled with the double-coin bundle, plus
    // the first-clear reward when a win clears the newest level.
    int settledAmount() const { return settledCoins; }

    int overlayKind = 0;
    int overlayLevel = 0;
    int overlayAmount = 0;
    int rollValue = -1;
    int rollStep = -1;
    int bonusAmount = 0;
    engine::Ptr<engine::Sprite> coinRow;
    engine::Ptr<engine::Sprite> totalRow;
    engine::Ptr<engine::CharMapLabel> totalLabel;
    bool rowsSettled = false;

    // Sets a row's text centred on `textAt`; a text too long for that moves right, and shrinks
    // if it would still reach the digits at `digitsX`.
    static void fitRowText(engine::Label* label, const std::string& text, engine::Vec2 textAt, float digitsX);

private:
    void addBackdrop(const engine::Ptr<engine::Texture>& snapshot);
    // A fresh board in place of the old one, filled by `build`, swinging in.
    void newBoard(void (PauseLayer::*build)(engine::Sprite*));
    // Swings the board out, then runs `then`.
    void swingOut(std::function<void()> then);
    // The first call starts the board's exit and kills its buttons; later calls return false.
    bool beginExit();
    // A menu of the board's buttons (its items in board space).
    engine::Menu* boardMenu(engine::Sprite* board);
    // A "pauseButtom.png" button with a caption; `captionAt` places the caption inside it,
    // with a lower-left anchor when `cornerAnchor` is set, centred otherwise. Without the
    // picture the button is an invisible box of kTextButtonSize, so it can still be pressed.
    static constexpr engine::Size kTextButtonSize{100, 72};
    engine::MenuItem* addTextButton(engine::Sprite* board, engine::Vec2 at, const std::string& caption, float fontSize,
                                    engine::Vec2 captionAt, bool cornerAnchor, std::function<void(engine::Node*)> cb);
    // Shrinks the captions of a row of text buttons to the size of the smallest, so the row
    // reads at one size.
    static void matchCaptionSizes(const std::vector<engine::MenuItem*>& buttons);
    // A result row ("EndGameLabels1/2.png") with its text and digits, the text placed by
    // fitRowText.

    engine::Ptr<engine::Sprite> makeRow(const char* frame, const std::string& text, engine::Vec2 textAt,
                                        const std::string& digits, engine::Vec2 digitsAt);
    // The coin and total rows of the win and lose boards, and the count-up from 0.
    void addCoinRows(engine::Sprite* board);
    // Win and lose boards share their layout but for these.
    void resultInterface(engine::Sprite* board, engine::Vec2 continueAt, const char* pictureA, const char* pictureB);
    // Starts the count-up towards overlayAmount from rollValue, `delay` before its first tick.
    void startRoll(int step, float delay, float settleAfter);
    void dropBonusRow(const std::string& text, const std::string& digits, void (PauseLayer::*landed)(engine::Node*));
    void settleCoins();

    int settledCoins = 0;
    bool exiting = false;
    int giftCode = 0;
    engine::Vec2 giftOrigin;
};
