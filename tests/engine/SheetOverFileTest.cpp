// A picture painted both into a file and into a sheet draws from the sheet once the sheet is
// loaded, so it joins the sheet's batch; before that, and for a file no sheet holds, it draws
// from its own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "DrawList.h"
#include "Files.h"
#include "Frame.h"
#include "PixelFixture.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {

class SheetOverFileTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        dir_ = whitePictures("sheet-over-file", {"both.png", "fileOnly.png"});
        ASSERT_FALSE(HasFailure());
        Files::setResourceDirs({dir_.string()});
        sheet_ = Texture::fromPixels(8, 8, std::vector<uint32_t>(64, 0xffffffffu));
    }
    void TearDown() override {
        FrameCache::clear();
        Files::clearMissing();
        std::filesystem::remove_all(dir_);
        PixelTest::TearDown();
    }
    // The sheet holds "both.png" and "other.png" as frames.
    void loadSheet() {
        FrameCache::add(make<Frame>(sheet_, Rect(0, 0, 2, 2), "both.png"));
        FrameCache::add(make<Frame>(sheet_, Rect(4, 4, 2, 2), "other.png"));
    }
    size_t batchesOf(const char* file) {
        Ptr<Scene> scene = runScene();
        auto a = Sprite::createWithFrameName("other.png");
        a->setPosition(100, 100);
        scene->addChild(a);
        auto b = Sprite::createWithFile(file);
        b->setPosition(300, 100);
        scene->addChild(b);
        drawFrame();
        return Renderer::frameList().batches().size();
    }

    std::filesystem::path dir_;
    Ptr<Texture> sheet_;
};

TEST_F(SheetOverFileTest, AFileTheSheetAlsoHoldsDrawsFromTheSheet) {
    loadSheet();
    auto s = Sprite::createWithFile("both.png");
    ASSERT_NE(s->frame(), nullptr);
    EXPECT_EQ(s->frame()->texture(), sheet_.get());
    EXPECT_EQ(batchesOf("both.png"), 1u);
    EXPECT_EQ(batchesOf("fileOnly.png"), 2u) << "a file no sheet holds draws from its own picture";
}

TEST_F(SheetOverFileTest, BeforeTheSheetIsLoadedTheFileDrawsItself) {
    auto s = Sprite::createWithFile("both.png");
    ASSERT_NE(s->frame(), nullptr);
    EXPECT_NE(s->frame()->texture(), sheet_.get());
    EXPECT_EQ(s->width(), 2);
}

}  // namespace
