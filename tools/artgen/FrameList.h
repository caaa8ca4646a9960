// Writes the frame list of a sheet: an XML property list naming the sheet picture, its size
// and every frame's rectangle (x, y, w, h in pixels, origin at the top-left). A trimmed
// frame adds where that rectangle lies in its whole picture and the whole picture's size
// (left, top, whole w, whole h).
#pragma once

#include "RectPacker.h"

#include <string>
#include <vector>

namespace art {

struct NamedRect {
    std::string name;
    Rect rect;  // on the sheet
    // Where `rect`'s pixels lie in the whole picture, of wholeW × wholeH; when both sizes
    // are 0 the frame is the whole picture.
    Rect part;
    int wholeW = 0, wholeH = 0;
    bool trimmed() const { return (wholeW || wholeH) && (part.w != wholeW || part.h != wholeH); }
};

class FrameList {
public:
    static std::string toXml(const std::string& pictureName, int width, int height,
                             const std::vector<NamedRect>& frames);
    static std::string escape(const std::string& s);
};

}  // namespace art
