/*
 * Turns touches into a short list of points and that list into coloured triangles. The touch
 * handlers append to trail, the frame update removes from its front, and line() reads it whenever
 * the draw node asks for the ribbon, so no geometry is stored between draws. All three rely on
 * trail holding its points oldest first, with only the first trailCount entries valid.
 */
#include "DrawLines.h"

#include <algorithm>
#include <cmath>

#include "BossLayer.h"

using namespace engine;

namespace {

constexpr Color4B kCentre{255, 255, 255, 255};
constexpr Color4B kEdgeA{255, 200, 0, 255};
constexpr Color4B kEdgeB{255, 255, 0, 255};
constexpr float kMinStep = 5;     // a move shorter than this adds no point
constexpr float kTipReach = 10;   // the point runs on ahead of the finger
constexpr int kMostPoints = 1024;

}  // namespace

Ptr<DrawLines> DrawLines::create(BossLayer* owner) {
    Ptr<DrawLines> l = make<DrawLines>();
    l->setColor({0, 0, 0});
    l->setOpacity(0);
    if (!l->init(owner)) return nullptr;
    return l;
}

bool DrawLines::init(BossLayer* owner) {
    owner_ = owner;
    Ptr<DrawNode> ribbon = DrawNode::create([this](DrawNode& n) { n.addTriangles(line()); });
    // Undoes the factor applied to the points as they are stored, so the ribbon lies under the
    // finger at any content scale.
    ribbon->setScale(1 / kContentScale);
    addChild(ribbon);

    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [this](Touch& t) { return onTouchesBegan(t); };
    touch->onMoved = [this](Touch& t) { onTouchesMoved(t); };
    touch->onEnded = [this](Touch& t) { onTouchesEnded(t); };
    // A cancelled touch must also release finger_, or no later finger would be accepted.
    touch->onCancelled = [this](Touch& t) { onTouchesEnded(t); };
    addListener(touch);
    scheduleUpdate([this](float) { eachFrame(); });
    return true;
}

bool DrawLines::onTouchesBegan(Touch& t) {
    if (finger_ >= 0) return false;  // only the first finger slashes
    finger_ = t.id();
    current = previous = t.location();
    touching = true;
    // Starting again at one point throws away what is left of the previous slash.
    trailCount = 1;
    trail[0] = t.location() * kContentScale;
    if (owner_) owner_->setBeganPoint(t.location());
    return true;
}

void DrawLines::onTouchesMoved(Touch& t) {
    if (t.id() != finger_) return;
    current = t.location();
    previous = t.previous();
    touching = true;
    const Vec2 q = current * kContentScale;
    // The distance is measured from the last stored point, not the last event, so slow moves add
    // up: two steps of 3 in one direction store a point on the second.
    if (trailCount > 0 && (q - trail[trailCount - 1]).length() < kMinStep) return;
    if (trailCount == kMaxTrail) {
        std::copy(trail + 1, trail + kMaxTrail, trail);
        --trailCount;
    }
    trail[trailCount++] = q;
}

void DrawLines::onTouchesEnded(Touch& t) {
    if (t.id() != finger_) return;
    finger_ = -1;
    touching = false;
    previous = t.location();
    if (owner_) owner_->setEndedPoint(t.location());
}

// Every second frame the tail loses its oldest point.
void DrawLines::eachFrame() {
    if (frameToggle < 11) {
        frameToggle = 11;
        return;
    }
    frameToggle = 0;
    erasureNail();
}

void DrawLines::erasureNail() {
    // Stops at two points, which line() no longer draws. A full trail of 16 is therefore gone
    // after 14 removals, or 28 frames.
    if (trailCount < 3) return;
    std::copy(trail + 1, trail + trailCount, trail);
    --trailCount;
}

void DrawLines::triangle(Vec2& out, Vec2 a, Vec2 b, float w) {
    // The offset is at right angles to the segment, and the sign of w picks the side: a = (10, 0),
    // b = (0, 0), w = 4 gives (0, -4), and w = -4 gives (0, 4).
    const float angle = std::atan2(a.y - b.y, a.x - b.x);
    out = {b.x + std::sin(angle) * w, b.y - std::cos(angle) * w};
}

std::vector<DrawNode::Point> DrawLines::line() const {
    std::vector<DrawNode::Point> out;
    const int n = trailCount;
    if (n < 3 || n > kMostPoints) return out;
    // Works on a copy, so that pushing the tip forward does not alter the stored trail.
    std::vector<Vec2> p(trail, trail + n);
    const Vec2 last = p[n - 1] - p[n - 2];
    // Two equal points have no direction, and the test avoids dividing by zero. A last step of (3,
    // 4) has length 5 and moves the tip on by (6, 8).
    if (const float len = last.length(); len > 0) p[n - 1] += last * (kTipReach * kContentScale / len);

    // From the tip towards the tail: each point gets a side point left and right.
    Vec2 prevC = p[n - 1], prevL = p[n - 1], prevR = p[n - 1];
    for (int i = n - 2; i >= 1; --i) {
        // With 16 points the width is 10 near the tip, 9 at i = 6 and 4 from i = 2 down.
        const float w = std::clamp(1.5f * static_cast<float>(i), 4.0f, 10.0f);
        Vec2 l, r;
        triangle(l, p[i + 1], p[i], w);
        triangle(r, p[i + 1], p[i], -w);
        const Vec2 c = p[i];
        // Two triangles a side join this point to the previous one. On the first pass the previous
        // three points are all the tip, so the ribbon starts in a point.
        out.insert(out.end(), {{prevC, kCentre}, {prevL, kEdgeA}, {l, kEdgeA}});
        out.insert(out.end(), {{prevC, kCentre}, {l, kEdgeA}, {c, kCentre}});
        out.insert(out.end(), {{prevC, kCentre}, {prevR, kEdgeB}, {r, kEdgeB}});
        out.insert(out.end(), {{prevC, kCentre}, {r, kEdgeB}, {c, kCentre}});
        prevC = c;
        prevL = l;
        prevR = r;
    }
    // The oldest point closes the ribbon.
    out.insert(out.end(), {{prevC, kCentre}, {prevL, kEdgeA}, {p[0], kCentre}});
    out.insert(out.end(), {{prevC, kCentre}, {prevR, kEdgeB}, {p[0], kCentre}});
    return out;
}
