/*
 * Checks a mask of pixels built from rectangles and polygons, then inverted or intersected, by
 * turning it into a Region of rectangles or asking about single pixels. The box given to the
 * constructor bounds what shapes can set and what inversion fills. Areas worked out by hand are
 * compared with the summed rectangles, which holds as long as those do not overlap.
 */
#include "PixelMask.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
int area(const Region& r) {
    float a = 0;
    for (const Rect& x : r) a += x.size.width * x.size.height;
    return static_cast<int>(a);
}
}  // namespace

TEST(PixelMaskTest, OverlappingRectsMergeIntoDisjointRectangles) {
    PixelMask m(0, 0, 100, 100);
    m.addRect(Rect(10, 10, 30, 20));
    m.addRect(Rect(30, 10, 30, 20));  // overlaps the first: one 50 × 20 block
    m.addRect(Rect(60, 10, 10, 20));  // touches it
    Region r = m.toRegion();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].minX(), 10);
    EXPECT_EQ(r[0].maxX(), 70);
    EXPECT_EQ(r[0].minY(), 10);
    EXPECT_EQ(r[0].maxY(), 30);
}

TEST(PixelMaskTest, InvertKeepsTheBoxAndTheRectsDisjoint) {
    PixelMask m(0, 0, 960, 640);
    m.addRect(Rect(25, 10, 100, 85));
    m.addRect(Rect(500, 500, 50, 50));
    m.invert();
    Region r = m.toRegion();
    EXPECT_EQ(area(r), 960 * 640 - 100 * 85 - 50 * 50);
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j) {
            // Shared edges count as apart, hence <= and not <.
            bool apart = r[i].maxX() <= r[j].minX() || r[j].maxX() <= r[i].minX() || r[i].maxY() <= r[j].minY() ||
                         r[j].maxY() <= r[i].minY();
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    EXPECT_FALSE(m.contains(30, 20));
    // One pixel left of the first rectangle, which starts at 25.
    EXPECT_TRUE(m.contains(24, 20));
}

TEST(PixelMaskTest, PolygonsFillByPixelCentres) {
    // A diamond with half-diagonal 10 around (50, 50), and a concave L-shape.
    Vec2 diamond[] = {{50, 40}, {60, 50}, {50, 60}, {40, 50}};
    Vec2 ell[] = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
    PixelMask m(0, 0, 100, 100);
    m.addPolygon(diamond, 4);
    m.addPolygon(ell, 6);
    EXPECT_TRUE(m.contains(49, 49));
    EXPECT_FALSE(m.contains(42, 42));  // inside the diamond's box only
    EXPECT_TRUE(m.contains(25, 5));
    EXPECT_TRUE(m.contains(5, 25));
    EXPECT_FALSE(m.contains(20, 20));  // the L's notch
    // The diamond is 20 × 20 / 2 = 200 and the L is 300 + 200; they do not touch, so the areas add
    // up.
    EXPECT_EQ(area(m.toRegion()), 200 + 30 * 10 + 10 * 20);
}

TEST(PixelMaskTest, IntersectAndClampToTheBox) {
    PixelMask a(0, 0, 50, 50);
    a.addRect(Rect(-20, -20, 60, 60));  // clamped to 0..40
    PixelMask b(0, 0, 50, 50);
    b.addRect(Rect(30, 10, 100, 10));
    b.addRect(Rect(0, 35, 10, 100));
    a.intersect(b);
    // The first rectangle of b leaves 30..40 × 10..20, the second 0..10 × 35..40, since a ends at
    // 40.
    EXPECT_EQ(area(a.toRegion()), 10 * 10 + 10 * 5);
    EXPECT_TRUE(a.contains(35, 15));
    EXPECT_FALSE(a.contains(45, 15));
    EXPECT_FALSE(PixelMask(0, 0, 10, 10).contains(0, 0));
    EXPECT_TRUE(PixelMask(0, 0, 10, 10).empty());
}
