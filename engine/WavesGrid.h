// WavesGrid draws its children through a rippling mesh: the title page's foreground sways
// gently under it. It runs one waves effect forever: duration D seconds, a grid of N columns
// by M rows, W waves, amplitude A points, horizontal and/or vertical.
//
// Displacement rule: the grid spans the design area (960 × 640, cells 960/N × 640/M points,
// continued past the edges). At time t the phase is p = 2π · W · (t mod D) / D, and a vertex at
// design point (x, y) moves by
//     dx = A · sin(p + 0.01 · y)   (horizontal)      dy = A · sin(p + 0.01 · x)   (vertical)
// so rows sway sideways and columns bob, each point completing W full swings every D seconds.
//
// How: the children draw as usual into a list of their own, which is then deformed on its
// way into the frame, textures and colours interpolated along:
// - a picture's quad (a flat parallelogram: sprites, colour layers) becomes a lattice of
//   small quads no larger than a grid cell, and every lattice vertex is moved;
// - any other triangle is cut along the grid lines, and every vertex of the pieces is moved.
// This matches drawing the children into a picture and that through an N × M mesh, without
// an offscreen render, and it works in snapshots too. Clipping in force applies before the
// displacement, so the pieces may reach up to A points past it. With amplitude 0 the
// children draw unchanged. Time advances with a per-frame update while the grid is in a
// running scene.
#pragma once

#include <vector>

#include "DrawList.h"
#include "Node.h"

namespace engine {

class WavesGrid : public Node {
public:
    static Ptr<WavesGrid> create(float duration, int columns, int rows, int waves, float amplitude, bool horizontal = true,
                                 bool vertical = true);
    const char* className() const override { return "WavesGrid"; }

    float elapsed() const { return elapsed_; }
    void setElapsed(float t) { elapsed_ = t; }
    bool running() const { return running_; }
    void setRunning(bool on) { running_ = on; }
    // How far the effect moves a vertex at a design-space point now, in points.
    Vec2 offsetAt(Vec2 design) const;

    void advance(float dt);
    void onEnter() override;
    void visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;

private:
    void displaceInto(const DrawList& from, DrawContext& ctx) const;
    void meshQuad(const Vertex q[4], const Batch& b, DrawContext& ctx, Vec2 cell) const;
    void cutTriangle(const Vertex tri[3], const Batch& b, DrawContext& ctx, Vec2 cell) const;
    Vertex moved(const Vertex& v, const Affine& view, const Affine& back) const;

    float duration_ = 1;
    int columns_ = 1, rows_ = 1;
    int waves_ = 1;
    float amplitude_ = 0;
    bool horizontal_ = true, vertical_ = true;
    float elapsed_ = 0;
    bool running_ = true;
    DrawList drawn_;  // what the children drew this frame
    mutable std::vector<Vertex> lattice_;  // working space of meshQuad
    mutable std::vector<int> indices_;
};

}  // namespace engine
