// BusyNodes lists the nodes that have actions or timers, so a frame visits those nodes and no
// others: a battle has over a thousand nodes and fewer than half of them ever do anything. A
// node enlists itself when it gets its first action or timer and leaves when it has none (or
// is destroyed). The list keeps the order the nodes enlisted; a leaving node leaves a hole
// that a later frame's compaction closes, so positions stay put while a frame runs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Node;

class BusyNodes {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    static uint32_t enlist(Node* n);
    static void leave(uint32_t slot);
    // Closes the holes, keeping the order, once there are enough of them to be worth it; the
    // nodes learn their new places. Called between frames.
    static void compact();
    // Slots 0..count()-1; a slot holds null once its node left during this frame. Read inline:
    // a frame asks for every slot several times.
    static size_t count() { return count_; }
    static Node* at(size_t slot) { return slots_[slot]; }

private:
    // The list's storage as it stands, kept up to date by enlist and compact.
    static inline Node** slots_ = nullptr;
    static inline size_t count_ = 0;
};

}  // namespace engine
