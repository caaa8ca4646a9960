#include "SheetLayout.h"

#include <algorithm>
#include <functional>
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
    // Widths are powers of two; heights go in steps of 8 up to the width, so a sheet carries
    // few empty rows (it lives in the renderer's memory as it is).
    for (int w = 64; w <= SheetLayout::kMaxSide; w *= 2)
        for (int h = SheetLayout::kHeightStep; h <= w; h += SheetLayout::kHeightStep) sizes.push_back({w, h});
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

// The orders the frames are tried in. Which packs tightest depends on the mix of shapes, so
// each is tried; ties in size go by name, so the order never depends on registration.
static std::vector<std::vector<size_t>> candidateOrders(const std::vector<FrameSize>& frames) {
    using Key = std::tuple<long, long, std::string>;
    const std::vector<std::function<Key(const FrameSize&)>> keys = {
        [](const FrameSize& f) { return Key{-f.h, -f.w, f.name}; },                     // tallest first
        [](const FrameSize& f) { return Key{-long(f.w) * f.h, -f.h, f.name}; },         // largest first
        [](const FrameSize& f) { return Key{-std::max(f.w, f.h), -std::min(f.w, f.h), f.name}; },  // longest side
        [](const FrameSize& f) { return Key{-f.w, -f.h, f.name}; },                     // widest first
    };
    std::vector<std::vector<size_t>> orders;
    for (const auto& key : keys) {
        std::vector<size_t> order(frames.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(frames[a]) < key(frames[b]); });
        orders.push_back(std::move(order));
    }
    return orders;
}

PackedSheet SheetLayout::pack(const std::string& sheetName, const std::vector<FrameSize>& frames) {
    long area = 0;
    for (const FrameSize& f : frames) area += long(f.w + kCellExtra) * (f.h + kCellExtra);

    // The smallest sheet any order fits in; the first order wins a tie.
    const std::vector<std::pair<int, int>> sizes = candidateSizes();
    PackedSheet best;
    for (const std::vector<size_t>& order : candidateOrders(frames)) {
        std::vector<Rect> placed;
        for (auto [w, h] : sizes) {
            if (long(w) * h < area) continue;
            if (best.width && long(w) * h >= long(best.width) * best.height) break;
            if (tryPack(w, h, frames, order, placed)) {
                best = {w, h, std::move(placed)};
                break;
            }
        }
    }
    if (best.width) return best;
    throw std::runtime_error("sheet \"" + sheetName + "\" cannot hold its " + std::to_string(frames.size()) +
                             " frames in " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                             " (they need " + std::to_string(area) + " px² with padding)");
}

}  // namespace art
