// PixelMask is a set of whole target pixels inside a bounding box, kept as sorted,
// non-overlapping spans per row. Clipping nodes build their stencils with it: shapes and
// picture pixels go in, the set can be inverted within its box and cut by an outer clip, and
// it comes out as a Region of disjoint rectangles, where runs of rows with the same spans
// become one rectangle (an axis-aligned rectangle stays one rectangle).
//
// A pixel belongs to a shape when its centre lies inside it; polygons are filled with the
// even-odd rule, so any simple polygon works, turned or not.
#pragma once

#include <utility>
#include <vector>

#include "DrawList.h"
#include "Geometry.h"

namespace engine {

class PixelMask {
public:
    // Pixels x0 ≤ x < x1, y0 ≤ y < y1; nothing outside the box is ever kept.
    PixelMask(int x0, int y0, int x1, int y1);
    // The box of pixels a target rectangle covers (its edges rounded to whole pixels).
    static PixelMask covering(const Rect& r);

    void addSpan(int y, int x0, int x1);  // x0 ≤ x < x1 on row y
    void addRect(const Rect& r);
    void addPolygon(const Vec2* points, int count);
    void add(const Region& region);
    // Keeps only the pixels that are also in `other`.
    void intersect(const PixelMask& other);
    // Swaps set and unset pixels within the box.
    void invert();

    bool contains(int x, int y) const;
    bool empty() const;
    Region toRegion() const;

private:
    using Span = std::pair<int, int>;
    std::vector<Span>& row(int y) { return rows_[static_cast<size_t>(y - y0_)]; }
    const std::vector<Span>& row(int y) const { return rows_[static_cast<size_t>(y - y0_)]; }

    int x0_, y0_, x1_, y1_;
    std::vector<std::vector<Span>> rows_;
};

}  // namespace engine
