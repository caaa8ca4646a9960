#include "SpreadAndFadeGroup.h"

#include "App.h"
#include "Assert.h"
#include "GroupDrive.h"
#include "PhasedAction.h"

namespace engine {

namespace {

using AdvanceRipples = GroupDrive<SpreadAndFadeGroup, &SpreadAndFadeGroup::advanceRipples>;

// How many ripples ahead the row asks for the ripple's node: the nodes lie all over the heap.
constexpr size_t kAhead = 4;

}  // namespace

Ptr<SpreadAndFadeGroup> SpreadAndFadeGroup::create(const SpreadAndFadeMotion::Shape& shape, CallFn atScaleEnd) {
    return make<SpreadAndFadeGroup>(shape, std::move(atScaleEnd));
}

SpreadAndFadeGroup::SpreadAndFadeGroup(const SpreadAndFadeMotion::Shape& shape, CallFn atScaleEnd)
    : shape_(shape), atScaleEnd_(std::move(atScaleEnd)) {}

void SpreadAndFadeGroup::add(const Ptr<Node>& ripple) {
    MG_ASSERT(ripple && ripple->parent());
    // As Node::run counts frames: the ripple first moves in the next one.
    ripples_.push_back({ripple, App::get().frame(), 0.0f, false, SpreadAndFadeMotion()});
    if (runningActions() == 0) run(make<AdvanceRipples>());
}

void SpreadAndFadeGroup::advanceRipples(float dt) {
    Ptr<Node> keep(this);
    const uint64_t frame = App::get().frame();
    size_t ended = 0;
    // Ripples added meanwhile (by a call) wait for the next frame; the row may grow during a
    // call, so entries are looked up afresh after every one.
    const size_t count = ripples_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            // The line with the scale and the opacity; the first line too once the fade, which
            // sets the opacity through a virtual call, is near.
            const Ripple& ahead = ripples_[i + kAhead];
            const char* line = reinterpret_cast<const char*>(ahead.node.get());
            __builtin_prefetch(line + 64);
            if (ahead.elapsed + 2 * dt >= shape_.fadeDelay) __builtin_prefetch(line);
        }
        Ripple* r = &ripples_[i];
        if (r->startFrame >= frame) continue;
        Node* node = r->node.get();
        r->elapsed += dt;
        if (r->motion.seekScale(shape_, node, r->elapsed) && node->parent()) {
            // The call is for a ripple still shown. It may add ripples; when it takes this one
            // away, the frame's fade is not made, as SpreadAndFade makes none once its call
            // has taken the node away.
            callBack(atScaleEnd_, node);
            r = &ripples_[i];
            if (!node->parent()) {
                r->over = true;
                ++ended;
                continue;
            }
        }
        r->motion.seekFade(shape_, node, r->elapsed);
        if (r->motion.done()) {
            r->over = true;
            ++ended;
        }
    }
    // They all last as long, so those ended are the oldest, at the front.
    dropEnded(*this, ripples_, ended);
}

}  // namespace engine
