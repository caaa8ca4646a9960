/*
 * Packs rectangles by tracking the free space as a list of possibly overlapping rectangles. An
 * insertion scores every free rectangle that is big enough, takes the top-left corner of the best
 * one, then cuts the used area out of the list and removes redundant entries. A failed insertion
 * leaves the list unchanged.
 */
#include "RectPacker.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace art {

RectPacker::RectPacker(int width, int height) { free_.push_back({0, 0, width, height}); }

std::optional<Rect> RectPacker::insert(int w, int h) {
    std::optional<Rect> best;
    std::tuple<int, int, int, int> bestScore{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    for (const Rect& f : free_) {
        if (w > f.w || h > f.h) continue;
        int leftoverX = f.w - w, leftoverY = f.h - h;
        // Tuples compare left to right, so position matters only when both leftovers tie. A 50 by
        // 50 request scores (20, 50) in a 70 by 100 space and (30, 50) in a 100 by 80 one, so the
        // first wins.
        std::tuple<int, int, int, int> score{std::min(leftoverX, leftoverY), std::max(leftoverX, leftoverY), f.y,
                                             f.x};
        if (score < bestScore) {
            bestScore = score;
            best = Rect{f.x, f.y, w, h};
        }
    }
    if (best) {
        splitFreeRects(*best);
        pruneFreeRects();
    }
    return best;
}

static bool intersects(const Rect& a, const Rect& b) {
    // Strict comparisons mean that rectangles which merely share an edge do not intersect.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

static bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

void RectPacker::splitFreeRects(const Rect& used) {
    std::vector<Rect> next;
    next.reserve(free_.size() + 4);
    for (const Rect& f : free_) {
        if (!intersects(f, used)) {
            next.push_back(f);
            continue;
        }
        // Keep the up to four maximal pieces of f that lie outside the used rectangle.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        // The pieces overlap on purpose: placing 30 by 20 in an empty 100 by 100 sheet leaves 70
        // by 100 on the right and 100 by 80 below.
        if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    free_ = std::move(next);
}

void RectPacker::pruneFreeRects() {
    // Drop every free rectangle that lies inside another one (of two equal ones, keep the first).
    std::vector<Rect> kept;
    kept.reserve(free_.size());
    for (size_t i = 0; i < free_.size(); ++i) {
        bool redundant = false;
        for (size_t j = 0; j < free_.size() && !redundant; ++j) {
            if (i == j || !contains(free_[j], free_[i])) continue;
            // Equal rectangles contain each other, so only the later one is dropped; otherwise
            // both would vanish.
            redundant = !contains(free_[i], free_[j]) || j < i;
        }
        if (!redundant) kept.push_back(free_[i]);
    }
    free_ = std::move(kept);
}

}  // namespace art
