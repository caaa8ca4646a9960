// Pixel tests: a clean App plus the headless 960 × 640 software renderer. Set MG_TEST_PNG_DIR
// to keep a PNG of each checked frame for looking at.
#pragma once

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "Renderer.h"
#include "Texture.h"

class PixelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Renderer::openHeadless());
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Renderer::close();
    }

    // Draws the running scene and optionally keeps it as <MG_TEST_PNG_DIR>/<name>.png.
    void drawFrame(const std::string& name = "") {
        engine::Renderer::drawFrame();
        const char* dir = std::getenv("MG_TEST_PNG_DIR");
        if (dir && !name.empty()) engine::Renderer::savePNG(std::string(dir) + "/" + name + ".png");
    }
    static engine::Color4B at(int x, int y) { return engine::Renderer::pixelAt(x, y); }
    // A fresh directory in the temporary one ("mg-<stem>-<pid>") holding a white 2 × 2 PNG of
    // each name, for tests of pictures loaded from files.
    static std::filesystem::path whitePictures(const std::string& stem, std::initializer_list<const char*> names) {
        const auto dir = std::filesystem::temp_directory_path() / ("mg-" + stem + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        for (const char* name : names) {
            engine::Ptr<engine::Texture> px = engine::Texture::fromPixels(2, 2, std::vector<uint32_t>(4, 0xffffffffu));
            EXPECT_EQ(IMG_SavePNG(px->surface(), (dir / name).string().c_str()), 0) << name;
        }
        return dir;
    }
    // True when the pixel is within `tol` of (r, g, b) in every channel.
    static bool near(engine::Color4B c, int r, int g, int b, int tol = 8) {
        return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
    }
};

namespace engine {
// Prints a pixel in failure messages.
inline std::ostream& operator<<(std::ostream& o, const Color4B& c) {
    return o << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
