#include "WavesGrid.h"

#include <cmath>

#include "App.h"

namespace engine {

Ptr<WavesGrid> WavesGrid::create(float duration, int columns, int rows, int waves, float amplitude, bool horizontal,
                                 bool vertical) {
    Ptr<WavesGrid> g = make<WavesGrid>();
    g->duration_ = duration > 0 ? duration : 1;
    g->columns_ = std::max(1, columns);
    g->rows_ = std::max(1, rows);
    g->waves_ = waves;
    g->amplitude_ = amplitude;
    g->horizontal_ = horizontal;
    g->vertical_ = vertical;
    return g;
}

Vec2 WavesGrid::offsetAt(Vec2 p) const {
    float t = std::fmod(elapsed_, duration_);
    float phase = 2 * kPi * static_cast<float>(waves_) * t / duration_;
    return {horizontal_ ? amplitude_ * std::sin(phase + 0.01f * p.y) : 0.0f,
            vertical_ ? amplitude_ * std::sin(phase + 0.01f * p.x) : 0.0f};
}

void WavesGrid::advance(float dt) {
    // Kept within one period so the phase stays precise however long the page is shown.
    if (running_) elapsed_ = std::fmod(elapsed_ + dt, duration_);
}

void WavesGrid::onEnter() {
    Node::onEnter();
    scheduleUpdate([this](float dt) { advance(dt); });
}

void WavesGrid::visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!visible()) return;
    drawn_.clear();
    // The children's pictures move once drawn, so they may come to overlap: keep their order.
    drawn_.setReordering(false);
    DrawContext own(drawn_);
    own.view = ctx.view;
    own.clip = ctx.clip;
    own.projections = ctx.projections;
    Node::visit(own, parentWorld, parentOpacity, parentColor);
    displaceInto(drawn_, ctx);
}

namespace {

// Mixes two vertices by k/n, exactly a at k = 0 and exactly b at k = n.
Vertex mix(const Vertex& a, const Vertex& b, int k, int n) {
    if (k == 0) return a;
    if (k == n) return b;
    float f = static_cast<float>(k) / static_cast<float>(n);
    auto m = [f](float x, float y) { return x + (y - x) * f; };
    auto mc = [f](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * f)); };
    return {m(a.x, b.x), m(a.y, b.y), mc(a.r, b.r), mc(a.g, b.g), mc(a.b, b.b), mc(a.a, b.a), m(a.u, b.u), m(a.v, b.v)};
}

// True when the six indices from `at` are the two triangles of a parallelogram as rect()
// emits them (0 1 2, 2 1 3).
// `v` is the batch's first vertex: the indices count from there.
bool isParallelogram(const Vertex* v, const std::vector<int>& idx, int at, int end) {
    if (at + 6 > end) return false;
    const int* q = idx.data() + at;
    if (q[3] != q[2] || q[4] != q[1] || q[0] == q[5]) return false;
    const Vertex &a = v[static_cast<size_t>(q[0])], &b = v[static_cast<size_t>(q[1])], &c = v[static_cast<size_t>(q[2])],
                 &d = v[static_cast<size_t>(q[5])];
    float ex = a.x + d.x - b.x - c.x, ey = a.y + d.y - b.y - c.y;
    return std::fabs(ex) < 0.01f && std::fabs(ey) < 0.01f;
}

}  // namespace

Vertex WavesGrid::moved(const Vertex& v, const Affine& view, const Affine& back) const {
    // The offset is in points; turned into target pixels and added, so a vertex the effect
    // does not move along an axis keeps that coordinate exactly.
    Vec2 o = offsetAt(back.apply({v.x, v.y}));
    Vertex out = v;
    out.x += view.a * o.x + view.c * o.y;
    out.y += view.b * o.x + view.d * o.y;
    return out;
}

void WavesGrid::meshQuad(const Vertex q[4], const Batch& b, DrawContext& ctx, Vec2 cell) const {
    // Steps along each side no longer than a cell.
    Affine back = ctx.view.inverse();
    Vec2 p0 = back.apply({q[0].x, q[0].y}), p1 = back.apply({q[1].x, q[1].y}), p2 = back.apply({q[2].x, q[2].y});
    auto steps = [&](Vec2 e) {
        float n = std::ceil(std::fabs(e.x) / cell.x + std::fabs(e.y) / cell.y);
        return static_cast<int>(std::clamp(n, 1.0f, 256.0f));
    };
    int ns = steps(p1 - p0), nt = steps(p2 - p0);
    std::vector<Vertex>& lattice = lattice_;
    lattice.clear();
    for (int t = 0; t <= nt; ++t) {
        Vertex left = mix(q[0], q[2], t, nt), right = mix(q[1], q[3], t, nt);
        for (int s = 0; s <= ns; ++s) lattice.push_back(moved(mix(left, right, s, ns), ctx.view, back));
    }
    std::vector<int>& tris = indices_;
    tris.clear();
    for (int t = 0; t < nt; ++t)
        for (int s = 0; s < ns; ++s) {
            int a = t * (ns + 1) + s, c = a + ns + 1;
            tris.insert(tris.end(), {a, a + 1, c, c, a + 1, c + 1});
        }
    ctx.list.add(b.texture, b.blend, lattice.data(), static_cast<int>(lattice.size()), tris.data(), static_cast<int>(tris.size()));
}

void WavesGrid::cutTriangle(const Vertex tri[3], const Batch& b, DrawContext& ctx, Vec2 cell) const {
    // Cut in grid units (one cell = 1 × 1), where the cell edges are whole numbers and
    // neighbouring cells therefore share them exactly.
    Affine back = ctx.view.inverse();
    Affine toGrid = Affine{1 / cell.x, 0, 0, 1 / cell.y, 0, 0} * back;
    Affine fromGrid = toGrid.inverse();
    Vertex g[3];
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int k = 0; k < 3; ++k) {
        g[k] = tri[k];
        Vec2 p = toGrid.apply({tri[k].x, tri[k].y});
        g[k].x = p.x;
        g[k].y = p.y;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    int i0 = static_cast<int>(std::floor(x0)), i1 = static_cast<int>(std::floor(x1));
    int j0 = static_cast<int>(std::floor(y0)), j1 = static_cast<int>(std::floor(y1));
    std::vector<Vertex> poly, scratch;
    std::vector<int> fan;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            if (i0 == i1 && j0 == j1) poly.assign(tri, tri + 3);  // within one cell: no cut
            else {
                poly.assign(g, g + 3);
                clipPolygon(poly, Rect(static_cast<float>(i), static_cast<float>(j), 1, 1), scratch);
                for (Vertex& v : poly) {
                    Vec2 p = fromGrid.apply({v.x, v.y});
                    v.x = p.x;
                    v.y = p.y;
                }
            }
            if (poly.size() < 3) continue;
            for (Vertex& v : poly) v = moved(v, ctx.view, back);
            fan.clear();
            for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) fan.insert(fan.end(), {0, k, k + 1});
            ctx.list.add(b.texture, b.blend, poly.data(), static_cast<int>(poly.size()), fan.data(), static_cast<int>(fan.size()));
        }
}

void WavesGrid::displaceInto(const DrawList& from, DrawContext& ctx) const {
    const auto& verts = from.vertices();
    const auto& idx = from.indices();
    if (amplitude_ == 0 || (!horizontal_ && !vertical_)) {
        // Nothing moves: pass the children's triangles on untouched.
        for (const Batch& b : from.batches())
            ctx.list.add(b.texture, b.blend, verts.data() + b.firstVertex, b.vertexCount, idx.data() + b.firstIndex,
                         b.indexCount);
        return;
    }
    Vec2 cell{App::kDesignWidth / static_cast<float>(columns_), App::kDesignHeight / static_cast<float>(rows_)};
    for (const Batch& b : from.batches()) {
        int end = b.firstIndex + b.indexCount;
        const Vertex* first = verts.data() + b.firstVertex;
        for (int t = b.firstIndex; t + 2 < end;) {
            auto at = [&](int k) { return first[idx[static_cast<size_t>(k)]]; };
            if (isParallelogram(first, idx, t, end)) {
                Vertex q[4] = {at(t), at(t + 1), at(t + 2), at(t + 5)};
                meshQuad(q, b, ctx, cell);
                t += 6;
            } else {
                Vertex tri[3] = {at(t), at(t + 1), at(t + 2)};
                cutTriangle(tri, b, ctx, cell);
                t += 3;
            }
        }
    }
}

}  // namespace engine
