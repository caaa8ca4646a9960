// The arithmetic the property actions share, in one place: the fused actions (FloatAway,
// SpreadAndFade) must match the plain ones bit for bit, so they compute with the same code.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Node.h"

namespace engine {

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// The opacity a fade from `from` to `to` shows at normalised time t.
inline uint8_t fadedOpacity(uint8_t from, uint8_t to, float t) {
    const float o = std::clamp(lerp(static_cast<float>(from), static_cast<float>(to), t), 0.0f, 255.0f);
    return static_cast<uint8_t>(std::lround(o));
}

// A move as MoveTo and MoveBy make it: it adds on top of moves made by others meanwhile, its
// start shifting by whatever moved the node since the move last placed it.
struct AddedMove {
    Vec2 start, previous;
    void begin(const Node* target) { start = previous = target->position(); }
    // Places the target `offset` from the (shifted) start.
    void place(Node* target, Vec2 offset) {
        const Vec2 current = target->position();
        start += current - previous;
        const Vec2 p = start + offset;
        target->setPosition(p);
        previous = p;
    }
};

}  // namespace engine
