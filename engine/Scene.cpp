/*
 * Both constructors apply the same defaults, a centred anchor that positioning ignores and the
 * App's design size; only Scene also marks itself as a scene.
 */
#include "Scene.h"

#include "App.h"

namespace engine {

Ptr<Scene> Scene::create() { return make<Scene>(); }

Scene::Scene() {
    markAsScene();
    setIgnoreAnchorForPosition(true);
    setAnchor({0.5f, 0.5f});
    setSize(App::get().designSize());
}

Ptr<Layer> Layer::create() { return make<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchor({0.5f, 0.5f});
    setSize(App::get().designSize());
}

}  // namespace engine
