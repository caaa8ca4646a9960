// FloatAway: the move, fade and removal that floating numbers and marks do, in one action.
// Hundreds of them run at once in a heavy battle; as one object per node they cost one visit
// per frame instead of a walk through a sequence and its three members. Every step below does
// the same arithmetic in the same order as Sequence({MoveBy, FadeOut, RemoveSelf}), so the
// positions, opacities and the frame of removal are identical.
#include "Actions.h"
#include "FloatAwayMotion.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class FloatAwayAction : public PhasedAction {
public:
    FloatAwayAction(float moveTime, Vec2 delta, float fadeTime)
        : PhasedAction(((0.0f + moveTime) + fadeTime) + 0.0f), motion_(moveTime, delta, fadeTime) {}
    ActionPtr clone() const override { return make<FloatAwayAction>(motion_.moveTime(), motion_.delta(), motion_.fadeTime()); }
    ActionPtr reverse() const override {
        const Vec2 d = motion_.delta();
        return Sequence({RemoveSelf(), FadeIn(motion_.fadeTime()), MoveBy(motion_.moveTime(), Vec2(-d.x, -d.y))});
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        motion_.restart();
    }

private:
    bool chainDone() const override { return motion_.done(); }
    void seek(float time) override {
        if (!motion_.seek(target_, time)) return;
        // Removing with cleanup stops this action; then it must not touch the node again.
        Ptr<Node> keep(target_);
        target_->removeFromParent(true);
    }

    FloatAwayMotion motion_;
};

}  // namespace

ActionPtr FloatAway(float moveTime, Vec2 delta, float fadeTime) { return make<FloatAwayAction>(moveTime, delta, fadeTime); }

}  // namespace engine
