// Writes the frame list of a sheet: an XML property list naming the sheet picture, its size
// and every frame's rectangle (x, y, w, h in pixels, origin at the top-left).
#pragma once

#include "RectPacker.h"

#include <string>
#include <vector>

namespace art {

struct NamedRect {
    std::string name;
    Rect rect;
};

class FrameList {
public:
    static std::string toXml(const std::string& pictureName, int width, int height,
                             const std::vector<NamedRect>& frames);
    static std::string escape(const std::string& s);
};

}  // namespace art
