#include "SheetLayout.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace art {

// The space a frame takes on the sheet: its border on both sides and padding once, so two
// neighbours are kBorder + kPadding + kBorder apart.
static constexpr int kCellExtra = 2 * SheetLayout::kBorder + SheetLayout::kPadding;
static constexpr int kFrameOffset = SheetLayout::kBorder + SheetLayout::kPadding / 2;

static std::vector<std::pair<int, int>> candidateSizes() {
    std::vector<std::pair<int, int>> sizes;
    // Widths are powers of two; heights go in steps of 64 up to the width, so a sheet does not
    // carry up to half its area of empty rows (it lives in the renderer's memory as it is).
    for (int w = 64; w <= SheetLayout::kMaxSide; w *= 2)
        for (int h = 64; h <= w; h += 64) sizes.push_back({w, h});
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        return std::make_pair(long(a.first) * a.second, a.first) < std::make_pair(long(b.first) * b.second, b.first);
    });
    return sizes;
}

bool SheetLayout::tryPack(int width, int height, const std::vector<FrameSize>& frames,
                               const std::vector<size_t>& order, std::vector<Rect>& out) {
    RectPacker packer(width, height);
    out.assign(frames.size(), Rect{});
    for (size_t i : order) {
        auto cell = packer.insert(frames[i].w + kCellExtra, frames[i].h + kCellExtra);
        if (!cell) return false;
        out[i] = {cell->x + kFrameOffset, cell->y + kFrameOffset, frames[i].w, frames[i].h};
    }
    return true;
}

PackedSheet SheetLayout::pack(const std::string& sheetName, const std::vector<FrameSize>& frames) {
    // Tall and wide frames first, then by name, so the order never depends on registration.
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const FrameSize& fa = frames[a];
        const FrameSize& fb = frames[b];
        return std::make_tuple(-fa.h, -fa.w, fa.name) < std::make_tuple(-fb.h, -fb.w, fb.name);
    });

    long area = 0;
    for (const FrameSize& f : frames) area += long(f.w + kCellExtra) * (f.h + kCellExtra);

    PackedSheet layout;
    for (auto [w, h] : candidateSizes()) {
        if (long(w) * h < area) continue;
        if (tryPack(w, h, frames, order, layout.frames)) {
            layout.width = w;
            layout.height = h;
            return layout;
        }
    }
    throw std::runtime_error("sheet \"" + sheetName + "\" cannot hold its " + std::to_string(frames.size()) +
                             " frames in " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                             " (they need " + std::to_string(area) + " px² with padding)");
}

}  // namespace art
