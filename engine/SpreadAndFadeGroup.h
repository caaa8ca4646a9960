// SpreadAndFadeGroup makes nodes spread and fade as SpreadAndFade run on each of them would, from
// one action of its own: the water ripples a battle's walkers leave behind them, well over a
// hundred at once. The ripples stay where their maker put them (children of the battle, at their
// own z); the group only holds them, so they are not busy nodes of their own and have no action
// objects. A frame reads the group's compact row and writes each ripple's scale (and, while it
// fades, its opacity): of the ripple itself, only the line that holds those.
//
// While a ripple keeps its parent it shows, frame for frame and to the last bit, what
// SpreadAndFade would show: first moved in the frame after it was added, its call made in the
// same frame, before the fade of that frame. A ripple taken away by others is no longer shown;
// the group lets its time run out unseen and makes no call for it. The group is idle (no action)
// while it holds no ripple.
#pragma once

#include <cstdint>
#include <vector>

#include "Actions.h"
#include "Node.h"
#include "SpreadAndFadeMotion.h"

namespace engine {

class SpreadAndFadeGroup : public Node {
public:
    // The spread and fade every ripple makes, and the call made with each when its scale ends.
    static Ptr<SpreadAndFadeGroup> create(const SpreadAndFadeMotion::Shape& shape, CallFn atScaleEnd);
    SpreadAndFadeGroup(const SpreadAndFadeMotion::Shape& shape, CallFn atScaleEnd);
    const char* className() const override { return "SpreadAndFadeGroup"; }

    // Starts `ripple`, which must already have a parent, spreading and fading.
    void add(const Ptr<Node>& ripple);
    // Ripples still held.
    size_t spreading() const { return ripples_.size(); }

    // Moves every ripple's time on by dt; called by the group's own action.
    void advanceRipples(float dt);

private:
    struct Ripple {
        Ptr<Node> node;  // held, so a ripple taken away by others is never left dangling
        uint64_t startFrame;
        float elapsed;
        bool over;  // its spread and fade are done, or its call took it away
        SpreadAndFadeMotion motion;
    };

    SpreadAndFadeMotion::Shape shape_;
    CallFn atScaleEnd_;
    std::vector<Ripple> ripples_;  // in the order added; all last as long, so the oldest end first
};

}  // namespace engine
