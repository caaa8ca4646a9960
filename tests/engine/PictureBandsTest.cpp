// Decoding a PNG a band of rows at a time: the bands put together are the pixels the
// whole-file decode gives, for every kind of PNG the game might ship; the worker never holds
// more bands than allowed; a file that is no PNG fails without bands.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "PictureBands.h"

using namespace engine;

namespace {

// A test picture of `w` × `h` whose every pixel differs from its neighbours.
SDL_Surface* pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(x * 7 + y);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = static_cast<uint8_t>(255 - x - y);
        }
    return s;
}

// A picture file written for a test and removed after it.
struct TempFile {
    std::string path;
    explicit TempFile(const std::string& name) : path((std::filesystem::temp_directory_path() / name).string()) {}
    ~TempFile() { std::filesystem::remove(path); }
};

// The pixels the whole-file decode gives, as RGBA rows.
std::vector<uint8_t> decodedWhole(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    std::vector<uint8_t> out(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

struct KindCase {
    const char* name;
    Uint32 format;     // the surface saved: RGBA, RGB or palette
    size_t bandBytes;  // one row, a few rows, more than the picture
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PictureBandsKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PictureBandsKindTest, BandsPutTogetherAreTheWholeDecode) {
    const KindCase& c = GetParam();
    TempFile file(std::string("mg-bands-") + c.name + ".png");
    SDL_Surface* rgba = pattern(37, 23);
    SDL_Surface* saved = c.format == SDL_PIXELFORMAT_RGBA32 ? rgba : SDL_ConvertSurfaceFormat(rgba, c.format, 0);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(IMG_SavePNG(saved, file.path.c_str()), 0);
    if (saved != rgba) SDL_FreeSurface(saved);
    SDL_FreeSurface(rgba);

    const std::vector<uint8_t> whole = decodedWhole(file.path);
    PictureBands bands(file.path, c.bandBytes, 2);
    ASSERT_EQ(bands.width(), 37);
    ASSERT_EQ(bands.height(), 23);
    std::vector<uint8_t> joined;
    PictureBands::Band band;
    int nextRow = 0, count = 0;
    while (bands.take(band, true)) {
        EXPECT_EQ(band.top, nextRow);
        nextRow += band.rows;
        ++count;
        joined.insert(joined.end(), band.pixels.begin(), band.pixels.end());
    }
    EXPECT_TRUE(bands.done());
    EXPECT_FALSE(bands.failed());
    EXPECT_EQ(nextRow, 23);
    const int rowsPerBand = static_cast<int>(std::clamp<size_t>(c.bandBytes / (37 * 4), 1, 23));
    EXPECT_EQ(count, (23 + rowsPerBand - 1) / rowsPerBand);
    EXPECT_EQ(joined, whole);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureBandsKindTest,
                         ::testing::Values(KindCase{"RgbaByRow", SDL_PIXELFORMAT_RGBA32, 1},
                                           KindCase{"RgbaByFiveRows", SDL_PIXELFORMAT_RGBA32, 37 * 4 * 5},
                                           KindCase{"RgbaInOneBand", SDL_PIXELFORMAT_RGBA32, 1 << 20},
                                           KindCase{"RgbWithoutAlpha", SDL_PIXELFORMAT_RGB24, 37 * 4 * 4},
                                           KindCase{"Palette", SDL_PIXELFORMAT_INDEX8, 37 * 4 * 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureBandsTest, TheWorkerHoldsNoMoreBandsThanAllowed) {
    TempFile file("mg-bands-held.png");
    SDL_Surface* s = pattern(16, 40);
    ASSERT_EQ(IMG_SavePNG(s, file.path.c_str()), 0);
    SDL_FreeSurface(s);
    PictureBands bands(file.path, 16 * 4, 3);  // one row a band: 40 bands
    PictureBands::Band band;
    for (int taken = 0; taken < 40; ++taken) {
        bands.waitUntilIdle();  // the worker waits for room (or is done)
        EXPECT_EQ(bands.heldBands(), std::min(3, 40 - taken)) << taken;
        ASSERT_TRUE(bands.take(band, false));
        EXPECT_EQ(band.top, taken);
    }
    EXPECT_FALSE(bands.take(band, true));
    EXPECT_TRUE(bands.done());
}

TEST(PictureBandsTest, StoppingWhileTheWorkerWaitsForRoomLeavesNothing) {
    TempFile file("mg-bands-stop.png");
    SDL_Surface* s = pattern(16, 40);
    ASSERT_EQ(IMG_SavePNG(s, file.path.c_str()), 0);
    SDL_FreeSurface(s);
    auto bands = std::make_unique<PictureBands>(file.path, 16 * 4, 2);
    bands->waitUntilIdle();
    EXPECT_FALSE(bands->done());
    bands = nullptr;  // the leak checker of the sanitizer build sees bands left behind
}

struct BadCase {
    const char* name;
    const char* text;  // the file's bytes; null: no file at all
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class PictureBandsBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(PictureBandsBadTest, FailsWithoutBands) {
    TempFile file(std::string("mg-bands-bad-") + GetParam().name + ".png");
    if (GetParam().text) {
        FILE* f = std::fopen(file.path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(GetParam().text, f);
        std::fclose(f);
    }
    PictureBands bands(file.path, 1024, 2);
    EXPECT_EQ(bands.width(), 0);
    PictureBands::Band band;
    EXPECT_FALSE(bands.take(band, true));
    EXPECT_TRUE(bands.failed());
    EXPECT_FALSE(bands.done());
}

INSTANTIATE_TEST_SUITE_P(Files, PictureBandsBadTest,
                         ::testing::Values(BadCase{"NotAPicture", "not a picture"}, BadCase{"Missing", nullptr},
                                           BadCase{"CutAfterTheSignature", "\x89PNG\r\n\x1a\n\0\0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
