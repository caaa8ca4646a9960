// GroupDrive is the one action of a group node that moves many nodes from a row of its own
// (FloatAwayGroup, SpreadAndFadeGroup, FlightGroup): it never ends by itself and hands each
// frame's time to the group, which stops it when it holds nothing more.
#pragma once

#include <algorithm>
#include <cstddef>

#include "Action.h"

namespace engine {

template <class Group, void (Group::*Advance)(float)>
class GroupDrive : public Action {
public:
    ActionPtr clone() const override { return make<GroupDrive>(); }
    bool advance(float dt) override {
        if (!running_) return true;
        (static_cast<Group*>(target_)->*Advance)(dt);
        return done_;
    }
};

// Takes the `ended` members marked `over` out of a group's row after a frame, and stops the
// group's drive when none is left. Members mostly end oldest first, at the front, so then the
// rest moves once.
template <class Group, class Row>
void dropEnded(Group& group, Row& row, size_t ended) {
    if (ended == 0) return;
    auto done = [](const auto& m) { return m.over; };
    auto front = std::find_if_not(row.begin(), row.end(), done);
    if (static_cast<size_t>(front - row.begin()) == ended)
        row.erase(row.begin(), front);
    else
        row.erase(std::remove_if(row.begin(), row.end(), done), row.end());
    if (row.empty()) group.stopAllActions();
}

}  // namespace engine
