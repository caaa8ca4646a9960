// pictureFrame finds a picture that may be either a frame of a loaded sheet or an image file
// of its own ("numbers5.png", "Shop_EnergyBar3.png"): the frame cache is asked first, then the
// resources. Null when neither has it; the miss is logged and recorded like a sprite's.
#pragma once

#include <string>

#include "Frame.h"

namespace engine {

Ptr<Frame> pictureFrame(const std::string& name);

}  // namespace engine
