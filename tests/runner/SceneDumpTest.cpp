/*
 * Builds a scene with one sprite, dumps it as JSON and searches the text for fragments, so a
 * change in field order or number format fails here too.
 */
#include <gtest/gtest.h>

#include "App.h"
#include "ColorLayer.h"
#include "SceneDump.h"
#include "Sprite.h"

using namespace engine;

TEST(SceneDumpTest, WritesTheFieldsOfEveryNode) {
    App::get().reset();
    auto scene = Scene::create();
    App::get().runScene(scene);
    auto s = Sprite::createWithFrameName("no \"such\" frame.png");  // an empty sprite keeps its name
    s->setPosition(100, 50);
    s->setTag(-1);
    s->setRotation(90);
    scene->addChild(s, 3);
    std::string json = desktop::dumpScenes();
    EXPECT_NE(json.find("{\"scenes\":[{\"class\":\"Scene\",\"tag\":null"), std::string::npos);
    EXPECT_NE(json.find("\"class\":\"Sprite\",\"tag\":-1,\"z\":3,\"x\":100,\"y\":50"), std::string::npos);
    EXPECT_NE(json.find("\"rotation\":90"), std::string::npos);
    // Quotes inside a name must come out escaped, or the dump would not be valid JSON.
    EXPECT_NE(json.find("\"frame\":\"no \\\"such\\\" frame.png\""), std::string::npos);
    // The empty sprite has no size, so both corners of its box fall on its position.
    EXPECT_NE(json.find("\"box\":[100,50,100,50]"), std::string::npos);
    App::get().reset();
}
