// The batching rule of the underlay: creatures, each a normal-blend body over an additive
// ripple, cost two batches per creature when drawn in place and two batches in all when their
// layer holds an underlay; what is drawn before the first ripple stays beneath the ripples, and
// a ripple no longer covers a body drawn after that place.
#include <algorithm>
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

// What is drawn first, before the creatures: nothing, a plain colour, a picture of the
// creatures' own sheet under them, or a small one of that sheet away from them.
enum class Floor { None, Plain, Sheet, SheetAside };

struct Crowd {
    const char* name;
    int creatures;
    bool holds;    // the layer holds an underlay
    Floor floor;
    bool shadows;  // normal-blend shadows under the feet instead of additive ripples
    float spacing;  // from one creature to the next: under 60 points each overlaps the next
    std::vector<Blend> batches;
};

void PrintTo(const Crowd& c, std::ostream* os) { *os << c.name; }

}  // namespace

namespace engine {
void PrintTo(Blend b, std::ostream* os) { *os << (b == Blend::Additive ? "additive" : "normal"); }
}  // namespace engine

namespace {

const Blend N = Blend::Normal, A = Blend::Additive;

const Crowd kCrowds[] = {
    {"OneCreatureInPlace", 1, false, Floor::None, false, 30, {A, N}},
    {"ThreeCreaturesInPlace", 3, false, Floor::None, false, 30, {A, N, A, N, A, N}},
    {"OneCreatureInUnderlay", 1, true, Floor::None, false, 30, {A, N}},
    {"ThreeCreaturesInUnderlay", 3, true, Floor::None, false, 30, {A, N}},
    {"TwelveCreaturesInUnderlay", 12, true, Floor::None, false, 30, {A, N}},
    {"FloorThenThreeCreaturesInUnderlay", 3, true, Floor::Plain, false, 30, {N, A, N}},
    {"FloorThenThreeCreaturesInPlace", 3, false, Floor::Plain, false, 30, {N, A, N, A, N, A, N}},
    // The sheet's last batch before the first ripple does not run on past it.
    {"SheetFloorThenThreeCreaturesInUnderlay", 3, true, Floor::Sheet, false, 30, {N, A, N}},
    // Where nothing drawn before the first ripple lies under a ripple, the ripples go in
    // before it, and the sheet's batch is not split.
    {"SheetPictureAsideThenThreeCreaturesInUnderlay", 3, true, Floor::SheetAside, false, 30, {A, N}},
    // Where the underlay draws like its neighbours, the seams join.
    {"ThreeShadowedCreaturesInUnderlay", 3, true, Floor::None, true, 30, {N}},
    {"SheetFloorThenThreeShadowedCreaturesInUnderlay", 3, true, Floor::Sheet, true, 30, {N}},
    {"SheetPictureAsideThenThreeShadowedCreaturesInUnderlay", 3, true, Floor::SheetAside, true, 30, {N}},
    {"PlainFloorThenThreeShadowedCreaturesInUnderlay", 3, true, Floor::Plain, true, 30, {N, N}},
    // Creatures apart from each other need no underlay: each picture joins the batch that
    // draws alike over pictures it does not touch.
    {"ThreeCreaturesApartInPlace", 3, false, Floor::None, false, 100, {A, N}},
    {"FloorThenThreeCreaturesApartInPlace", 3, false, Floor::Plain, false, 100, {N, A, N}},
    {"ThreeCreaturesTouchingInPlace", 3, false, Floor::None, false, 50, {A, N, A, N, A, N}},
};

// One white 8 × 8 picture: the bodies and the ripples all come from it, as from one sheet.
const Ptr<Texture>& sheet() {
    static const Ptr<Texture> white = Texture::fromPixels(8, 8, std::vector<uint32_t>(64, 0xffffffffu));
    return white;
}

// A creature: a red 40 × 40 body with a blue 60 × 20 additive ripple (or a grey shadow)
// under its feet (z -1), both lower-left anchored.
Ptr<Node> creature(float x, float y, bool shadow = false) {
    auto body = Sprite::createWithTexture(sheet());
    body->setAnchor({0, 0});
    body->setScale(5);
    body->setColor({200, 0, 0});
    body->setPosition(x, y);
    auto ripple = Sprite::createWithTexture(sheet());
    ripple->setAnchor({0, 0});
    ripple->setScale(1.5f, 0.5f);
    ripple->setPosition(-2, -2);  // 10 points left of and below the body
    ripple->setColor(shadow ? Color3B{60, 60, 60} : Color3B{0, 0, 120});
    if (!shadow) ripple->setBlend(Blend::Additive);
    ripple->setDrawsInUnderlay(true);
    body->addChild(ripple, -1);
    return body;
}

class UnderlayBatches : public EngineTest, public testing::WithParamInterface<Crowd> {};

TEST_P(UnderlayBatches, CountAndOrder) {
    const Crowd& c = GetParam();
    auto layer = Node::create();
    layer->setHoldsUnderlay(c.holds);
    if (c.floor == Floor::Plain) layer->addChild(ColorLayer::create({0, 60, 0, 255}, 960, 300), -10);
    if (c.floor == Floor::Sheet || c.floor == Floor::SheetAside) {
        auto floor = Sprite::createWithTexture(sheet());
        floor->setAnchor({0, 0});
        if (c.floor == Floor::Sheet) floor->setScale(120, 37.5f);  // 960 × 300
        else floor->setPosition(800, 500);
        layer->addChild(floor, -10);
    }
    for (int i = 0; i < c.creatures; ++i) layer->addChild(creature(30.0f + c.spacing * i, 100.0f, c.shadows), i);
    DrawList list;
    Renderer::buildDrawList(layer.get(), list, 960, 640);
    std::vector<Blend> got;
    for (const Batch& b : list.batches()) got.push_back(b.blend);
    EXPECT_EQ(got, c.batches);
    // Every batch's indices use each of its own vertices and no other, and the ranges
    // follow each other.
    int nextVertex = 0, nextIndex = 0;
    for (const Batch& b : list.batches()) {
        EXPECT_EQ(b.firstVertex, nextVertex);
        EXPECT_EQ(b.firstIndex, nextIndex);
        std::vector<bool> used(static_cast<size_t>(b.vertexCount), false);
        for (int k = b.firstIndex; k < b.firstIndex + b.indexCount; ++k) {
            const int v = list.indices()[k];
            ASSERT_TRUE(v >= 0 && v < b.vertexCount) << "index " << v << " of a batch of " << b.vertexCount;
            used[static_cast<size_t>(v)] = true;
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "vertices no index uses";
        nextVertex += b.vertexCount;
        nextIndex += b.indexCount;
    }
    EXPECT_EQ(nextVertex, static_cast<int>(list.vertices().size()));
    EXPECT_EQ(nextIndex, static_cast<int>(list.indices().size()));
}

INSTANTIATE_TEST_SUITE_P(Crowds, UnderlayBatches, testing::ValuesIn(kCrowds),
                         [](const testing::TestParamInfo<Crowd>& info) { return std::string(info.param.name); });

using UnderlayPixels = PixelTest;

// Two creatures, the front one's ripple reaching over the back one's body; with the underlay
// every ripple lies beneath every body, and the bodies and ripples still land where they were.
TEST_F(UnderlayPixels, RippleNoLongerCoversABodyDrawnAfterTheFirstRipple) {
    struct Case {
        bool holds;
        int r, g, b;  // the back body where the front ripple reaches over it
    };
    for (const Case& c : {Case{false, 200, 0, 120}, Case{true, 200, 0, 0}}) {
        auto scene = runScene();
        scene->setHoldsUnderlay(c.holds);
        scene->addChild(ColorLayer::create({0, 60, 0, 255}), -10);  // the water
        scene->addChild(creature(100, 100), 1);                     // back: body 100..140
        scene->addChild(creature(125, 125), 2);                     // front: ripple 115..175 × 115..135
        drawFrame(c.holds ? "underlay-on" : "underlay-off");
        EXPECT_TRUE(near(at(130, 120), c.r, c.g, c.b)) << "holds " << c.holds << ": " << at(130, 120);
        EXPECT_TRUE(near(at(160, 150), 200, 0, 0)) << "front body " << at(160, 150);
        EXPECT_TRUE(near(at(170, 120), 0, 60, 120)) << "front ripple on the water " << at(170, 120);
        EXPECT_TRUE(near(at(95, 95), 0, 60, 120)) << "back ripple on the water " << at(95, 95);
        EXPECT_TRUE(near(at(300, 300), 0, 60, 0)) << "open water " << at(300, 300);
    }
}

// Drawing into an underlay outside any layer holding one, or a second holder inside an open
// one, changes nothing: the ripple draws in place, the outer underlay takes it.
using UnderlayRules = EngineTest;

TEST_F(UnderlayRules, OutsideAHolderDrawsInPlaceAndHoldersDoNotNest) {
    DrawList list;
    auto loose = creature(100, 100);
    Renderer::buildDrawList(loose.get(), list, 960, 640);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].blend, Blend::Additive);

    auto outer = Node::create();
    outer->setHoldsUnderlay(true);
    auto inner = Node::create();
    inner->setHoldsUnderlay(true);
    outer->addChild(creature(100, 100), 1);
    outer->addChild(inner, 2);
    inner->addChild(creature(200, 100));
    Renderer::buildDrawList(outer.get(), list, 960, 640);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].blend, Blend::Additive);
    EXPECT_EQ(list.batches()[0].vertexCount, 8);  // both ripples
    EXPECT_EQ(list.batches()[1].vertexCount, 8);  // both bodies
}

}  // namespace
