// A preview of one family: every picture on a checkerboard with its frame bounds, and its
// name, size and kind (sheet frame, file or both) written under it. Used to look at the art.
#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace art {

struct ContactEntry {
    std::string label;
    const Image* image = nullptr;
};

class ContactSheet {
public:
    static Image compose(const std::string& title, const std::vector<ContactEntry>& entries);

private:
    static constexpr int kMaxRowWidth = 1280;
    static constexpr int kMaxPictureSide = 1024;
    static constexpr int kMargin = 12;
    static constexpr int kLabelHeight = 30;
    static constexpr int kTitleHeight = 40;
};

}  // namespace art
