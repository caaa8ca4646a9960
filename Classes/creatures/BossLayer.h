// BossLayer is the reward round after the New Year beast falls. A dark layer covers the
// battle, the beast sits in the middle, and for seven seconds the player slashes at it: a
// glowing trail follows the finger (DrawLines), the beast flinches while it is slashed, and
// every second coins and red envelopes ("reds") burst out of it, more the longer the slash
// of that second. A demonstration hand sweeps across the beast while no finger is down. Then
// the beast collapses and the round hands its reward, reds × 10,000 + coins, to the battle.
//
// The battle creates the layer with the call that shows its result board and adds it over
// everything; the layer knows nothing else of the battle. A player who never touches the
// screen still earns 7 × 45 coins and 7 reds; slashing 1000 px or more in every second earns
// 7 × 80 coins and 14 reds.
#pragma once

#include <functional>

#include "Actions.h"
#include "ColorLayer.h"
#include "Sprite.h"

class DrawLines;

class BossLayer : public engine::ColorLayer {
public:
    static constexpr int kHandTag = 721;          // the demonstration hand
    static constexpr int kDrawLinesTag = -11;     // the layer that takes the slashes
    static constexpr int kBeastZ = 1, kDrawLinesZ = 5, kRewardZ = 20, kHandZ = 120;

    // What one reward tick pays for a slash of `slash` pixels.
    struct TickReward {
        int coins, reds;
    };
    struct Config {
        float interval = 1.0f;
        int ticks = 7, coinsPerDrop = 5, redsPerDrop = 3, maxDis = 1000;
        int maxCoin = 80, maxRed = 2, minCoin = 45, minRed = 1;
    };
    static TickReward tickReward(int slash, const Config& c);

    // `goToNianWinInterface` receives reds × 10,000 + coins when the round is over.
    static engine::Ptr<BossLayer> create(std::function<void(int)> goToNianWinInterface);
    const char* className() const override { return "BossLayer"; }

    // Starts the round over the beast that fell at `point` (its feet).
    void bInit(engine::Vec2 point);
    void setConfig(float interval, int ticks, int coinsPerDrop, int redsPerDrop, int maxDis, int maxCoin,
                   int maxRed, int minCoin, int minRed);
    void setClippingLayer(engine::Vec2 point);
    // A finger came down or went up on the DrawLines layer.
    void setBeganPoint(engine::Vec2 point);
    void setEndedPoint(engine::Vec2 point);

    void animationF(float);
    void fingerLines(float);
    void setFingerLines();
    void dropReward(float);
    void drop(int slash);
    void redsDrop(engine::Node* red);
    void settlement();
    void goToWinInterface(float);
    void removeObject(engine::Node* node);

    int rewardTicks = 0;
    int distance = 0;  // slash length since the last tick, in pixels
    int totalCoin = 0, totalRed = 0;
    bool touching = false;
    bool flinchFrame = false;
    bool slicing = false;
    bool showHand = false;
    bool lineSide = true;
    engine::Vec2 centre;
    Config config;

    engine::Sprite* nian() const { return nian_.get(); }
    DrawLines* drawLines() const { return lines_.get(); }

private:
    std::function<void(int)> settle_;
    engine::Ptr<engine::Sprite> nian_, hand_, lineA_, lineB_;
    engine::Ptr<DrawLines> lines_;
    engine::ActionPtr coinSpin_;
};
