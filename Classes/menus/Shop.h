// Shop is where coins buy ammunition, items, defences and upgrades. Until the shop is built
// it shows the shop picture and goes back to the title page on a tap or the back key.
#pragma once

#include "Scene.h"

class Shop : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    const char* className() const override { return "Shop"; }
    bool shopInit();
};
