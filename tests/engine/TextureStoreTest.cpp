// The picture store lets go of a picture once the scenes that showed it have ended, so a
// player moving between the title, the map, the shop and battles does not keep every
// background ever shown. What the next scene shows, or an overlay leaves beneath it, stays;
// a missing name stays noted, so it is reported once.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Files.h"
#include "Log.h"
#include "PixelFixture.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {

class TextureStoreTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        dir_ = whitePictures("texture-store", {"title.png", "map.png", "both.png"});
        ASSERT_FALSE(HasFailure());
        savedDirs_ = Files::resourceDirs();
        Files::setResourceDirs({dir_.string()});
        TextureStore::clear();
    }
    void TearDown() override {
        setLogSink(nullptr);
        TextureStore::clear();
        Files::clearMissing();
        Files::setResourceDirs(savedDirs_);
        std::filesystem::remove_all(dir_);
        PixelTest::TearDown();
    }
    static Ptr<Scene> sceneShowing(std::initializer_list<const char*> files) {
        Ptr<Scene> scene = Scene::create();
        for (const char* f : files) {
            Ptr<Sprite> s = Sprite::createWithFile(f);
            s->setPosition(480, 320);
            s->setScale(20);
            scene->addChild(s);
        }
        return scene;
    }

    std::filesystem::path dir_;
    std::vector<std::string> savedDirs_;
};

TEST_F(TextureStoreTest, AnEndedScenesPicturesGoAndTheNextScenesStay) {
    App::get().runScene(sceneShowing({"title.png", "both.png"}));
    frames(1);
    drawFrame();
    App::get().replaceScene(sceneShowing({"map.png", "both.png"}));
    frames(1);
    EXPECT_FALSE(TextureStore::holds("title.png"));
    EXPECT_TRUE(TextureStore::holds("both.png"));
    EXPECT_TRUE(TextureStore::holds("map.png"));

    // Shown again, it loads again and draws.
    App::get().replaceScene(sceneShowing({"title.png"}));
    frames(1);
    drawFrame();
    EXPECT_TRUE(TextureStore::holds("title.png"));
    EXPECT_FALSE(TextureStore::holds("map.png"));
    EXPECT_TRUE(near(at(480, 320), 255, 255, 255)) << "the picture loaded again is drawn: " << at(480, 320);
    EXPECT_TRUE(near(at(10, 10), 0, 0, 0)) << at(10, 10);
}

TEST_F(TextureStoreTest, AnOverlayKeepsWhatIsBeneathItAndPoppingItLetsItsOwnGo) {
    App::get().runScene(sceneShowing({"title.png"}));
    TextureStore::get("map.png");  // loaded ahead of the scene that will show it
    App::get().pushScene(sceneShowing({"both.png"}));
    frames(1);
    EXPECT_TRUE(TextureStore::holds("title.png"));
    EXPECT_TRUE(TextureStore::holds("map.png")) << "nothing ended yet";
    App::get().popScene();
    frames(1);
    EXPECT_TRUE(TextureStore::holds("title.png"));
    EXPECT_FALSE(TextureStore::holds("both.png"));
    EXPECT_FALSE(TextureStore::holds("map.png"));
}

TEST_F(TextureStoreTest, AMissingPictureIsReportedOnceAcrossScenes) {
    int reports = 0;
    setLogSink([&](const std::string& line) { reports += line.find("missing picture: none.png") != std::string::npos; });
    App::get().runScene(sceneShowing({"none.png"}));
    App::get().replaceScene(sceneShowing({}));
    frames(1);
    App::get().replaceScene(sceneShowing({"none.png"}));
    frames(1);
    EXPECT_EQ(reports, 1);
}

}  // namespace
