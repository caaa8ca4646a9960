// Releasing a picture's pixels once the renderer holds it: a file gives them back and decodes
// them again when read; a picture made from pixels, or not yet uploaded, keeps them. A file
// decoded on a worker gives the same pixels as one decoded at once, damaged or not; so does one
// streamed to the renderer band by band, which never holds its whole decoded pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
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

// Big enough for several bands; every pixel differs from its neighbours.
SDL_Surface* bandedPicture() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 900, 600, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = static_cast<uint8_t>(x * 3 + y * 5);
            p[3] = 255;
        }
    return s;
}

// What the renderer draws of `picture` copied unblended at the top left, as RGBA rows.
std::vector<uint8_t> drawnPixels(Texture* picture, int w, int h) {
    SDL_Renderer* r = Renderer::sdl();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    if (SDL_Texture* t = picture->textureFor(r)) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_Rect at{0, 0, w, h};
        SDL_RenderCopy(r, t, nullptr, &at);
    }
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    const SDL_Rect area{0, 0, w, h};
    SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4);
    return out;
}

class TextureStreamTest : public PixelTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(TextureStreamTest, StreamedBandByBandDrawsWhatAWholeUploadDraws) {
    TempPicture file(std::string("mg-texture-stream-") + GetParam().name + ".png");
    SDL_Surface* pixels = bandedPicture();
    if (GetParam().damaged) {
        // A PNG cut short half way: the rows it still has are no whole picture.
        const std::string whole = file.path + ".whole";
        ASSERT_EQ(IMG_SavePNG(pixels, whole.c_str()), 0);
        std::filesystem::copy_file(whole, file.path);
        std::filesystem::resize_file(file.path, std::filesystem::file_size(whole) / 2);
        std::filesystem::remove(whole);
    } else {
        ASSERT_EQ(IMG_SavePNG(pixels, file.path.c_str()), 0);
    }
    SDL_FreeSurface(pixels);
    Ptr<Texture> atOnce = Texture::fromFile(file.path, Size(900, 600));
    Ptr<Texture> streamed = Texture::fromFile(file.path, Size(900, 600));
    streamed->streamInBackground();
    EXPECT_TRUE(streamed->decoding());
    // A few frames take what is there; the first draw waits for the rest.
    for (int frame = 0; frame < 3; ++frame) {
        Renderer::prepareSome(streamed.get());
        EXPECT_FALSE(streamed->holdsPixels());
    }
    const std::vector<uint8_t> drawn = drawnPixels(streamed.get(), 900, 600);
    EXPECT_FALSE(streamed->decoding());
    EXPECT_EQ(streamed->uploaded(), !GetParam().damaged);
    EXPECT_FALSE(streamed->holdsPixels());
    EXPECT_EQ(streamed->valid(), !GetParam().damaged);
    const std::vector<uint8_t> expected = drawnPixels(atOnce.get(), 900, 600);
    EXPECT_TRUE(drawn == expected);
    if (!GetParam().damaged) {
        EXPECT_EQ(drawn[(599 * 900 + 899) * 4 + 2], static_cast<uint8_t>(899 * 3 + 599 * 5));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TextureStreamTest,
                         ::testing::Values(BackgroundCase{"picture", false}, BackgroundCase{"damaged", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
