#include "FlightGroup.h"

#include "App.h"
#include "Assert.h"
#include "GroupDrive.h"
#include "PhasedAction.h"

namespace engine {

namespace {

using AdvanceFlights = GroupDrive<FlightGroup, &FlightGroup::advanceFlights>;

// How many shots ahead the row asks for the shot's node: the nodes lie all over the heap.
constexpr size_t kAhead = 4;

}  // namespace

Ptr<FlightGroup> FlightGroup::create() { return make<FlightGroup>(); }

void FlightGroup::add(const Ptr<Node>& shot, const FlightMotion::Course& course, CallFn atEnd) {
    MG_ASSERT(shot && shot->parent());
    // As Node::run counts frames: the shot first moves in the next one.
    flights_.push_back({shot, App::get().frame(), 0.0f, false, FlightMotion(), course, std::move(atEnd)});
    if (runningActions() == 0) run(make<AdvanceFlights>());
}

void FlightGroup::advanceFlights(float dt) {
    Ptr<Node> keep(this);
    const uint64_t frame = App::get().frame();
    size_t ended = 0;
    // Shots added meanwhile (by a call) wait for the next frame; the row may grow during a
    // call, so entries are looked up afresh after every one.
    const size_t count = flights_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            // The line with the parent and the one with the position and the scale.
            const char* line = reinterpret_cast<const char*>(flights_[i + kAhead].node.get());
            __builtin_prefetch(line);
            __builtin_prefetch(line + 64);
        }
        Flight* f = &flights_[i];
        if (f->over || f->startFrame >= frame) continue;
        Node* node = f->node.get();
        if (!node->parent()) {
            f->over = true;
            ++ended;
            continue;
        }
        f->elapsed += dt;
        if (!f->motion.seek(f->course, node, f->elapsed)) continue;
        f->over = true;
        ++ended;
        // The call may add shots (the row may move) and take any shot away, this one too.
        callBack(f->atEnd, node);
    }
    dropEnded(*this, flights_, ended);
}

}  // namespace engine
