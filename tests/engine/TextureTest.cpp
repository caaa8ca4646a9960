// Releasing a picture's pixels once the renderer holds it: a file gives them back and decodes
// them again when read; a picture made from pixels, or not yet uploaded, keeps them. A file
// decoded on a worker gives the same pixels as one decoded at once, damaged or not.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "PixelFixture.h"
#include "Texture.h"

using namespace engine;

namespace {

// 4 × 2 pixels, alpha 0 on the left half and 200 on the right.
std::vector<uint32_t> halfPixels() {
    std::vector<uint32_t> px(8);
    for (int i = 0; i < 8; ++i) px[i] = (i % 4) < 2 ? 0xff000000u : 0x00ff00c8u;
    return px;
}

class TextureTest : public PixelTest {};

// One picture file written for a test and removed after it.
struct TempPicture {
    std::string path;
    explicit TempPicture(const std::string& name) : path((std::filesystem::temp_directory_path() / name).string()) {}
    ~TempPicture() { std::filesystem::remove(path); }
};

TEST_F(TextureTest, AFileGivesItsPixelsBackAndDecodesThemAgainWhenRead) {
    const std::string path = (std::filesystem::temp_directory_path() / "mg-texture-test.png").string();
    Ptr<Texture> made = Texture::fromPixels(4, 2, halfPixels());
    ASSERT_EQ(IMG_SavePNG(made->surface(), path.c_str()), 0);

    Ptr<Texture> file = Texture::fromFile(path, Size(4, 2));
    EXPECT_FALSE(file->holdsPixels());  // the size was known: nothing decoded yet
    file->releasePixels();              // not uploaded: nothing to give back
    Renderer::prepare(file.get());
    EXPECT_TRUE(file->uploaded());
    EXPECT_FALSE(file->holdsPixels());
    EXPECT_EQ(file->alphaAt(1, 1), 0);
    EXPECT_EQ(file->alphaAt(3, 0), 200);
    EXPECT_TRUE(file->holdsPixels());
    std::filesystem::remove(path);
}

// Any upload, not only one behind a loading bar: the first draw of a picture file leaves
// only the renderer's copy.
TEST_F(TextureTest, AFileDrawnOnceKeepsOnlyTheRenderersCopy) {
    TempPicture file("mg-texture-drawn.png");
    ASSERT_EQ(IMG_SavePNG(Texture::fromPixels(4, 2, halfPixels())->surface(), file.path.c_str()), 0);
    Ptr<Texture> picture = Texture::fromFile(file.path);  // no size given: decoded to learn it
    EXPECT_TRUE(picture->holdsPixels());
    ASSERT_NE(picture->textureFor(Renderer::sdl()), nullptr);
    EXPECT_FALSE(picture->holdsPixels());
    EXPECT_EQ(picture->width(), 4);
    EXPECT_TRUE(picture->valid());
    EXPECT_FALSE(picture->holdsPixels());  // knowing it is fine needs no pixels
    EXPECT_EQ(picture->alphaAt(3, 0), 200);
}

TEST_F(TextureTest, APictureMadeFromPixelsKeepsThem) {
    Ptr<Texture> made = Texture::fromPixels(4, 2, halfPixels());
    Renderer::prepare(made.get());
    EXPECT_TRUE(made->uploaded());
    EXPECT_TRUE(made->holdsPixels());
    EXPECT_EQ(made->alphaAt(3, 1), 200);
}


struct BackgroundCase {
    const char* name;
    bool damaged;  // a file that is not a picture at all
};
void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

class TextureBackgroundTest : public PixelTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(TextureBackgroundTest, DecodesOnAWorkerWhatADecodeAtOnceGives) {
    // Each case its own file: the cases may run at once in separate processes.
    TempPicture file(std::string("mg-texture-background-") + GetParam().name + ".png");
    if (GetParam().damaged) {
        FILE* f = std::fopen(file.path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a picture", f);
        std::fclose(f);
    } else {
        ASSERT_EQ(IMG_SavePNG(Texture::fromPixels(4, 2, halfPixels())->surface(), file.path.c_str()), 0);
    }
    Ptr<Texture> atOnce = Texture::fromFile(file.path, Size(4, 2));
    Ptr<Texture> ahead = Texture::fromFile(file.path, Size(4, 2));
    ahead->decodeInBackground();
    EXPECT_TRUE(ahead->decoding());
    EXPECT_FALSE(ahead->holdsPixels());  // not taken in until something reads it

    EXPECT_EQ(ahead->valid(), !GetParam().damaged);
    EXPECT_EQ(atOnce->valid(), !GetParam().damaged);
    EXPECT_FALSE(ahead->decoding());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(ahead->alphaAt(x, y), atOnce->alphaAt(x, y)) << x << "," << y;
    if (!GetParam().damaged) {
        EXPECT_EQ(ahead->alphaAt(3, 1), 200);
    }
    // Once taken in, a second request starts nothing.
    ahead->decodeInBackground();
    EXPECT_FALSE(ahead->decoding());
}

INSTANTIATE_TEST_SUITE_P(Files, TextureBackgroundTest,
                         ::testing::Values(BackgroundCase{"picture", false}, BackgroundCase{"damaged", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureTest, APictureDroppedWhileDecodingFreesWhatTheWorkerMade) {
    TempPicture file("mg-texture-dropped.png");
    ASSERT_EQ(IMG_SavePNG(Texture::fromPixels(4, 2, halfPixels())->surface(), file.path.c_str()), 0);
    Ptr<Texture> ahead = Texture::fromFile(file.path, Size(4, 2));
    ahead->decodeInBackground();
    ASSERT_TRUE(ahead->decoding());
    ahead = nullptr;  // the leak checker of the sanitizer build sees pixels left behind
}

}  // namespace
