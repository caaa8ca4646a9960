// Releasing a picture's pixels once the renderer holds it: a file gives them back and decodes
// them again when read; a picture made from pixels, or not yet uploaded, keeps them.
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

TEST_F(TextureTest, APictureMadeFromPixelsKeepsThem) {
    Ptr<Texture> made = Texture::fromPixels(4, 2, halfPixels());
    Renderer::prepare(made.get());
    EXPECT_TRUE(made->uploaded());
    EXPECT_TRUE(made->holdsPixels());
    EXPECT_EQ(made->alphaAt(3, 1), 200);
}

}  // namespace
