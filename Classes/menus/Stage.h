// Stage is the stage map: the scrolling map of the three episodes where the player picks a
// level. Until the map is built it shows the map picture and goes back to the title page on a
// tap or the back key.
#pragma once

#include "Scene.h"

class Stage : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    const char* className() const override { return "Stage"; }
    bool initStage();
};
