/*
 * Turns what nodes draw into batched triangles in target pixels. DrawContext maps points through
 * the projections and the view, cuts them to the clip region if there is one, and hands the
 * triangles to DrawList. DrawList passes them to one of two stores: the main one, or the underlay
 * between enterUnderlay and leaveUnderlay. closeUnderlay merges the underlay into the main store,
 * so it must run before the batches are read for those pictures to appear. Reading lays the main
 * store out flat, once per change.
 */
#include "DrawList.h"

#include <cmath>
#include <cstddef>

namespace engine {

void DrawList::clear() {
    main_.clear();
    underlay_.clear();
    underlayOpen_ = false;
    underlayDepth_ = 0;
    underlayPlaced_ = false;
    flat_.current = false;
}

void DrawList::add(Texture* texture, Blend blend, const Vertex* verts, int vertCount, const int* idx, int indexCount) {
    (underlayDepth_ > 0 ? underlay_ : main_).add(texture, blend, verts, vertCount, idx, indexCount);
    flat_.current = false;
}

void DrawList::setReordering(bool on) {
    main_.setReordering(on);
    underlay_.setReordering(on);
}

void DrawList::setTarget(int width, int height) {
    main_.setBounds(static_cast<float>(width), static_cast<float>(height));
    underlay_.setBounds(static_cast<float>(width), static_cast<float>(height));
}

// Drops whatever an earlier underlay gathered. Opening alone does not redirect anything or fix the
// place; the first enterUnderlay does both.
bool DrawList::openUnderlay() {
    if (underlayOpen_) return false;
    underlayOpen_ = true;
    underlayPlaced_ = false;
    underlay_.clear();
    return true;
}

bool DrawList::enterUnderlay() {
    if (!underlayOpen_) return false;
    if (!underlayPlaced_) {
        // The underlay goes in here: nothing drawn from now on joins a batch before.
        underlayPlaced_ = true;
        underlayAt_ = main_.size();
        main_.fence();
    }
    ++underlayDepth_;
    return true;
}

// A leave at depth zero does nothing, so one that arrives after closeUnderlay has reset the depth
// cannot push it below zero.
void DrawList::leaveUnderlay() {
    if (underlayDepth_ > 0) --underlayDepth_;
}

// Closes the underlay even when enters are still unmatched, and sends later adds to the main store
// again. If nothing ever entered, no place was recorded and nothing is inserted.
void DrawList::closeUnderlay() {
    if (!underlayOpen_) return;
    underlayOpen_ = false;
    underlayDepth_ = 0;
    main_.unfence();
    if (underlayPlaced_) main_.insert(underlayAt_, underlay_);
    flat_.current = false;
}

// The vectors are refilled in place, so references from vertices(), indices() or batches() show
// new contents after the next change and read.
const DrawList::Flat& DrawList::flat() const {
    if (!flat_.current) {
        main_.flatten(flat_.vertices, flat_.indices, flat_.batches);
        flat_.current = true;
    }
    return flat_;
}

// Corners come as lower left, lower right, upper left, upper right; the two triangles share the
// diagonal between corners 1 and 2.
void DrawList::quad(Texture* texture, Blend blend, const Vertex v[4]) {
    static const int idx[6] = {0, 1, 2, 2, 1, 3};
    add(texture, blend, v, 4, idx, 6);
}

Vec2 DrawContext::toTarget(Vec2 p) const {
    // Innermost projections are stored last and must apply first, hence the reverse walk. Each one
    // turns the point about its pivot and flattens it back to the plane, so the next starts from z
    // = 0 again.
    for (auto it = projections.rbegin(); it != projections.rend(); ++it) {
        const Projection3D& pr = *it;
        float x = p.x - pr.pivot.x, y = p.y - pr.pivot.y;
        float rx = pr.m[0][0] * x + pr.m[0][1] * y;
        float ry = pr.m[1][0] * x + pr.m[1][1] * y;
        float rz = pr.m[2][0] * x + pr.m[2][1] * y;
        // Points turned towards the eye spread out from the pivot: with eye 1000 and rz 200, k is
        // 1000 / 800 = 1.25. The lower bound of 1 keeps points at or behind the eye from dividing
        // by zero or flipping over.
        float k = pr.eye / std::max(1.0f, pr.eye - rz);
        p = {pr.pivot.x + rx * k, pr.pivot.y + ry * k};
    }
    return view.apply(p);
}

// Clips a convex polygon to an axis-aligned rectangle (one edge at a time).
void clipPolygon(std::vector<Vertex>& poly, const Rect& r, std::vector<Vertex>& scratch) {
    auto lerp = [](const Vertex& a, const Vertex& b, float t) {
        Vertex v;
        v.x = a.x + (b.x - a.x) * t;
        v.y = a.y + (b.y - a.y) * t;
        v.u = a.u + (b.u - a.u) * t;
        v.v = a.v + (b.v - a.v) * t;
        v.r = static_cast<uint8_t>(a.r + (b.r - a.r) * t);
        v.g = static_cast<uint8_t>(a.g + (b.g - a.g) * t);
        v.b = static_cast<uint8_t>(a.b + (b.b - a.b) * t);
        v.a = static_cast<uint8_t>(a.a + (b.a - a.a) * t);
        return v;
    };
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
        // Signed distance to the current edge, zero or more on the side that is kept. Each pass
        // cuts the polygon the previous pass left.
        auto dist = [&](const Vertex& v) {
            switch (edge) {
                case 0: return v.x - r.minX();
                case 1: return r.maxX() - v.x;
                case 2: return v.y - r.minY();
                default: return r.maxY() - v.y;
            }
        };
        scratch.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vertex& a = poly[i];
            const Vertex& b = poly[(i + 1) % poly.size()];
            float da = dist(a), db = dist(b);
            if (da >= 0) scratch.push_back(a);
            // The ends lie on different sides, so da and db differ and the division is sound. For
            // a left edge at 100 with a.x = 90 and b.x = 130, da is -10 and db is 30, so t = 0.25
            // and the cut falls at x = 100.
            if ((da >= 0) != (db >= 0)) {
                // Cut from the same end whichever way the edge runs, so two triangles that
                // share it get the very same point and no pixel falls between them; and put
                // the point exactly on the clip edge (the rasteriser fills the pixel outside
                // an edge at 124.99999).
                bool flip = b.x < a.x || (b.x == a.x && b.y < a.y);
                Vertex v = flip ? lerp(b, a, db / (db - da)) : lerp(a, b, da / (da - db));
                if (edge < 2) v.x = edge == 0 ? r.minX() : r.maxX();
                else v.y = edge == 2 ? r.minY() : r.maxY();
                scratch.push_back(v);
            }
        }
        poly.swap(scratch);
    }
}

void DrawContext::triangles(Texture* texture, Blend blend, const Affine& world, const Vec2* points, const Vec2* uvs,
                            const Color4B* colors, int count, const int* indices, int indexCount) {
    // Working buffers are kept per thread so their storage is reused from call to call. `colors`
    // needs an entry for every point, while `uvs` may be null.
    thread_local std::vector<Vertex> verts;
    verts.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vec2 p = toTarget(world.apply(points[i]));
        const Color4B& c = colors[i];
        verts[i] = {p.x, p.y, c.r, c.g, c.b, c.a, uvs ? uvs[i].x : 0, uvs ? uvs[i].y : 0};
    }
    if (!clip) {
        list.add(texture, blend, verts.data(), count, indices, indexCount);
        return;
    }
    thread_local std::vector<Vertex> poly, scratch;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        // Each triangle is cut afresh for every rectangle, since clipPolygon overwrites poly. The
        // region's rectangles must be disjoint, or translucent pieces would blend twice where they
        // overlap.
        for (const Rect& r : *clip) {
            poly.assign({verts[indices[t]], verts[indices[t + 1]], verts[indices[t + 2]]});
            clipPolygon(poly, r, scratch);
            if (poly.size() < 3) continue;
            thread_local std::vector<int> fan;
            fan.clear();
            // The cut polygon is still convex, so a fan from corner 0 covers it: five corners give
            // 0 1 2, 0 2 3 and 0 3 4.
            for (size_t k = 1; k + 1 < poly.size(); ++k) {
                fan.push_back(0);
                fan.push_back(static_cast<int>(k));
                fan.push_back(static_cast<int>(k + 1));
            }
            list.add(texture, blend, poly.data(), static_cast<int>(poly.size()), fan.data(), static_cast<int>(fan.size()));
        }
    }
}

void DrawContext::rect(Texture* texture, Blend blend, const Affine& world, const Rect& local, float u0, float v0,
                       float u1, float v1, Color4B color) {
    if (!clip && projections.empty()) {
        // The common case, kept short: four corners straight into the list.
        Affine m = view * world;
        Vec2 p0 = m.apply({local.minX(), local.minY()});
        Vec2 p1 = m.apply({local.maxX(), local.minY()});
        Vec2 p2 = m.apply({local.minX(), local.maxY()});
        Vec2 p3 = m.apply({local.maxX(), local.maxY()});
        // The lower corners take v1 and the upper ones v0, because node space runs up while
        // texture rows run down.
        Vertex v[4] = {{p0.x, p0.y, color.r, color.g, color.b, color.a, u0, v1},
                       {p1.x, p1.y, color.r, color.g, color.b, color.a, u1, v1},
                       {p2.x, p2.y, color.r, color.g, color.b, color.a, u0, v0},
                       {p3.x, p3.y, color.r, color.g, color.b, color.a, u1, v0}};
        list.quad(texture, blend, v);
        return;
    }
    // Same corner order, texture coordinates and indices as the short path, so a rectangle looks
    // alike whichever way it goes.
    Vec2 pts[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()}, {local.minX(), local.maxY()},
                   {local.maxX(), local.maxY()}};
    Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    Color4B cs[4] = {color, color, color, color};
    static const int idx[6] = {0, 1, 2, 2, 1, 3};
    triangles(texture, blend, world, pts, uv, cs, 4, idx, 6);
}

}  // namespace engine
