// BatchStore keeps a draw list's batches while a frame is built: each batch as a run with its
// own vertices and indices and a few boxes of target pixels that cover what it draws. A picture joins the latest
// run that draws alike (same texture and blend) when no run after that one covers any of its
// pixels: pictures that do not overlap may be drawn in either order without changing a pixel,
// so a label or a picture of its own file among the sheet's pictures no longer splits the
// sheet's batch in two; additive pictures among themselves may always change places. Only the
// last few runs are searched, and never past a fence.
// Runs keep their memory from frame to frame.
#pragma once

#include <cstddef>
#include <vector>

#include "Node.h"

namespace engine {

class Texture;
struct Vertex;
struct Batch;

class BatchStore {
public:
    // How many runs back a picture may look for one that draws alike.
    static constexpr size_t kLookBack = 8;
    // How many boxes a run keeps of what it covers; past that the last one grows.
    static constexpr size_t kBoxesPerRun = 32;

    void clear();
    // Appends triangles; `indices` refer to `verts` (0-based).
    void add(Texture* texture, Blend blend, const Vertex* verts, int vertCount, const int* indices, int indexCount);
    size_t size() const { return used_; }
    // Pictures wholly outside this rectangle of target pixels are dropped.
    void setBounds(float width, float height) {
        bounds_ = {0, 0, width, height};
        bounded_ = true;
    }
    // From now on no picture joins a run before the current end, until unfence.
    void fence() { floor_ = used_; }
    void unfence() { floor_ = 0; }
    // Off: every picture joins the last run or starts a new one, in strict draw order (for
    // lists whose vertices are moved after they are built).
    void setReordering(bool on) { reorder_ = on; }
    // Moves every run of `other` in before run `at`, or further back past runs that none of
    // them overlaps (other is left empty), and joins the runs on the seams that draw alike.
    void insert(size_t at, BatchStore& other);
    // The runs one after the other: vertices, indices counting from each batch's first vertex,
    // and the batches.
    void flatten(std::vector<Vertex>& vertices, std::vector<int>& indices, std::vector<Batch>& batches) const;

private:
    struct Box {
        float x0, y0, x1, y1;
        bool overlaps(const Box& o) const { return !(o.x0 > x1 || o.x1 < x0 || o.y0 > y1 || o.y1 < y0); }
    };
    struct Run {
        Texture* texture = nullptr;
        Blend blend = Blend::Normal;
        std::vector<Box> boxes;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };

    Run& newRun(Texture* texture, Blend blend);
    static bool covers(const Run& run, const Box& box);
    // Whether a picture (or all of run b) must stay drawn after run a.
    static bool mustKeepOrder(const Run& a, Blend blend, const Box& box);
    static bool mustKeepOrder(const Run& a, const Run& b);
    static void addBox(Run& run, const Box& box);
    static void append(Run& run, const Vertex* verts, int vertCount, const int* indices, int indexCount, const Box& box);
    // Joins run i to run i - 1 when they draw alike.
    void joinWithPrevious(size_t i);

    std::vector<Run> runs_;  // the first used_ are this frame's; the rest keep their memory
    size_t used_ = 0;
    size_t floor_ = 0;
    bool reorder_ = true;
    bool bounded_ = false;
    Box bounds_{};
};

}  // namespace engine
