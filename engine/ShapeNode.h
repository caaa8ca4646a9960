// ShapeNode draws filled shapes in its own space: rectangles (by four corners, or by centre
// and size) and simple polygons, each in its own colour. The guide and tutorial screens use
// it as the stencil of a ClipNode, where only the filled area counts and the colour does not;
// added to the tree it draws itself like any node, tinted and faded by its colour and opacity.
//
// The points are in node space; a ShapeNode has no content size of its own, so its origin
// sits at its position. Polygons may be concave and given in either turning direction; one
// with fewer than three points, or with no area, is ignored.
#pragma once

#include <vector>

#include "Node.h"

namespace engine {

class ShapeNode : public Node {
public:
    struct Shape {
        std::vector<Vec2> points;
        Color4B fill;
        std::vector<int> triangles;  // indices into points, three per triangle
    };

    static Ptr<ShapeNode> create();
    const char* className() const override { return "ShapeNode"; }

    // Four corners in order around the rectangle (which may therefore be turned).
    void addRect(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B fill);
    void addRect(Vec2 centre, Size size, Color4B fill);
    void addPolygon(std::vector<Vec2> points, Color4B fill);
    void clear() { shapes_.clear(); }
    const std::vector<Shape>& shapes() const { return shapes_; }

    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    std::vector<Shape> shapes_;
};

}  // namespace engine
