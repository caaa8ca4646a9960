// Listener is the base of the input listeners bound to a node (touch and key listeners).
// A listener hears nothing while its node is not in the scene on top of the stack, while it
// is disabled, or after App::removeAllListeners() was called after it was registered.
#pragma once

#include <cstdint>

#include "Object.h"

namespace engine {

class Node;

class Listener : public Object {
public:
    Listener();
    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    uint64_t serial() const { return serial_; }

    // Engine internal: Node::addListener binds it.
    void bind(Node* n) { node_ = n; }

private:
    Node* node_ = nullptr;  // not owned: the node owns its listeners
    bool enabled_ = true;
    uint64_t serial_;
};

}  // namespace engine
