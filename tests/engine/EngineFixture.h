// A clean App for every engine test: no scenes, frame 0, input on.
#pragma once

#include <gtest/gtest.h>

#include "App.h"
#include "Scene.h"

class EngineTest : public testing::Test {
protected:
    void SetUp() override { engine::App::get().reset(); }
    void TearDown() override { engine::App::get().reset(); }

    // Runs a fresh scene and returns it.
    engine::Ptr<engine::Scene> runScene() {
        auto s = engine::Scene::create();
        engine::App::get().runScene(s);
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::get().step();
    }
};
