#include "FloatAwayGroup.h"

#include <algorithm>

#include "Actions.h"
#include "App.h"
#include "Assert.h"

namespace engine {

namespace {

// The group's one action: never ends by itself; the group stops it when the last member goes.
class AdvanceMembers : public Action {
public:
    ActionPtr clone() const override { return make<AdvanceMembers>(); }
    bool advance(float dt) override {
        if (!running_) return true;
        static_cast<FloatAwayGroup*>(target_)->advanceMembers(dt);
        return done_;
    }
};

}  // namespace

Ptr<FloatAwayGroup> FloatAwayGroup::create(float moveTime, Vec2 delta, float fadeTime) {
    return make<FloatAwayGroup>(moveTime, delta, fadeTime);
}

FloatAwayGroup::FloatAwayGroup(float moveTime, Vec2 delta, float fadeTime)
    : move_(moveTime), fade_(fadeTime), delta_(delta) {}

void FloatAwayGroup::add(const Ptr<Node>& member) {
    MG_ASSERT(member && !member->parent());
    addChild(member, 0);
    Ptr<Action> a = FloatAway(move_, delta_, fade_);
    a->start(member.get());
    // As Node::run counts frames: the member first moves in the next one.
    members_.push_back({member, a, App::get().frame()});
    if (runningActions() == 0) run(make<AdvanceMembers>());
}

void FloatAwayGroup::advanceMembers(float dt) {
    Ptr<Node> keep(this);
    const uint64_t frame = App::get().frame();
    // Members added while this runs (a removal's side effects) wait for the next frame.
    for (size_t i = 0; i < members_.size(); ++i) {
        Member& m = members_[i];
        if (m.startFrame >= frame || !m.floatAway->isRunning()) continue;
        Ptr<Action> a = m.floatAway;
        a->advance(dt);
    }
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [](const Member& m) { return !m.floatAway->isRunning(); }),
                   members_.end());
    if (members_.empty()) stopAllActions();
}

}  // namespace engine
