/*
 * Turns rectangles and polygons into lists of half-open pixel spans, one list per row, and
 * combines such lists. Shapes pass through addSpan, which clips to the box and joins touching
 * spans, so each row stays sorted with at least one pixel between spans. intersect and invert keep
 * that form, and toRegion relies on it when it compares rows.
 */
#include "PixelMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The first pixel whose centre is at or past the coordinate.
int firstCentreFrom(float v) { return static_cast<int>(std::ceil(v - 0.5f)); }
}  // namespace

// A reversed box becomes an empty one, so the row count is never negative. rows_ is sized from y0_
// and y1_, which must stay declared before it.
PixelMask::PixelMask(int x0, int y0, int x1, int y1)
    : x0_(x0), y0_(y0), x1_(std::max(x0, x1)), y1_(std::max(y0, y1)), rows_(static_cast<size_t>(y1_ - y0_)) {}

PixelMask PixelMask::covering(const Rect& r) {
    return PixelMask(static_cast<int>(std::floor(r.minX())), static_cast<int>(std::floor(r.minY())),
                     static_cast<int>(std::ceil(r.maxX())), static_cast<int>(std::ceil(r.maxY())));
}

void PixelMask::addSpan(int y, int a, int b) {
    if (y < y0_ || y >= y1_) return;
    a = std::max(a, x0_);
    b = std::min(b, x1_);
    if (a >= b) return;
    std::vector<Span>& spans = row(y);
    // Merge with every span the new one overlaps or touches.
    auto first = std::lower_bound(spans.begin(), spans.end(), a, [](const Span& s, int v) { return s.second < v; });
    auto last = first;
    // Touching ends count too: with [2,5) and [8,10) held, adding [5,8) leaves the single span
    // [2,10).
    while (last != spans.end() && last->first <= b) {
        a = std::min(a, last->first);
        b = std::max(b, last->second);
        ++last;
    }
    first = spans.erase(first, last);
    spans.insert(first, {a, b});
}

void PixelMask::addRect(const Rect& r) {
    // Rounding both edges the same way keeps neighbours apart: 0.5 to 2.5 takes pixels 0 and 1,
    // and a rectangle starting at 2.5 goes on from pixel 2.
    int xa = firstCentreFrom(r.minX()), xb = firstCentreFrom(r.maxX());
    int ya = std::max(firstCentreFrom(r.minY()), y0_), yb = std::min(firstCentreFrom(r.maxY()), y1_);
    for (int y = ya; y < yb; ++y) addSpan(y, xa, xb);
}

void PixelMask::addPolygon(const Vec2* p, int n) {
    if (n < 3) return;
    float minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    int ya = std::max(firstCentreFrom(minY), y0_), yb = std::min(firstCentreFrom(maxY), y1_);
    std::vector<float> crossings;
    for (int y = ya; y < yb; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (int i = 0; i < n; ++i) {
            const Vec2& a = p[i];
            // The last point joins back to the first; a closed outline crosses the scan line an
            // even number of times, so the crossings pair up.
            const Vec2& b = p[(i + 1) % n];
            // Half-open in y, so a vertex on the scan line is counted once.
            if ((a.y <= yc) != (b.y <= yc)) crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Crossings at 1, 3, 5 and 7 fill pixels 1, 2, 5 and 6.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
            addSpan(y, firstCentreFrom(crossings[k]), firstCentreFrom(crossings[k + 1]));
    }
}

void PixelMask::add(const Region& region) {
    for (const Rect& r : region) addRect(r);
}

void PixelMask::intersect(const PixelMask& other) {
    for (int y = y0_; y < y1_; ++y) {
        std::vector<Span>& mine = row(y);
        if (mine.empty()) continue;
        std::vector<Span> out;
        if (y >= other.y0_ && y < other.y1_) {
            const std::vector<Span>& theirs = other.row(y);
            size_t i = 0, j = 0;
            while (i < mine.size() && j < theirs.size()) {
                int a = std::max(mine[i].first, theirs[j].first), b = std::min(mine[i].second, theirs[j].second);
                if (a < b) out.push_back({a, b});
                // The span that ends first can meet nothing more, while the other may: [0,10)
                // against [2,4) and [6,12) gives [2,4) and [6,10).
                if (mine[i].second < theirs[j].second) ++i;
                else ++j;
            }
        }
        mine.swap(out);
    }
}

void PixelMask::invert() {
    for (auto& spans : rows_) {
        std::vector<Span> out;
        int x = x0_;
        for (const Span& s : spans) {
            if (s.first > x) out.push_back({x, s.first});
            x = s.second;
        }
        // In a box from 0 to 10, a row with [2,5) becomes [0,2) and [5,10); an empty row becomes
        // full.
        if (x < x1_) out.push_back({x, x1_});
        spans.swap(out);
    }
}

bool PixelMask::contains(int x, int y) const {
    if (y < y0_ || y >= y1_) return false;
    for (const Span& s : row(y))
        if (x >= s.first && x < s.second) return true;
    return false;
}

bool PixelMask::empty() const {
    return std::all_of(rows_.begin(), rows_.end(), [](const std::vector<Span>& r) { return r.empty(); });
}

Region PixelMask::toRegion() const {
    Region out;
    int y = y0_;
    while (y < y1_) {
        // A run of rows with the same spans becomes one rectangle per span.
        int end = y + 1;
        while (end < y1_ && row(end) == row(y)) ++end;
        // Four equal rows from y 3, each holding [2,5), come out as Rect(2, 3, 3, 4).
        for (const Span& s : row(y))
            out.push_back(Rect(static_cast<float>(s.first), static_cast<float>(y), static_cast<float>(s.second - s.first),
                               static_cast<float>(end - y)));
        y = end;
    }
    return out;
}

}  // namespace engine
