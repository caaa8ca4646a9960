// LotteryLayer is the three-reel slot machine over the stage map. A spin costs 20 lottery
// bags; each reel draws one of nine prizes (coins, grenades, energy, a big bomb, a revive
// potion), the reels speed up and slow down until the prizes stand in the middle row, and
// copies of the three prize pictures fly to the top. The prizes are credited in the same save
// that spends the bags, so closing the machine mid-spin (or the app dying) loses nothing; the
// reels, the flight and the settlement only show what was already won. On the first use a
// pointing hand and a strip of text lead to the start button, and after the spin to the
// close button. While open it swallows every touch.
#pragma once

#include <vector>

#include "ColorLayer.h"
#include "Sprite.h"

struct SaveRecord;

class LotteryLayer : public engine::ColorLayer {
public:
    // Children other code finds again.
    static constexpr int kStartMenuTag = 121;
    static constexpr int kReelBackTag = 122;
    static constexpr int kGuideHandTag = 123, kGuideStripTag = 124, kGuideFigureTag = 125, kGuideTextTag = 126;
    static constexpr int kBagCountTag = 127;
    static constexpr int kCostTag = 128;
    static constexpr int kReelLabelTag = 1;  // the amount label on each reel picture
    static constexpr int kSpinCost = 20;
    static constexpr int kReels = 3, kPicturesPerReel = 10;
    static constexpr int kPrizeRow = 1;  // the picture that stops in the middle row

    // The prize kind 1..9 of a draw d = lrand48() % 100.
    static int prizeKind(int d);
    // Adds prize `kind` to the record.
    static void credit(SaveRecord& record, int kind);

    static engine::Ptr<LotteryLayer> create();
    const char* className() const override { return "LotteryLayer"; }

    void initL();
    void startCallBack(engine::Node* sender);
    void closeCallBack(engine::Node* sender);
    void setRewards();
    void setReward(engine::Sprite* picture, int reel);
    bool isEnoughToStart();
    void moveF1(float) { moveReel(0); }
    void moveF2(float) { moveReel(1); }
    void moveF3(float) { moveReel(2); }
    void moveToF2(engine::Node* sender);
    void moveToF3(engine::Node* sender);
    void rewardFly();
    void settlement();
    void lightFlash(engine::Sprite* frame);
    void setScrollLayer();
    void isFirstLottery();
    void isEndLottery();
    void removeSelf(engine::Node* node);

    int counters[kReels] = {};
    bool peaks[kReels] = {};
    int prizes[kReels] = {};
    int spinCost = kSpinCost;
    bool spinning = false;  // from the start of a spin to its settlement
    const std::vector<engine::Ptr<engine::Sprite>>& reel(int r) const { return reels_[r]; }

private:
    // Spends the bags and credits the drawn prizes in one save.
    void payAndCredit();
    void moveReel(int r);
    std::vector<engine::Ptr<engine::Sprite>> reels_[kReels];
};
