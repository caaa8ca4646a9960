// ImageHeader checks that a file is the picture format its name says (PNG or JPEG) and reads
// a PNG's size from its header, without decoding the picture.
#pragma once

#include <string>

namespace assets {

class ImageHeader {
public:
    struct Result {
        bool ok = false;
        int width = 0, height = 0;  // PNG only
        std::string error;
    };
    // `bytes` is the whole file (or at least its first 24 bytes); `name` decides the format.
    static Result inspect(const std::string& name, const std::string& bytes);
};

}  // namespace assets
