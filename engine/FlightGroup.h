// FlightGroup flies nodes as Flight run on each of them would, from one action of its own: the
// shots of a battle's guns, some ninety at once under a held flamethrower. The shots stay where
// their maker put them (children of the battle, at their own z); the group only holds them, so
// they are not busy nodes of their own and have no action objects. A frame reads the group's
// compact row and writes each shot's position and scale.
//
// While a shot keeps its parent it shows, frame for frame and to the last bit, what Flight
// would show: first moved in the frame after it was added, its call made in the frame it
// arrives. A shot taken away by others (a removal stops a Flight) is let go with no more moves
// and no call. The group is idle (no action) while it holds no shot.
#pragma once

#include <cstdint>
#include <vector>

#include "Actions.h"
#include "FlightMotion.h"
#include "Node.h"

namespace engine {

class FlightGroup : public Node {
public:
    static Ptr<FlightGroup> create();
    const char* className() const override { return "FlightGroup"; }

    // Starts `shot`, which must already have a parent, on `course`; `atEnd` is called with it
    // when it arrives.
    void add(const Ptr<Node>& shot, const FlightMotion::Course& course, CallFn atEnd);
    // Shots still flying.
    size_t flying() const { return flights_.size(); }

    // Moves every shot's time on by dt; called by the group's own action.
    void advanceFlights(float dt);

private:
    struct Flight {
        Ptr<Node> node;  // held, so a shot taken away by others is never left dangling
        uint64_t startFrame;
        float elapsed;
        bool over;  // it arrived (its call made), or it was taken away
        FlightMotion motion;
        FlightMotion::Course course;
        CallFn atEnd;
    };

    std::vector<Flight> flights_;  // in the order added
};

}  // namespace engine
