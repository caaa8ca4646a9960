// A deterministic rectangle packer for one sheet of a fixed size. It keeps the list of
// maximal free rectangles and puts each new rectangle where it leaves the shortest leftover
// side; ties go to the top-most, then left-most spot, so the same input always packs the same.
#pragma once

#include <optional>
#include <vector>

namespace art {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class RectPacker {
public:
    RectPacker(int width, int height);

    // Places a w × h rectangle, or returns nothing if it does not fit any more.
    std::optional<Rect> insert(int w, int h);

private:
    void splitFreeRects(const Rect& used);
    void pruneFreeRects();

    std::vector<Rect> free_;
};

}  // namespace art
