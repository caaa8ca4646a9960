// Routes are the ways into a scene that the application frame may take without knowing the
// scene's class: the loading scene and the title page start a battle through them, so the
// frame never includes the battle.
#pragma once

#include "Scene.h"

class Routes {
public:
    // A new scene holding the battle of `level`.
    static engine::Ptr<engine::Scene> battle(int level);
};
