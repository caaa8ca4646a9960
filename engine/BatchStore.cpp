#include "BatchStore.h"

#include <algorithm>

#include "DrawList.h"

namespace engine {

void BatchStore::clear() {
    for (size_t i = 0; i < used_; ++i) {
        runs_[i].vertices.clear();
        runs_[i].indices.clear();
        runs_[i].boxes.clear();
    }
    used_ = 0;
    floor_ = 0;
}

BatchStore::Run& BatchStore::newRun(Texture* texture, Blend blend) {
    if (used_ == runs_.size()) runs_.emplace_back();
    Run& r = runs_[used_++];
    r.texture = texture;
    r.blend = blend;
    r.boxes.clear();
    r.vertices.clear();
    r.indices.clear();
    return r;
}

bool BatchStore::covers(const Run& run, const Box& box) {
    for (const Box& b : run.boxes)
        if (b.overlaps(box)) return true;
    return false;
}

// Additive pictures only add light: among themselves their order changes no pixel.
bool BatchStore::mustKeepOrder(const Run& a, Blend blend, const Box& box) {
    return !(a.blend == Blend::Additive && blend == Blend::Additive) && covers(a, box);
}

bool BatchStore::mustKeepOrder(const Run& a, const Run& b) {
    for (const Box& box : b.boxes)
        if (mustKeepOrder(a, b.blend, box)) return true;
    return false;
}

void BatchStore::append(Run& run, const Vertex* verts, int vertCount, const int* idx, int indexCount, const Box& box) {
    const int base = static_cast<int>(run.vertices.size());
    run.vertices.insert(run.vertices.end(), verts, verts + vertCount);
    for (int i = 0; i < indexCount; ++i) run.indices.push_back(base + idx[i]);
    addBox(run, box);
}

void BatchStore::addBox(Run& run, const Box& box) {
    if (run.boxes.size() < kBoxesPerRun) {
        run.boxes.push_back(box);
        return;
    }
    Box& last = run.boxes.back();
    last = {std::min(last.x0, box.x0), std::min(last.y0, box.y0), std::max(last.x1, box.x1), std::max(last.y1, box.y1)};
}

void BatchStore::add(Texture* texture, Blend blend, const Vertex* verts, int vertCount, const int* idx, int indexCount) {
    if (vertCount <= 0 || indexCount <= 0) return;
    // The pixels the triangles can touch: their vertices' box and one pixel more all round,
    // for the rasteriser's rounding.
    Box box{verts[0].x, verts[0].y, verts[0].x, verts[0].y};
    for (int i = 1; i < vertCount; ++i) {
        box.x0 = std::min(box.x0, verts[i].x), box.x1 = std::max(box.x1, verts[i].x);
        box.y0 = std::min(box.y0, verts[i].y), box.y1 = std::max(box.y1, verts[i].y);
    }
    box = {box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1};
    if (bounded_ && !bounds_.overlaps(box)) return;  // wholly off the target
    const size_t stop = reorder_ ? std::max(floor_, used_ > kLookBack ? used_ - kLookBack : 0) : used_ > floor_ ? used_ - 1 : used_;
    for (size_t j = used_; j-- > stop;) {
        Run& r = runs_[j];
        if (r.texture == texture && r.blend == blend) {
            append(r, verts, vertCount, idx, indexCount, box);
            return;
        }
        if (mustKeepOrder(r, blend, box)) break;  // it would be drawn under what lies over it
    }
    append(newRun(texture, blend), verts, vertCount, idx, indexCount, box);
}

void BatchStore::joinWithPrevious(size_t i) {
    if (i == 0 || i >= used_) return;
    Run& a = runs_[i - 1];
    Run& b = runs_[i];
    if (a.texture != b.texture || a.blend != b.blend) return;
    const int base = static_cast<int>(a.vertices.size());
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    for (int i : b.indices) a.indices.push_back(base + i);
    for (const Box& box : b.boxes) addBox(a, box);
    b.vertices.clear();
    b.indices.clear();
    b.boxes.clear();
    // The emptied run moves behind the used ones, keeping its memory.
    std::rotate(runs_.begin() + static_cast<std::ptrdiff_t>(i), runs_.begin() + static_cast<std::ptrdiff_t>(i + 1),
                runs_.begin() + static_cast<std::ptrdiff_t>(used_));
    --used_;
}

void BatchStore::insert(size_t at, BatchStore& other) {
    at = std::min(at, used_);
    const size_t n = other.used_;
    // Further back over runs that none of the new ones needs to stay above.
    size_t place = at;
    auto free = [&](const Run& r) {
        for (size_t k = 0; k < n; ++k)
            if (mustKeepOrder(r, other.runs_[k])) return false;
        return true;
    };
    while (place > floor_ && at - place < kLookBack && free(runs_[place - 1])) --place;
    for (size_t k = 0; k < n; ++k) {
        if (used_ + k == runs_.size()) runs_.emplace_back();
        std::swap(runs_[used_ + k], other.runs_[k]);
    }
    // The new runs sit at the end: turn them round to their place.
    std::rotate(runs_.begin() + static_cast<std::ptrdiff_t>(place), runs_.begin() + static_cast<std::ptrdiff_t>(used_),
                runs_.begin() + static_cast<std::ptrdiff_t>(used_ + n));
    used_ += n;
    other.clear();
    // The seams: where the runs were split at `at`, and either side of the new runs.
    joinWithPrevious(at + n);
    if (place < at) joinWithPrevious(place + n);
    joinWithPrevious(place);
}

void BatchStore::flatten(std::vector<Vertex>& vertices, std::vector<int>& indices, std::vector<Batch>& batches) const {
    vertices.clear();
    indices.clear();
    batches.clear();
    for (size_t i = 0; i < used_; ++i) {
        const Run& r = runs_[i];
        batches.push_back({r.texture, r.blend, static_cast<int>(indices.size()), static_cast<int>(r.indices.size()),
                           static_cast<int>(vertices.size()), static_cast<int>(r.vertices.size())});
        vertices.insert(vertices.end(), r.vertices.begin(), r.vertices.end());
        indices.insert(indices.end(), r.indices.begin(), r.indices.end());
    }
}

}  // namespace engine
