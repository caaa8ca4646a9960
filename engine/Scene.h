// Scene is the root of a tree shown on its own: the App's stack holds scenes, and only the
// scene on top runs and receives input. Layer is the plain full-screen container the game's
// screens derive from; like every layer and scene it sits with its lower-left corner at its
// position (it ignores its anchor for positioning) and is 960 × 640 by default.
#pragma once

#include "Node.h"

namespace engine {

class Scene : public Node {
public:
    static Ptr<Scene> create();
    Scene();
    const char* className() const override { return "Scene"; }
};

class Layer : public Node {
public:
    static Ptr<Layer> create();
    Layer();
    const char* className() const override { return "Layer"; }
};

}  // namespace engine
