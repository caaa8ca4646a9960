// DrawList collects everything a frame draws as textured triangles, in draw order, batched
// by texture and blend mode; the renderer submits each batch with one geometry call, handing
// it only the batch's own vertices (the indices of a batch count from its first vertex).
// DrawContext is what nodes draw into: the list, the transform from design space to target
// pixels, and the clipping and 3D projection currently in force.
#pragma once

#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "Node.h"

namespace engine {

class Texture;

// Same layout as the renderer's vertex: position in target pixels, colour, texture coords.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct Batch {
    Texture* texture;  // null: untextured (colour only)
    Blend blend;
    int firstIndex;
    int indexCount;
    int firstVertex;  // the batch's indices count from this vertex
    int vertexCount;
};

class DrawList {
public:
    void clear();
    // Appends triangles; `indices` refer to `verts` (0-based).
    void add(Texture* texture, Blend blend, const Vertex* verts, int vertCount, const int* indices, int indexCount);
    void quad(Texture* texture, Blend blend, const Vertex v[4]);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

// A region of target pixels: a union of disjoint axis-aligned rectangles.
using Region = std::vector<Rect>;

// Cuts a convex polygon to an axis-aligned rectangle, interpolating colour and texture
// coordinates; `scratch` is working space.
void clipPolygon(std::vector<Vertex>& poly, const Rect& r, std::vector<Vertex>& scratch);

struct Projection3D {
    Vec2 pivot;          // in design space
    float m[3][3];       // rotation
    float eye = 1000;    // distance of the eye from the picture plane, in points
};

struct DrawContext {
    explicit DrawContext(DrawList& l) : list(l) {}
    DrawList& list;
    Affine view;                          // design space → target pixels
    const Region* clip = nullptr;         // when set, everything is cut to this region
    std::vector<Projection3D> projections;  // innermost last

    // Maps a design-space point through the 3D projections and the view.
    Vec2 toTarget(Vec2 design) const;
    // Emits a textured rectangle: `local` in node space through `world`; uv in 0..1.
    void rect(Texture* texture, Blend blend, const Affine& world, const Rect& local, float u0, float v0, float u1,
              float v1, Color4B color);
    // Emits triangles given in node space through `world`.
    void triangles(Texture* texture, Blend blend, const Affine& world, const Vec2* points, const Vec2* uvs,
                   const Color4B* colors, int count, const int* indices, int indexCount);
};

}  // namespace engine
