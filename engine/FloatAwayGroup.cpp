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
    // As Node::run counts frames: the member first moves in the next one.
    members_.push_back({member, FloatAwayMotion(move_, delta_, fade_), 0.0f, App::get().frame(), true});
    if (runningActions() == 0) run(make<AdvanceMembers>());
}

void FloatAwayGroup::advanceMembers(float dt) {
    Ptr<Node> keep(this);
    const uint64_t frame = App::get().frame();
    // Members added while this runs (a removal's side effects) wait for the next frame; the
    // list may grow meanwhile, so entries are looked up afresh after every removal.
    for (size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].startFrame >= frame || !members_[i].floating) continue;
        Member& m = members_[i];
        m.elapsed += dt;
        if (!m.motion.seek(m.node.get(), m.elapsed)) continue;
        m.floating = false;
        Ptr<Node> gone = m.node;
        gone->removeFromParent(true);
    }
    members_.erase(std::remove_if(members_.begin(), members_.end(), [](const Member& m) { return !m.floating; }),
                   members_.end());
    if (members_.empty()) stopAllActions();
}

}  // namespace engine
