// How a draw list batches pictures out of draw order: a picture joins an earlier batch that
// draws alike over pictures it does not overlap (with a pixel to spare), additive pictures pass
// each other freely, the search looks back eight batches, pictures wholly off the target are
// left out, and the frame comes out the same pixel for pixel as in strict draw order.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ColorLayer.h"
#include "DrawList.h"
#include "PixelFixture.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {

// One picture: which of the test's textures (0 is untextured), its blend, its target rectangle.
struct Pic {
    int texture;
    Blend blend;
    float x, y, w, h;
};

struct Order {
    const char* name;
    std::vector<Pic> pictures;
    std::vector<int> batches;  // the texture of each batch, in order
};

void PrintTo(const Order& o, std::ostream* os) { *os << o.name; }

const Blend N = Blend::Normal, A = Blend::Additive;

// Eight pictures of eight other textures in a row, apart from everything.
std::vector<Pic> between(int count) {
    std::vector<Pic> v;
    for (int i = 0; i < count; ++i) v.push_back({3 + i, N, 100.0f + 20 * i, 300, 10, 10});
    return v;
}
std::vector<Pic> join(std::vector<Pic> a, const std::vector<Pic>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Order kOrders[] = {
    {"LabelApartFromTheNextPicture", {{1, N, 0, 0, 10, 10}, {2, N, 100, 0, 10, 10}, {1, N, 200, 0, 10, 10}}, {1, 2}},
    {"LabelUnderTheNextPicture", {{1, N, 0, 0, 10, 10}, {2, N, 100, 0, 10, 10}, {1, N, 105, 5, 10, 10}}, {1, 2, 1}},
    // One pixel all round is kept free for the rasteriser's rounding.
    {"NextPictureTwoPixelsAway", {{1, N, 0, 0, 10, 10}, {2, N, 100, 0, 10, 10}, {1, N, 112, 0, 10, 10}}, {1, 2, 1}},
    {"NextPictureThreePixelsAway", {{1, N, 0, 0, 10, 10}, {2, N, 100, 0, 10, 10}, {1, N, 113, 0, 10, 10}}, {1, 2}},
    {"AdditivePicturesPassEachOther", {{1, A, 0, 0, 50, 50}, {2, A, 10, 10, 50, 50}, {1, A, 20, 20, 50, 50}}, {1, 2}},
    {"AdditivePassesNoNormalPicture", {{1, A, 0, 0, 50, 50}, {2, N, 10, 10, 50, 50}, {1, A, 20, 20, 50, 50}}, {1, 2, 1}},
    {"NormalPassesNoAdditivePicture", {{1, N, 0, 0, 50, 50}, {2, A, 10, 10, 50, 50}, {1, N, 20, 20, 50, 50}}, {1, 2, 1}},
    {"UntexturedPicturesJoinToo", {{0, N, 0, 0, 10, 10}, {2, N, 100, 0, 10, 10}, {0, N, 200, 0, 10, 10}}, {0, 2}},
    {"LooksBackOverSevenBatches", join(join({{1, N, 0, 0, 10, 10}}, between(7)), {{1, N, 0, 100, 10, 10}}),
     {1, 3, 4, 5, 6, 7, 8, 9}},
    {"LooksBackOverNoMoreThanSeven", join(join({{1, N, 0, 0, 10, 10}}, between(8)), {{1, N, 0, 100, 10, 10}}),
     {1, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
    {"PictureWhollyOffTheTargetLeftOut", {{1, N, 0, 0, 10, 10}, {2, N, 970, 0, 10, 10}, {2, N, 0, -30, 10, 10}}, {1}},
    {"PicturePartlyOnTheTargetKept", {{1, N, 0, 0, 10, 10}, {2, N, 955, 0, 10, 10}}, {1, 2}},
};

class BatchOrder : public EngineTest, public testing::WithParamInterface<Order> {};

TEST_P(BatchOrder, BatchesOfTheirTextures) {
    std::vector<Ptr<Texture>> textures{nullptr};
    for (int i = 1; i <= 12; ++i) textures.push_back(Texture::fromPixels(1, 1, {0xffffffffu}));
    DrawList list;
    list.setTarget(960, 640);
    for (const Pic& p : GetParam().pictures) {
        Vertex v[4] = {{p.x, p.y, 255, 255, 255, 255, 0, 0},
                       {p.x + p.w, p.y, 255, 255, 255, 255, 1, 0},
                       {p.x, p.y + p.h, 255, 255, 255, 255, 0, 1},
                       {p.x + p.w, p.y + p.h, 255, 255, 255, 255, 1, 1}};
        list.quad(textures[static_cast<size_t>(p.texture)].get(), p.blend, v);
    }
    std::vector<int> got;
    for (const Batch& b : list.batches())
        for (size_t t = 0; t < textures.size(); ++t)
            if (textures[t].get() == b.texture) got.push_back(static_cast<int>(t));
    EXPECT_EQ(got, GetParam().batches);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BatchOrder, testing::ValuesIn(kOrders),
                         [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

using BatchOrderPixels = PixelTest;

// A crowd of pictures of two textures, some overlapping, some apart, some additive: fewer
// batches than in strict draw order, and not one pixel different.
TEST_F(BatchOrderPixels, SameFrameAsInStrictDrawOrder) {
    const Ptr<Texture> red = Texture::fromPixels(2, 2, std::vector<uint32_t>(4, 0xff2020e0u));
    const Ptr<Texture> pale = Texture::fromPixels(2, 2, std::vector<uint32_t>(4, 0xa0e0c080u));
    auto scene = runScene();
    scene->addChild(ColorLayer::create({10, 40, 30, 255}), -10);
    for (int i = 0; i < 24; ++i) {
        auto s = Sprite::createWithTexture(i % 3 == 0 ? pale : red);
        s->setAnchor({0, 0});
        s->setScale(14.0f + static_cast<float>(i % 5) * 8, 14);
        s->setPosition(30.0f * static_cast<float>(i % 12) + static_cast<float>(i / 12) * 15, 100.0f + 17 * (i % 7));
        if (i % 4 == 1) s->setBlend(Blend::Additive);
        scene->addChild(s, i);
    }
    for (int i = 0; i < 24; ++i) {  // and a few apart, to the right
        auto s = Sprite::createWithTexture(i % 2 == 0 ? pale : red);
        s->setAnchor({0, 0});
        s->setScale(14);
        s->setPosition(500.0f + 40 * static_cast<float>(i % 10), 100.0f + 60 * static_cast<float>(i / 10));
        if (i % 5 == 1) s->setBlend(Blend::Additive);
        scene->addChild(s, 30 + i);
    }
    std::vector<Color4B> frames[2];
    size_t batches[2];
    for (int strict = 0; strict < 2; ++strict) {
        Renderer::frameList().setReordering(strict == 0);
        drawFrame(strict ? "batch-order-strict" : "batch-order-joined");
        batches[strict] = Renderer::frameList().batches().size();
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 960; ++x) frames[strict].push_back(at(x, y));
    }
    Renderer::frameList().setReordering(true);
    EXPECT_LT(batches[0], batches[1]) << batches[0] << " batches joined, " << batches[1] << " in strict order";
    size_t differ = 0;
    for (size_t k = 0; k < frames[0].size(); ++k) differ += frames[0][k] == frames[1][k] ? 0 : 1;
    EXPECT_EQ(differ, 0u);
}

}  // namespace
