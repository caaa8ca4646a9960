#include "WavesGrid.h"

#include <cmath>
#include <vector>

#include "ColorLayer.h"
#include "DrawNode.h"
#include "PixelFixture.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

using WavesGridTest = PixelTest;

namespace {
// Where the white area ends along a row (or a column), scanning from inside.
int edgeAlongRow(int y, int from) {
    int x = from;
    while (x < 960 && Renderer::pixelAt(x, y).r > 128) ++x;
    return x;
}
int edgeAlongColumn(int x, int from) {
    int y = from;
    while (y < 640 && Renderer::pixelAt(x, y).r > 128) ++y;
    return y;
}
}  // namespace

TEST_F(WavesGridTest, RowsSwaySidewaysAndColumnsBob) {
    // One wave over 4 s with amplitude 20: after one second the phase is π/2, so a vertex at
    // (x, y) moves by 20·cos(0.01·y) sideways and 20·cos(0.01·x) up.
    // A colour layer goes through the mesh made for quads, free triangles are cut on the grid.
    struct Case { const char* what; bool horizontal; Size white; bool triangles; };
    for (const Case& c : {Case{"horizontal", true, {480, 640}, false}, Case{"vertical", false, {960, 320}, false},
                          Case{"horizontal_triangles", true, {480, 640}, true},
                          Case{"vertical_triangles", false, {960, 320}, true}}) {
        App::get().reset();
        auto scene = runScene();
        auto grid = WavesGrid::create(4, 50, 50, 1, 20, c.horizontal, !c.horizontal);
        if (c.triangles) {
            const Color4B w{255, 255, 255, 255};
            float x1 = c.white.width, y1 = c.white.height;
            auto tris = DrawNode::create();
            tris->addTriangles({{{0, 0}, w}, {{x1, 0}, w}, {{x1, y1}, w}, {{0, 0}, w}, {{x1, y1}, w}, {{0, y1}, w}});
            grid->addChild(tris);
        } else {
            grid->addChild(ColorLayer::create({255, 255, 255, 255}, c.white.width, c.white.height));
        }
        scene->addChild(grid, 100);
        frames(60);
        ASSERT_NEAR(grid->elapsed(), 1.0f, 1e-3f);
        drawFrame(std::string("waves_") + c.what);
        for (int p : {10, 157, 314, 500}) {
            float expected = (c.horizontal ? 480 : 320) + 20 * std::cos(0.01f * static_cast<float>(p));
            int edge = c.horizontal ? edgeAlongRow(p, 400) : edgeAlongColumn(p, 250);
            EXPECT_NEAR(edge, expected, 1.5) << c.what << " at " << p;
        }
        // The other direction stays put.
        if (c.horizontal) EXPECT_NEAR(edgeAlongColumn(100, 600), 640, 0.5);
        else EXPECT_NEAR(edgeAlongRow(100, 900), 960, 0.5);
    }
}

TEST_F(WavesGridTest, RepeatsForeverWithItsPeriod) {
    auto scene = runScene();
    auto grid = WavesGrid::create(2, 20, 20, 3, 8);
    grid->addChild(ColorLayer::create({255, 255, 255, 255}, 480, 320));
    scene->addChild(grid);
    frames(1);
    drawFrame();
    std::vector<int> first;
    for (int y = 0; y < 300; y += 7) first.push_back(edgeAlongRow(y, 400));
    frames(120);  // one whole period later
    drawFrame();
    std::vector<int> again, later;
    for (int y = 0; y < 300; y += 7) again.push_back(edgeAlongRow(y, 400));
    EXPECT_EQ(again, first);
    frames(20);
    drawFrame();
    for (int y = 0; y < 300; y += 7) later.push_back(edgeAlongRow(y, 400));
    EXPECT_NE(later, first);
}

TEST_F(WavesGridTest, CutsLeaveThePictureWholeAndInPlace) {
    // A textured sprite drawn plainly, through a still grid and through a moving one. (At one
    // texel per pixel: the software renderer maps textures of small triangles only to about a
    // texel, which a magnified picture would show.)
    std::vector<uint32_t> px(320 * 320);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 320; ++x)
            px[static_cast<size_t>(y * 320 + x)] = (x < 160) != (y < 160) ? 0xFF8000FFu : 0x2040C0FFu;
    Ptr<Texture> tex = Texture::fromPixels(320, 320, px);
    auto render = [&](float amplitude, bool withGrid) {
        App::get().reset();
        auto scene = runScene();
        auto sprite = Sprite::createWithTexture(tex);
        sprite->setPosition(480, 320);
        // x 320..640, y 160..480
        if (withGrid) {
            auto grid = WavesGrid::create(40, 50, 50, 4, amplitude);
            grid->addChild(sprite);
            scene->addChild(grid);
        } else {
            scene->addChild(sprite);
        }
        frames(1);
        drawFrame(withGrid ? "waves_cut_" + std::to_string(static_cast<int>(amplitude)) : "");
        std::vector<Color4B> out;
        for (int y = 160; y < 480; ++y)
            for (int x = 320; x < 640; ++x) out.push_back(at(x, y));
        return out;
    };
    const std::vector<Color4B> plain = render(0, false);
    EXPECT_TRUE(render(0, true) == plain);
    // Moving by up to 5 points: inside a margin of 6 every pixel is covered (no seams between
    // the mesh's pieces), and away from the quadrant borders it shows the same colour.
    const std::vector<Color4B> waved = render(5, true);
    int seams = 0, moved = 0;
    for (int y = 166; y < 474; ++y)
        for (int x = 326; x < 634; ++x) {
            size_t i = static_cast<size_t>((y - 160) * 320 + (x - 320));
            seams += near(waved[i], 0, 0, 0);
            if (std::abs(x - 480) > 6 && std::abs(y - 320) > 6) moved += !(waved[i] == plain[i]);
        }
    EXPECT_EQ(seams, 0);
    EXPECT_EQ(moved, 0);
}
