// DrawNode draws coloured, untextured triangles that the game computes itself, such as the
// glowing finger trail of the New Year round. It takes its place in the draw order like any
// node, and its triangles are in its own space, tinted by the node's colour and faded by its
// opacity (each vertex colour is multiplied by both).
//
// With a draw callback, the triangles are rebuilt every time the node is drawn: the list is
// cleared, the callback adds what it wants through addTriangle(s), and that is drawn. Without
// one, triangles added from anywhere stay until clear().
#pragma once

#include <functional>
#include <vector>

#include "Node.h"

namespace engine {

class DrawNode : public Node {
public:
    struct Point {
        Vec2 pos;
        Color4B color;
    };
    using DrawFn = std::function<void(DrawNode&)>;

    static Ptr<DrawNode> create(DrawFn fn = {});
    const char* className() const override { return "DrawNode"; }

    void setDrawFn(DrawFn fn) { fn_ = std::move(fn); }
    void addTriangle(const Point& a, const Point& b, const Point& c);
    // Every three points make one triangle; a remainder is ignored.
    void addTriangles(const std::vector<Point>& points);
    void clear() { points_.clear(); }
    size_t triangleCount() const { return points_.size() / 3; }

    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    DrawFn fn_;
    std::vector<Point> points_;
};

}  // namespace engine
