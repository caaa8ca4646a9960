// DrawLines is the transparent layer of the New Year reward round that takes the player's
// finger and draws the glowing trail behind it: a ribbon, white along the middle and yellow
// at the edges, widest near the finger and pointed at both ends. It keeps the last 16 points
// of the first finger down (other fingers are ignored) and drops the oldest one every second
// frame, so the trail shrinks away when the finger stops. Touch starts and ends are passed
// on to the BossLayer that owns it.
#pragma once

#include <vector>

#include "ColorLayer.h"
#include "DrawNode.h"
#include "Input.h"

class BossLayer;

class DrawLines : public engine::ColorLayer {
public:
    static constexpr int kMaxTrail = 16;
    // Points of the trail are kept in pixels; the design space is drawn one to one.
    static constexpr float kContentScale = 1.0f;

    // `owner` is the BossLayer this layer is added to; it outlives it.
    static engine::Ptr<DrawLines> create(BossLayer* owner);
    const char* className() const override { return "DrawLines"; }

    bool init(BossLayer* owner);
    bool onTouchesBegan(engine::Touch& touch);
    void onTouchesMoved(engine::Touch& touch);
    void onTouchesEnded(engine::Touch& touch);

    // The ribbon's triangles for the trail as it is now (none below 3 points).
    std::vector<engine::DrawNode::Point> line() const;
    // The point beside `b` at distance `w`, across the segment from `a` to `b`.
    static void triangle(engine::Vec2& out, engine::Vec2 a, engine::Vec2 b, float w);
    void erasureNail();

    engine::Vec2 trail[kMaxTrail];
    int trailCount = 0;
    bool touching = false;
    engine::Vec2 current, previous;  // the finger's latest and previous position
    int frameToggle = 0;

private:
    void eachFrame();
    BossLayer* owner_ = nullptr;
    int finger_ = -1;  // id of the touch that counts, -1 when none is down
};
