// FloatAwayGroup holds nodes that rise, fade and go (the hit numbers over a creature) and moves
// them all from one action of its own. In a heavy battle hundreds float at once; as members of
// a group they are not busy nodes of their own and have no action objects.
//
// A frame only counts each member's time, in a compact row, and removes the members whose time
// is up. Their positions and opacities are brought to that time when the group is drawn (or
// settled for a dump): the drawing reads those nodes anyway, and nothing else looks at them.
// Once settled, each member shows, to the last bit, what FloatAway run on it would show; it is
// first moved in the frame after it was added and removed in the same frame as FloatAway would
// remove it. The group stays idle (no action) while it has no members.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "Action.h"
#include "FloatAwayMotion.h"
#include "Geometry.h"
#include "Node.h"

namespace engine {

class FloatAwayGroup : public Node {
public:
    static Ptr<FloatAwayGroup> create(float moveTime, Vec2 delta, float fadeTime);
    FloatAwayGroup(float moveTime, Vec2 delta, float fadeTime);
    const char* className() const override { return "FloatAwayGroup"; }

    // Adds `member` as a child (z 0) and starts it floating away: by the group's rise, or by
    // a rise of its own (a burst's pieces fly out along their rays).
    void add(const Ptr<Node>& member);
    void add(const Ptr<Node>& member, Vec2 delta);
    // Once its last member has gone, the group takes itself away from its parent: a group made
    // for one burst leaves nothing behind.
    void leaveWhenEmpty() { leaves_ = true; }
    // Members still floating.
    size_t floating() const { return members_.size(); }

    // Counts every member's time on by dt and removes those whose time is up; called by the
    // group's own action.
    void advanceMembers(float dt);
    // Brings the members' positions and opacities to their counted time.
    void settle() override;
    void visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;

private:
    // What a frame reads of each member, side by side with the others.
    struct Clock {
        uint64_t startFrame;
        float elapsed;
        bool counted;   // its time has been counted at least once: it has begun to move
        bool floating;  // false once removed, until the entry is dropped
    };
    // What only settling and removal read: the motion lives here, not in an action object.
    struct Member {
        Ptr<Node> node;  // held, so a member taken away by others meanwhile is never left dangling
        FloatAwayMotion motion;
    };

    float move_, fade_;
    Vec2 delta_;
    std::vector<Clock> clocks_;   // clocks_[i] is members_[i]'s
    std::deque<Member> members_;  // the oldest leave from the front without moving the rest
    bool settled_ = true;
    bool leaves_ = false;
};

}  // namespace engine
