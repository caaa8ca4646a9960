// FloatAwayGroup holds nodes that rise, fade and go (the hit numbers over a creature) and moves
// them all from one action of its own. In a heavy battle hundreds float at once; as members of
// a group they are not busy nodes of their own and have no action objects, so a frame visits the
// group once and reads the members' motions in a row. Each member does, frame for frame and to
// the last bit, what FloatAway run on it would do, and it is first moved in the frame after it
// was added. The group stays idle (no action) while it has no members.
#pragma once

#include <cstdint>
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

    // Adds `member` as a child (z 0) and starts it floating away.
    void add(const Ptr<Node>& member);
    // Members still floating.
    size_t floating() const { return members_.size(); }

    // Moves every member on by dt; called by the group's own action.
    void advanceMembers(float dt);

private:
    // The motion lives in the member's entry, not in an action object of its own: a frame
    // reads the entries in a row.
    struct Member {
        Ptr<Node> node;  // held, so a member taken away by others meanwhile is never left dangling
        FloatAwayMotion motion;
        float elapsed;
        uint64_t startFrame;
        bool floating;
    };

    float move_, fade_;
    Vec2 delta_;
    std::vector<Member> members_;
};

}  // namespace engine
