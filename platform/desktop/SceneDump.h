// Writes the scene stack as JSON: {"scenes": [bottom, ..., top]}, each scene a node with
// class, tag (null when the node has none), z, x, y, anchor, scaleX, scaleY, rotation,
// visible, opacity, w, h, box (world bounding box [x0, y0, x1, y1]), frame (picture name),
// text (labels) and children. Fields are only ever added, never changed.
#pragma once

#include <string>

namespace engine {
class Node;
}

namespace desktop {

std::string dumpNode(engine::Node& node);
std::string dumpScenes();

}  // namespace desktop
