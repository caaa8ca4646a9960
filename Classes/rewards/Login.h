// Login is the daily reward: a panel that swings up from the bottom of the title page on days
// 1 to 5 of a five-day cycle. On days 1 to 4 the player opens one of four small gift boxes,
// on day 5 the big box. The opened box shows a random prize (coins, grenades, a magazine for
// an owned gun, or energy) that flies to the top of the panel before the panel swings away.
// The tap advances the cycle and credits the prize in one save, so quitting during the
// flight loses nothing. The title page's return-gift popup decides the day and creates it.
// While open it swallows every touch.
#pragma once

#include "ColorLayer.h"
#include "Geometry.h"

struct SaveRecord;

class Login : public engine::ColorLayer {
public:
    static constexpr int kPanelTag = 1;
    static constexpr int kFirstSmallBox = 2, kLastSmallBox = 5;  // menu and item tags of the small boxes
    static constexpr int kBigBox = 6;                            // menu and item tag of the big box
    static constexpr int kLidTag = 1;  // the box picture, and on it the opened lid
    static constexpr int kBigBoxDay = 5;

    // A prize: kind 1..7 and, for the magazines (kinds 4 and 6), the gun; -1 otherwise.
    struct Prize {
        int kind = 1;
        int gun = -1;
    };
    // Draws a prize for the record's owned guns (lrand48: the kind, then for a magazine the
    // gun). A magazine without an owned gun 1..5 becomes kind 1 in every respect.
    static Prize drawPrize(const SaveRecord& record);
    static void credit(SaveRecord& record, const Prize& prize);
    // The amount the prize shows: coins, grenades, rounds or energy units.
    static int amount(const Prize& prize);
    // Moves the cycle on after the reward of `day`: the next day, or after day 5 a new cycle
    // from `now`.
    static void advanceCycle(SaveRecord& record, int day, int now);

    // Null when the layer cannot be built.
    static engine::Ptr<Login> create(int day);
    const char* className() const override { return "Login"; }

    bool loginInit(int day);
    void login(int day);
    void boxCallBack(engine::Node* sender);
    void rewardFly(engine::Vec2 point);
    void rewardReached(engine::Node* sender);
    void close();

    int day = 0;
    Prize prize;
    bool opened = false;  // a box has been tapped
};
