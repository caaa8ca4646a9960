#include "FloatAwayGroup.h"

#include <algorithm>

#include "Actions.h"
#include "App.h"
#include "Assert.h"
#include "GroupDrive.h"

namespace engine {

namespace {

using AdvanceMembers = GroupDrive<FloatAwayGroup, &FloatAwayGroup::advanceMembers>;

}  // namespace

Ptr<FloatAwayGroup> FloatAwayGroup::create(float moveTime, Vec2 delta, float fadeTime) {
    return make<FloatAwayGroup>(moveTime, delta, fadeTime);
}

FloatAwayGroup::FloatAwayGroup(float moveTime, Vec2 delta, float fadeTime)
    : move_(moveTime), fade_(fadeTime), delta_(delta) {}

void FloatAwayGroup::add(const Ptr<Node>& member) { add(member, delta_); }

void FloatAwayGroup::add(const Ptr<Node>& member, Vec2 delta) {
    MG_ASSERT(member && !member->parent());
    addChild(member, 0);
    // As Node::run counts frames: the member first moves in the next one.
    clocks_.push_back({App::get().frame(), 0.0f, false, true});
    members_.push_back({member, FloatAwayMotion(move_, delta, fade_)});
    if (runningActions() == 0) run(make<AdvanceMembers>());
}

void FloatAwayGroup::advanceMembers(float dt) {
    Ptr<Node> keep(this);
    const uint64_t frame = App::get().frame();
    const float end = FloatAwayMotion(move_, delta_, fade_).endTime();
    settled_ = false;
    size_t removed = 0;
    // Members added while this runs (a removal's side effects) wait for the next frame; the
    // rows may grow meanwhile, so entries are looked up afresh after every removal.
    for (size_t i = 0; i < clocks_.size(); ++i) {
        Clock& c = clocks_[i];
        if (c.startFrame >= frame || !c.floating) continue;
        c.elapsed += dt;
        c.counted = true;
        if (c.elapsed < end) continue;
        c.floating = false;
        ++removed;
        // The last seek: the end of the rise and of the fade, as FloatAway leaves the node.
        Member& m = members_[i];
        const bool due = m.motion.seek(m.node.get(), c.elapsed);
        MG_ASSERT(due);
        Ptr<Node> gone = m.node;
        gone->removeFromParent(true);
    }
    // Members all float for the same time, so those gone are the oldest, at the front: they
    // are dropped without moving the others. Anything else is packed in order.
    if (removed == 0) return;
    size_t gone = 0;
    while (gone < clocks_.size() && !clocks_[gone].floating) ++gone;
    clocks_.erase(clocks_.begin(), clocks_.begin() + static_cast<std::ptrdiff_t>(gone));
    members_.erase(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(gone));
    if (removed > gone) {
        size_t kept = 0;
        for (size_t i = 0; i < clocks_.size(); ++i) {
            if (!clocks_[i].floating) continue;
            if (kept != i) {
                clocks_[kept] = clocks_[i];
                members_[kept] = std::move(members_[i]);
            }
            ++kept;
        }
        clocks_.resize(kept);
        members_.resize(kept, {nullptr, FloatAwayMotion(move_, delta_, fade_)});
    }
    if (!members_.empty()) return;
    stopAllActions();
    if (leaves_) removeFromParent(true);
}

void FloatAwayGroup::settle() {
    if (settled_) return;
    settled_ = true;
    for (size_t i = 0; i < clocks_.size(); ++i)
        if (clocks_[i].counted && clocks_[i].floating) members_[i].motion.seek(members_[i].node.get(), clocks_[i].elapsed);
}

void FloatAwayGroup::visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    settle();
    Node::visit(ctx, parentWorld, parentOpacity, parentColor);
}

}  // namespace engine
