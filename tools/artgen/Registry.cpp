#include "Registry.h"

#include <stdexcept>

namespace art {

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

void Registry::add(Picture picture) {
    // A zero or huge size is always a typo in a family file; catch it where it was made.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 4096 || picture.height > 4096)
        throw std::runtime_error("picture \"" + picture.name + "\" has an invalid size " +
                                 std::to_string(picture.width) + " x " + std::to_string(picture.height));
    if (!picture.draw) throw std::runtime_error("picture \"" + picture.name + "\" has no drawing function");
    picture.family = currentFamily_;
    pictures_.push_back(std::move(picture));
}

}  // namespace art
