/*
 * Turns a white 200 × 100 sprite about the vertical axis, first by setting the angle and then
 * through an action and its reverse, and measures the drawn width along the way. The flat width
 * taken first is the yardstick for the later ones.
 */
#include <cmath>
#include <vector>

#include "Actions.h"
#include "PixelFixture.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

using Rotate3DTest = PixelTest;

namespace {
// The width of the white run along the row through the screen's middle.
int whiteWidth() {
    int n = 0;
    for (int x = 0; x < 960; ++x) n += Renderer::pixelAt(x, 320).r > 128;
    return n;
}
}  // namespace

TEST_F(Rotate3DTest, TurnAboutYNarrowsAndTheReverseFlattensAgain) {
    auto scene = runScene();
    auto sprite = Sprite::createWithTexture(Texture::fromPixels(200, 100, std::vector<uint32_t>(200 * 100, 0xFFFFFFFFu)));
    sprite->setPosition(480, 320);
    scene->addChild(sprite);
    frames(1);
    drawFrame();
    const int flat = whiteWidth();
    EXPECT_NEAR(flat, 200, 1);

    sprite->rot3dY = 30;
    drawFrame("rotate3d_30");
    // About cos 30° of the width, give or take the perspective.
    int turned = whiteWidth();
    EXPECT_LT(turned, flat - 20);
    // 200 × cos 30° is 173, so the tolerance spans 165 to 181.
    EXPECT_NEAR(turned, 200 * std::cos(toRadians(30)), 8);

    sprite->rot3dY = 0;
    auto turn = Rotate3DBy(0.5f, 0, 30, 0);
    sprite->run(Sequence({turn, turn->reverse()}));
    frames(30);
    drawFrame();
    EXPECT_NEAR(sprite->rot3dY, 30, 1e-3);
    EXPECT_LT(whiteWidth(), flat - 20);
    // The reverse takes another 30 frames; one more lets the sequence end despite rounding in the
    // summed time.
    frames(31);
    EXPECT_EQ(sprite->runningActions(), 0u);
    EXPECT_NEAR(sprite->rot3dY, 0, 1e-3);
    EXPECT_FALSE(sprite->hasRotation3D() && std::abs(sprite->rot3dY) > 1e-3f);
    drawFrame();
    EXPECT_NEAR(whiteWidth(), flat, 1);
}
