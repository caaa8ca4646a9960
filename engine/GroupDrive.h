// GroupDrive is the one action of a group node that moves many nodes from a row of its own
// (FloatAwayGroup, SpreadAndFadeGroup, FlightGroup): it never ends by itself and hands each
// frame's time to the group, which stops it when it holds nothing more.
#pragma once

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

}  // namespace engine
