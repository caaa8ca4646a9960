/*
 * Triangles gather in one flat point list, and draw() splits that list into the separate position,
 * colour and index arrays the context takes. The list belongs to the node and outlives a draw,
 * while the arrays last for one call.
 */
#include "DrawNode.h"

#include "DrawList.h"

namespace engine {

Ptr<DrawNode> DrawNode::create(DrawFn fn) {
    Ptr<DrawNode> n = make<DrawNode>();
    n->setDrawFn(std::move(fn));
    return n;
}

void DrawNode::addTriangle(const Point& a, const Point& b, const Point& c) { points_.insert(points_.end(), {a, b, c}); }

void DrawNode::addTriangles(const std::vector<Point>& points) {
    // Dividing before multiplying rounds down: 8 points give 8 / 3 * 3 = 6, so the last 2 are
    // dropped and the list stays a multiple of three.
    points_.insert(points_.end(), points.begin(), points.begin() + static_cast<long>(points.size() / 3 * 3));
}

void DrawNode::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (fn_) {
        points_.clear();
        Ptr<Node> keep(this);  // the callback may take the node out of the tree
        fn_(*this);
    }
    // Tested after the callback, which therefore runs even when the node is fully transparent.
    if (points_.empty() || opacity == 0) return;
    std::vector<Vec2> pos(points_.size());
    std::vector<Color4B> cols(points_.size());
    std::vector<int> idx(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        const Point& p = points_[i];
        pos[i] = p.pos;
        // Tint 255 leaves a channel as it is; a channel of 200 under tint 128 becomes 200 * 128 /
        // 255 = 100.
        cols[i] = {static_cast<uint8_t>(p.color.r * color.r / 255), static_cast<uint8_t>(p.color.g * color.g / 255),
                   static_cast<uint8_t>(p.color.b * color.b / 255), static_cast<uint8_t>(p.color.a * opacity / 255)};
        idx[i] = static_cast<int>(i);
    }
    ctx.triangles(nullptr, blend(), world, pos.data(), nullptr, cols.data(), static_cast<int>(pos.size()), idx.data(),
                  static_cast<int>(idx.size()));
}

}  // namespace engine
