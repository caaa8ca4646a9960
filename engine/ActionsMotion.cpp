// Actions that change one property of the node over time.
#include <cmath>

#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"

namespace engine {

namespace {

// Moves along start + delta·t. Like every position action it adds on top of changes made by
// others meanwhile (a concurrent action or code moving the node), so motions can stack.
class MoveByAction : public FiniteAction {
public:
    // For an absolute move, delta is only a placeholder until start() works it out. For a relative
    // move, to is not read.
    MoveByAction(float d, Vec2 delta, bool absolute, Vec2 to) : FiniteAction(d), delta_(delta), absolute_(absolute), to_(to) {}
    ActionPtr clone() const override { return make<MoveByAction>(duration_, delta_, absolute_, to_); }
    ActionPtr reverse() const override {
        // The point an absolute move set out from belongs to a single run, so there is nothing to
        // turn back to. The reverse is a copy that heads for the same point.
        if (absolute_) return clone();
        return make<MoveByAction>(duration_, Vec2(-delta_.x, -delta_.y), false, Vec2());
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        path_.begin(t);
        // Needs path_.begin() first, because it reads the start recorded there. With a start of
        // (30, 10) and a target of (100, 50), delta_ becomes (70, 40). A restart measures again
        // from wherever the node is then.
        if (absolute_) delta_ = to_ - path_.start;
    }
    void update(float t) override { path_.place(target_, delta_ * t); }

private:
    Vec2 delta_;
    bool absolute_;
    Vec2 to_;
    AddedMove path_;
};

// A cubic curve with two control points. The points are positions when absolute_ is set, otherwise
// offsets from where the node stood at start().
class BezierAction : public FiniteAction {
public:
    BezierAction(float d, Vec2 c1, Vec2 c2, Vec2 end, bool absolute)
        : FiniteAction(d), c1_(c1), c2_(c2), end_(end), absolute_(absolute) {}
    ActionPtr clone() const override { return make<BezierAction>(duration_, c1_, c2_, end_, absolute_); }
    ActionPtr reverse() const override {
        if (absolute_) return clone();
        // The way back begins at the old end, so the control points swap places and are measured
        // from that end. Offsets (0, 10), (20, 10), (20, 0) become (0, 10), (-20, 10), (-20, 0).
        return make<BezierAction>(duration_, c2_ - end_, c1_ - end_, Vec2(-end_.x, -end_.y), false);
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        // previous_ must equal the current position here, or the first update() would take the
        // difference for a move made by someone else.
        start_ = previous_ = t->position();
    }
    void update(float t) override {
        // An absolute curve runs from start_ with nothing added. A relative one runs from zero and
        // has start_ added afterwards. Either way t = 0 gives the start position.
        Vec2 base = absolute_ ? Vec2() : start_;
        Vec2 p0 = absolute_ ? start_ : Vec2();
        // One axis of the curve. The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8
        // and 1/8, at t = 0 only a counts and at t = 1 only d.
        auto bez = [&](float a, float b, float c, float d) {
            float u = 1 - t;
            return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
        };
        Vec2 p(bez(p0.x, c1_.x, c2_.x, end_.x), bez(p0.y, c1_.y, c2_.y, end_.y));
        Vec2 current = target_->position();
        // Whatever moved the node since the last update shows up as a difference from previous_.
        // If this action left it at x = 40 and it is now at 45, offset_ grows by 5 and the rest of
        // the curve is shifted by 5, its end included.
        Vec2 drift = current - previous_;
        offset_ += drift;
        Vec2 out = base + p + offset_;
        target_->setPosition(out);
        // Remembers the position with the offset included, so the action's own step is not counted
        // as drift next time.
        previous_ = out;
    }

private:
    Vec2 c1_, c2_, end_;
    bool absolute_;
    Vec2 start_, previous_, offset_;
};

// Both ends are fixed in start() and each update() writes the scale outright, so a scale set by
// others meanwhile is overwritten, not added to as with moves.
class ScaleAction : public FiniteAction {
public:
    ScaleAction(float d, float sx, float sy, bool relative) : FiniteAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    ActionPtr clone() const override { return make<ScaleAction>(duration_, sx_, sy_, relative_); }
    ActionPtr reverse() const override {
        // A relative scale is undone by its reciprocals: 2 and 4 give 0.5 and 0.25. A zero factor
        // has no reciprocal, so it gets a copy, as an absolute scale does.
        if (!relative_ || sx_ == 0 || sy_ == 0) return clone();
        return make<ScaleAction>(duration_, 1 / sx_, 1 / sy_, true);
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        x0_ = t->scaleX();
        y0_ = t->scaleY();
        // Relative values are factors, not amounts: a node at 1.5 with sx_ = 2 ends at 3.
        x1_ = relative_ ? x0_ * sx_ : sx_;
        y1_ = relative_ ? y0_ * sy_ : sy_;
    }
    void update(float t) override { target_->setScale(lerp(x0_, x1_, t), lerp(y0_, y1_, t)); }

private:
    float sx_, sy_;
    bool relative_;
    float x0_ = 1, y0_ = 1, x1_ = 1, y1_ = 1;
};

// Turns straight from one number to the other without looking for the shorter way round: from 350
// to 10 it goes back through 340 degrees.
class RotateAction : public FiniteAction {
public:
    RotateAction(float d, float deg, bool relative) : FiniteAction(d), deg_(deg), relative_(relative) {}
    ActionPtr clone() const override { return make<RotateAction>(duration_, deg_, relative_); }
    ActionPtr reverse() const override { return relative_ ? ActionPtr(make<RotateAction>(duration_, -deg_, true)) : clone(); }
    void start(Node* t) override {
        FiniteAction::start(t);
        from_ = t->rotation();
        to_ = relative_ ? from_ + deg_ : deg_;
    }
    void update(float t) override { target_->setRotation(lerp(from_, to_, t)); }

private:
    float deg_;
    bool relative_;
    float from_ = 0, to_ = 0;
};

// Relative only. Each update() computes the angles from those stored at start(), so rounding does
// not build up from frame to frame.
class Rotate3DAction : public FiniteAction {
public:
    Rotate3DAction(float d, float ax, float ay, float az) : FiniteAction(d), ax_(ax), ay_(ay), az_(az) {}
    ActionPtr clone() const override { return make<Rotate3DAction>(duration_, ax_, ay_, az_); }
    ActionPtr reverse() const override { return make<Rotate3DAction>(duration_, -ax_, -ay_, -az_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        x0_ = t->rot3dX;
        y0_ = t->rot3dY;
        z0_ = t->rot3dZ;
    }
    void update(float t) override {
        target_->rot3dX = x0_ + ax_ * t;
        target_->rot3dY = y0_ + ay_ * t;
        target_->rot3dZ = z0_ + az_ * t;
    }

private:
    float ax_, ay_, az_;
    float x0_ = 0, y0_ = 0, z0_ = 0;
};

class SkewAction : public FiniteAction {
public:
    SkewAction(float d, float sx, float sy, bool relative) : FiniteAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    ActionPtr clone() const override { return make<SkewAction>(duration_, sx_, sy_, relative_); }
    ActionPtr reverse() const override { return relative_ ? ActionPtr(make<SkewAction>(duration_, -sx_, -sy_, true)) : clone(); }
    void start(Node* t) override {
        FiniteAction::start(t);
        x0_ = t->skewX();
        y0_ = t->skewY();
        // Relative skew is added, unlike relative scale: from 10 with sx_ = 5 it ends at 15, while
        // the absolute form ends at 5. That is why reverse() negates instead of dividing.
        x1_ = relative_ ? x0_ + sx_ : sx_;
        y1_ = relative_ ? y0_ + sy_ : sy_;
    }
    void update(float t) override { target_->setSkew(lerp(x0_, x1_, t), lerp(y0_, y1_, t)); }

private:
    float sx_, sy_;
    bool relative_;
    float x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// Fades from the opacity the node has at start(), whichever kind it is. A fade-in therefore does
// not make the node transparent first; the caller has to do that.
class FadeAction : public FiniteAction {
public:
    // kind: 0 fade-to, 1 fade-in, 2 fade-out (only for reverse()).
    FadeAction(float d, uint8_t to, int kind) : FiniteAction(d), to_(to), kind_(kind) {}
    ActionPtr clone() const override { return make<FadeAction>(duration_, to_, kind_); }
    ActionPtr reverse() const override {
        // Fade-in and fade-out turn into each other with the same duration. A plain fade-to has no
        // known opposite, so it is copied.
        if (kind_ == 1) return make<FadeAction>(duration_, 0, 2);
        if (kind_ == 2) return make<FadeAction>(duration_, 255, 1);
        return clone();
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        from_ = t->opacity();
    }
    void update(float t) override {
        target_->setOpacity(fadedOpacity(from_, to_, t));
    }

private:
    uint8_t to_;
    int kind_;
    uint8_t from_ = 255;
};

class TintAction : public FiniteAction {
public:
    TintAction(float d, Color3B to) : FiniteAction(d), to_(to) {}
    ActionPtr clone() const override { return make<TintAction>(duration_, to_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        from_ = t->color();
    }
    void update(float t) override {
        // Rounds to the nearest step and clamps before narrowing to a byte. If t goes past 1, a
        // channel going from 200 to 255 reaches 266 at t = 1.2, which would wrap to 10 without the
        // clamp.
        auto ch = [&](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
        };
        target_->setColor({ch(from_.r, to_.r), ch(from_.g, to_.g), ch(from_.b, to_.b)});
    }

private:
    Color3B to_, from_;
};

}  // namespace

// The empty delta is filled in by start(), so one action object can be made before the node's
// position is known.
ActionPtr MoveTo(float d, Vec2 to) { return make<MoveByAction>(d, Vec2(), true, to); }
ActionPtr MoveBy(float d, Vec2 delta) { return make<MoveByAction>(d, delta, false, Vec2()); }
ActionPtr ScaleTo(float d, float s) { return make<ScaleAction>(d, s, s, false); }
ActionPtr ScaleTo(float d, float sx, float sy) { return make<ScaleAction>(d, sx, sy, false); }
ActionPtr ScaleBy(float d, float s) { return make<ScaleAction>(d, s, s, true); }
ActionPtr ScaleBy(float d, float sx, float sy) { return make<ScaleAction>(d, sx, sy, true); }
ActionPtr RotateTo(float d, float degrees) { return make<RotateAction>(d, degrees, false); }
ActionPtr RotateBy(float d, float degrees) { return make<RotateAction>(d, degrees, true); }
ActionPtr Rotate3DBy(float d, float ax, float ay, float az) { return make<Rotate3DAction>(d, ax, ay, az); }
ActionPtr SkewTo(float d, float sx, float sy) { return make<SkewAction>(d, sx, sy, false); }
ActionPtr SkewBy(float d, float sx, float sy) { return make<SkewAction>(d, sx, sy, true); }
// The kind passed here has to match the target opacity, since reverse() picks the opposite fade by
// kind alone.
ActionPtr FadeIn(float d) { return make<FadeAction>(d, 255, 1); }
ActionPtr FadeOut(float d) { return make<FadeAction>(d, 0, 2); }
ActionPtr FadeTo(float d, uint8_t opacity) { return make<FadeAction>(d, opacity, 0); }
ActionPtr TintTo(float d, Color3B to) { return make<TintAction>(d, to); }
// Here c1, c2 and end are positions in the node's own position coordinates; BezierBy takes all
// three as offsets from the start, not from one another.
ActionPtr BezierTo(float d, Vec2 c1, Vec2 c2, Vec2 end) { return make<BezierAction>(d, c1, c2, end, true); }
ActionPtr BezierBy(float d, Vec2 c1, Vec2 c2, Vec2 end) { return make<BezierAction>(d, c1, c2, end, false); }

}  // namespace engine
