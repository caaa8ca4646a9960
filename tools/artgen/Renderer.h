// Draws every registered picture into its own image, spread over a few threads. Each picture
// is drawn independently, and the results come back in registration order, so the output
// does not depend on which thread drew what.
#pragma once

#include "Image.h"
#include "Picture.h"

#include <vector>

namespace art {

class Renderer {
public:
    explicit Renderer(unsigned threadCount);

    std::vector<Image> drawAll(const std::vector<Picture>& pictures) const;

private:
    unsigned threadCount_;
};

}  // namespace art
