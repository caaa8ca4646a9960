// MenuItem is the base of everything a Menu can hold: a node with an enabled flag, a selected
// state (the finger is on it) and a callback that runs when it is activated (the finger is
// lifted on it). Items are ordinary nodes: they take children (labels inside buttons), run
// actions, carry tags and may be rotated, skewed and scaled; the menu hit-tests them through
// their full world transform. Like pictures they turn about their centre by default.
//
// A disabled item is never hit and its activate() does nothing. The item and its callback
// stay alive for the length of the callback, so a callback may remove the item, its menu, or
// replace the scene.
#pragma once

#include <functional>

#include "Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    MenuItem();
    const char* className() const override { return "MenuItem"; }

    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isSelected() const { return selected_; }

    // The finger came onto the item / left it.
    virtual void select() { selected_ = true; }
    virtual void unselect() { selected_ = false; }
    // Runs the callback with this item as the sender (nothing when disabled).
    virtual void activate();

    void setCallback(Callback cb) { callback_ = std::move(cb); }

    // True when `world` lands on the item's content rectangle, taken through its world
    // transform; an empty or flattened item is never hit.
    bool hit(Vec2 world) const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
