// The overlay messages: when an overlay or popup is done it leaves a code in sceneMessage, and
// the scene below acts on it on its next frame and sets it back to kNoMessage. Some messages
// carry a detail in sceneMessageAmount or sceneMessageDetail.
#pragma once

constexpr int kNoMessage = 0;               // nothing is pending
constexpr int kLotteryMessage = 1;          // the lottery settled (detail kLotteryDetail)
constexpr int kLotteryDetail = -100;        //   the map or shop redraws its counters
constexpr int kResumeMessage = 3;           // the pause or settings overlay closed; the battle resumes
constexpr int kReviveMessage = 10;          // the house is revived (amount kReviveAmount)
constexpr int kReviveAmount = -212;         //   what the revive offer leaves in sceneMessageAmount
constexpr int kLeaveGiftMessage = 202;      // the title page's gift popup in leave mode
constexpr int kReturnGiftMessage = 203;     // the title page's gift popup in return mode
constexpr int kFirstUnlockGift = 212;       // an unlock gift was taken: its code, 212..228
constexpr int kLastUnlockGift = 228;
constexpr int kBigBombGuideMessage = 301;   // the big-bomb guide was answered
constexpr int kFirstWinDetail = -99901;     // detail: the first win of level 1 (the shop runs its guide)

// The unlock gift of a "d" gift token numbered 12..28 has the code 200 + number.
constexpr int unlockGiftCode(int number) { return 200 + number; }
constexpr int unlockGiftNumber(int code) { return code - 200; }
constexpr bool isUnlockGift(int code) { return code >= kFirstUnlockGift && code <= kLastUnlockGift; }
// Negative gift codes open a guide instead of an unlock gift: this one the big-bomb guide
// (the guide scene of kind 123, the code negated).
constexpr int kBigBombGuideGift = -123;

extern int sceneMessage;
extern int sceneMessageAmount;
extern int sceneMessageDetail;
