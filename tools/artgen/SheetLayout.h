// Where the frames of one sheet go. Every frame keeps a 1 px transparent border of its own
// and 2 px of padding to its neighbours, so linear filtering never pulls in a neighbour's
// pixels. The sheet is the smallest that holds them all: a power-of-two width up to 4096 and
// a height in steps of 8 up to the width.
#pragma once

#include "RectPacker.h"

#include <string>
#include <vector>

namespace art {

struct FrameSize {
    std::string name;
    int w = 0, h = 0;
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<Rect> frames;  // the frames' own pixels, in the order they were given
};

class SheetLayout {
public:
    static constexpr int kBorder = 1;
    static constexpr int kPadding = 2;
    static constexpr int kMaxSide = 4096;
    static constexpr int kHeightStep = 8;
    // A frame keeps only its picture's part that shows, with this many transparent pixels of
    // the picture around it: a sprite then covers every screen pixel that filtering at the
    // part's edge reaches, and draws what the whole picture drew there.
    static constexpr int kTrimMargin = 1;

    // Throws with the sheet's name and the space needed when the frames cannot fit.
    static PackedSheet pack(const std::string& sheetName, const std::vector<FrameSize>& frames);

private:
    static bool tryPack(int width, int height, const std::vector<FrameSize>& frames,
                        const std::vector<size_t>& order, std::vector<Rect>& out);
};

}  // namespace art
