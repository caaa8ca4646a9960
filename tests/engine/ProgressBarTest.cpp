#include <array>
#include <functional>
#include <vector>

#include "PixelFixture.h"
#include "ProgressBar.h"

using namespace engine;

namespace {

// A 40 × 40 picture in four quadrants: red top-left, blue top-right, green bottom-left,
// white bottom-right. A bar that stretched its picture instead of cutting it would show the
// wrong colour next to the picture's centre.
const char* kCell = "test_progress_quadrants.png";
void addQuadrantsFrame() {
    if (FrameCache::peek(kCell)) return;
    std::vector<uint32_t> px(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            px[static_cast<size_t>(y * 40 + x)] = y < 20 ? (x < 20 ? 0xFF0000FFu : 0x0000FFFFu) : (x < 20 ? 0x00FF00FFu : 0xFFFFFFFFu);
    FrameCache::add(make<Frame>(Texture::fromPixels(40, 40, px), Rect(0, 0, 40, 40), kCell));
}

enum Quadrant { TL, TR, BL, BR };
// The bar sits centred at (480, 320), covering 460..500 × 300..340. Each quadrant is
// sampled near its outer corner and 3 px from the picture's centre.
struct Sample {
    int x, y;
};
const std::array<std::array<Sample, 2>, 4> kSamples = {{{{{463, 337}, {477, 323}}},
                                                         {{{497, 337}, {483, 323}}},
                                                         {{{463, 303}, {477, 317}}},
                                                         {{{497, 303}, {483, 317}}}}};
const Color4B kColours[4] = {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 255, 255, 255}};

}  // namespace

class ProgressBarTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        addQuadrantsFrame();
    }
};

TEST_F(ProgressBarTest, ShowsTheRightPartOfThePicture) {
    using Make = std::function<Ptr<ProgressBar>()>;
    Make vertical = [] { return ProgressBar::createVertical(kCell); };
    Make horizontal = [] { return ProgressBar::createHorizontal(kCell); };
    Make radial = [] { return ProgressBar::createRadial(kCell); };
    Make fromTop = [] {  // a vertical bar growing down from its top edge
        auto b = ProgressBar::createVertical(kCell);
        b->setMidpoint({0, 1});
        return b;
    };
    struct Case {
        const char* name;
        Make make;
        float percent;
        std::array<bool, 4> shown;  // TL, TR, BL, BR
    } cases[] = {
        {"vertical 0", vertical, 0, {false, false, false, false}},
        {"vertical 50", vertical, 50, {false, false, true, true}},
        {"vertical 100", vertical, 100, {true, true, true, true}},
        {"vertical 150", vertical, 150, {true, true, true, true}},
        {"from the top 50", fromTop, 50, {true, true, false, false}},
        {"horizontal 50", horizontal, 50, {true, false, true, false}},
        {"radial 25", radial, 25, {false, true, false, false}},
        {"radial 50", radial, 50, {false, true, false, true}},
        {"radial 75", radial, 75, {false, true, true, true}},
        {"radial 100", radial, 100, {true, true, true, true}},
    };
    auto scene = runScene();
    for (const auto& c : cases) {
        scene->removeAllChildren();
        auto bar = c.make();
        bar->setPercentage(c.percent);
        bar->setPosition(480, 320);
        scene->addChild(bar);
        EXPECT_EQ(bar->size(), Size(40, 40));
        drawFrame();
        for (int q = TL; q <= BR; ++q)
            for (const Sample& s : kSamples[static_cast<size_t>(q)]) {
                Color4B want = c.shown[static_cast<size_t>(q)] ? kColours[q] : Color4B{0, 0, 0, 255};
                EXPECT_TRUE(near(at(s.x, s.y), want.r, want.g, want.b)) << c.name << ", quadrant " << q << " at (" << s.x
                                                                         << ", " << s.y << "): " << at(s.x, s.y);
            }
    }
}

TEST_F(ProgressBarTest, RadialSweepsClockwiseFromTwelve) {
    auto scene = runScene();
    auto bar = ProgressBar::createRadial(kCell);
    bar->setPercentage(12.5f);  // up to the top-right corner, 45 degrees
    bar->setPosition(480, 320);
    scene->addChild(bar);
    drawFrame("progress_radial");
    EXPECT_TRUE(near(at(483, 337), 0, 0, 255)) << at(483, 337);  // 10 degrees: swept
    EXPECT_TRUE(near(at(497, 323), 0, 0, 0)) << at(497, 323);    // 80 degrees: not yet
    EXPECT_TRUE(near(at(477, 337), 0, 0, 0)) << at(477, 337);    // just left of 12: last to come
    // The midpoint moves the centre of the sweep: around the lower-left corner a quarter
    // turn covers the whole picture.
    bar->setMidpoint({0, 0});
    bar->setPercentage(25);
    drawFrame();
    for (int q = TL; q <= BR; ++q) {
        const Sample& s = kSamples[static_cast<size_t>(q)][1];
        EXPECT_TRUE(near(at(s.x, s.y), kColours[q].r, kColours[q].g, kColours[q].b)) << q << ": " << at(s.x, s.y);
    }
}
