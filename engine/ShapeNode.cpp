/*
 * Filled shapes are cut into triangles once, when they are added, and the index lists are kept, so
 * drawing only tints the colours and passes the points on. The add functions all end in
 * addPolygon, which stores a shape only if triangulate found at least one triangle. Shapes are
 * drawn in the order added, each with its own call.
 */
#include "ShapeNode.h"

#include <cmath>

#include "DrawList.h"

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points lie in line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise. A point on an edge or at a corner counts as inside, so a
// touching point also blocks an ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping: fine for the handful of points a shape has.
std::vector<int> triangulate(const std::vector<Vec2>& pts) {
    std::vector<int> out;
    int n = static_cast<int>(pts.size());
    float area = 0;
    // The shoelace sum is twice the signed area: (0,0), (2,0), (2,2), (0,2) gives 8, and the same
    // corners in reverse give -8.
    for (int i = 0; i < n; ++i) area += pts[i].x * pts[(i + 1) % n].y - pts[(i + 1) % n].x * pts[i].y;
    if (std::fabs(area) < 1e-6f) return out;
    std::vector<int> ring(pts.size());
    for (int i = 0; i < n; ++i) ring[i] = area > 0 ? i : n - 1 - i;  // counter-clockwise
    int guard = 2 * n * n;
    // Each pass shortens the ring by one point, by an ear cut off or a point dropped, until a
    // single triangle is left.
    while (ring.size() > 3 && guard-- > 0) {
        int m = static_cast<int>(ring.size());
        bool cut = false;
        for (int i = 0; i < m && !cut; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
            if (cross(a, b, c) <= 0) continue;  // reflex or flat corner: not an ear
            bool empty = true;
            for (int k : ring)
                if (k != ia && k != ib && k != ic && insideTriangle(pts[k], a, b, c)) empty = false;
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            cut = true;
        }
        if (!cut) ring.erase(ring.begin());  // degenerate (self-touching) input: drop a point, go on
    }
    // A flat or reversed last triangle is left out, so the result can be empty even when the area
    // was not.
    if (ring.size() == 3 && cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace

Ptr<ShapeNode> ShapeNode::create() { return make<ShapeNode>(); }

void ShapeNode::addRect(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B fill) { addPolygon({a, b, c, d}, fill); }

void ShapeNode::addRect(Vec2 centre, Size size, Color4B fill) {
    float hw = size.width / 2, hh = size.height / 2;
    addPolygon({{centre.x - hw, centre.y - hh}, {centre.x + hw, centre.y - hh}, {centre.x + hw, centre.y + hh},
                {centre.x - hw, centre.y + hh}},
               fill);
}

void ShapeNode::addPolygon(std::vector<Vec2> points, Color4B fill) {
    if (points.size() < 3) return;
    Shape s{std::move(points), fill, {}};
    // The points have been moved into the shape, so the parameter must not be read from here on.
    s.triangles = triangulate(s.points);
    if (s.triangles.empty()) return;
    shapes_.push_back(std::move(s));
}

void ShapeNode::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (opacity == 0) return;
    std::vector<Color4B> colors;
    for (const Shape& s : shapes_) {
        // The products are computed as int, so they cannot overflow a byte before the division: a
        // fill of 200 tinted by 128 gives 25600 / 255 = 100.
        Color4B c{static_cast<uint8_t>(s.fill.r * color.r / 255), static_cast<uint8_t>(s.fill.g * color.g / 255),
                  static_cast<uint8_t>(s.fill.b * color.b / 255), static_cast<uint8_t>(s.fill.a * opacity / 255)};
        if (c.a == 0) continue;
        colors.assign(s.points.size(), c);
        ctx.triangles(nullptr, blend(), world, s.points.data(), nullptr, colors.data(), static_cast<int>(s.points.size()),
                      s.triangles.data(), static_cast<int>(s.triangles.size()));
    }
}

}  // namespace engine
