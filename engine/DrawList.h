// DrawList collects everything a frame draws as textured triangles, batched by texture and
// blend mode in draw order, except that a picture may join an earlier batch that draws alike
// over pictures it does not overlap (BatchStore); the renderer submits each batch with one
// geometry call, handing it only the batch's own vertices (the indices of a batch count from
// its first vertex).
// An underlay gathers pictures that would otherwise split the batches around them (the
// additive ripples among the creatures): while one is open, what is drawn inside it goes to a
// side list, and closing it puts that list back in at the place of the first thing drawn into
// it, so it lies beneath everything drawn after that place and costs its own batches once.
// DrawContext is what nodes draw into: the list, the transform from design space to target
// pixels, and the clipping and 3D projection currently in force.
#pragma once

#include <cstdint>
#include <vector>

#include "BatchStore.h"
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
    // Off: pictures stay in strict draw order even where they do not overlap (see BatchStore).
    void setReordering(bool on);
    // The target's size in pixels: pictures wholly outside it are left out.
    void setTarget(int width, int height);

    // Opens an underlay; false (and nothing opened) when one is open already: they do not nest.
    bool openUnderlay();
    // Puts what the open underlay gathered back into the list and closes it.
    void closeUnderlay();
    // Sends what is added from now on into the open underlay, until the matching leave; false
    // (nothing changes, drawing stays in place) when no underlay is open.
    bool enterUnderlay();
    void leaveUnderlay();

    // The batches in order, each with its own range of the vertices and indices.
    const std::vector<Vertex>& vertices() const { return flat().vertices; }
    const std::vector<int>& indices() const { return flat().indices; }
    const std::vector<Batch>& batches() const { return flat().batches; }

private:
    struct Flat {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Batch> batches;
        bool current = true;
    };
    const Flat& flat() const;

    BatchStore main_;
    BatchStore underlay_;
    bool underlayOpen_ = false;
    int underlayDepth_ = 0;    // nested enters: the underlay takes the adds while above 0
    size_t underlayAt_ = 0;    // run of main_ where the underlay goes back in
    bool underlayPlaced_ = false;
    mutable Flat flat_;        // laid out when first read after a change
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
