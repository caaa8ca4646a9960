/*
 * Limits the drawing of a node's children to a region worked out from a stencil tree. On each
 * visit, region walks the tree with addStencil, which puts shapes into a pixel mask as polygons
 * and pictures as row spans, then inverts the mask if asked and cuts it by the clip already in
 * force. The result hangs in the draw context while the children are visited. Row spans of
 * pictures are costly to sample, so they are kept between visits in pictures_.
 */
#include "ClipNode.h"

#include <cmath>

#include "App.h"
#include "PixelMask.h"
#include "ShapeNode.h"
#include "Sprite.h"

namespace engine {

namespace {

// Compares exactly, so even the slightest move of a picture makes pictureMask sample it again.
bool sameAffine(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The target pixels of a picture whose alpha is above the threshold, one rect per row span.
std::vector<Rect> pictureRects(Sprite& sprite, const Affine& toTarget, float threshold) {
    std::vector<Rect> out;
    Frame* frame = sprite.frame();
    Texture* tex = frame ? frame->texture() : nullptr;
    float w = sprite.width(), h = sprite.height();
    if (!tex || w <= 0 || h <= 0) return out;
    Rect box = toTarget.applyToRect(Rect(0, 0, w, h));
    Affine back = toTarget.inverse();
    const Size whole = frame->size();
    // The test against this is strict: 0.5 gives 127, so an alpha of 128 is the first to count,
    // and 1 gives 255, which leaves nothing.
    int limit = static_cast<int>(std::clamp(threshold, 0.0f, 1.0f) * 255.0f);
    int x0 = static_cast<int>(std::floor(box.minX())), x1 = static_cast<int>(std::ceil(box.maxX()));
    int y0 = static_cast<int>(std::floor(box.minY())), y1 = static_cast<int>(std::ceil(box.maxY()));
    for (int y = y0; y < y1; ++y) {
        int runStart = 0;
        bool inRun = false;
        // Runs one step past the last pixel, where `in` stays false, so that a run reaching the
        // right edge is closed too. With x0 = 2, x1 = 5 and pixels 3 and 4 inside, the step at x =
        // 5 emits a rect at 3 of width 2.
        for (int x = x0; x <= x1; ++x) {
            bool in = false;
            if (x < x1) {
                // Sample the picture under the pixel centre.
                Vec2 p = back.apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) {
                    float fx = p.x / w, fy = p.y / h;
                    if (sprite.flippedX()) fx = 1 - fx;
                    if (!sprite.flippedY()) fy = 1 - fy;  // texture rows run top-down
                    // Beyond a trimmed picture's kept part all is transparent.
                    Vec2 t;
                    in = frame->texturePoint({fx * whole.width, fy * whole.height}, t) &&
                         tex->alphaAt(static_cast<int>(t.x), static_cast<int>(t.y)) > limit;
                }
            }
            if (in && !inRun) runStart = x;
            if (!in && inRun) out.push_back(Rect(static_cast<float>(runStart), static_cast<float>(y), static_cast<float>(x - runStart), 1));
            inRun = in;
        }
    }
    return out;
}

}  // namespace

Ptr<ClipNode> ClipNode::create(Ptr<Node> stencil) {
    Ptr<ClipNode> c = make<ClipNode>();
    c->setStencil(std::move(stencil));
    return c;
}

// The cache slot is the picture's place in the stencil walk, not its identity, so adding or
// removing an earlier picture shifts the later ones and their keys no longer match. The returned
// reference lasts only until pictures_ is resized; addStencil uses it at once.
const ClipNode::PictureMask& ClipNode::pictureMask(size_t index, Sprite& sprite, const Affine& toTarget) {
    if (pictures_.size() <= index) pictures_.resize(index + 1);
    PictureMask& m = pictures_[index];
    if (m.frame.get() != sprite.frame() || !sameAffine(m.toTarget, toTarget) || m.flipX != sprite.flippedX() ||
        m.flipY != sprite.flippedY() || m.threshold != threshold_) {
        m.frame = Ptr<Frame>(sprite.frame());
        m.toTarget = toTarget;
        m.flipX = sprite.flippedX();
        m.flipY = sprite.flippedY();
        m.threshold = threshold_;
        m.rects = pictureRects(sprite, toTarget, threshold_);
    }
    return m;
}

// `pictures` is shared by the whole recursion and hands out the cache slots in walk order. An
// invisible node returns before taking any. Children are visited whatever the node's own kind, so
// those of a shape or a sprite add to the mask as well.
void ClipNode::addStencil(PixelMask& mask, const DrawContext& ctx, Node& node, const Affine& parentWorld, size_t& pictures) {
    if (!node.visible()) return;
    Affine world = parentWorld * node.localTransform();
    if (auto* shape = dynamic_cast<ShapeNode*>(&node)) {
        std::vector<Vec2> pts;
        for (const ShapeNode::Shape& s : shape->shapes()) {
            pts.clear();
            for (Vec2 p : s.points) pts.push_back(ctx.toTarget(world.apply(p)));
            mask.addPolygon(pts.data(), static_cast<int>(pts.size()));
        }
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        mask.add(pictureMask(pictures++, *sprite, ctx.view * world).rects);
    }
    for (const Ptr<Node>& c : node.children()) addStencil(mask, ctx, *c, world, pictures);
}

Region ClipNode::region(const DrawContext& ctx, const Affine& world) {
    PixelMask mask = PixelMask::covering(ctx.view.applyToRect(Rect(0, 0, App::kDesignWidth, App::kDesignHeight)));
    size_t pictures = 0;
    if (stencil_) addStencil(mask, ctx, *stencil_, world, pictures);
    pictures_.resize(pictures);  // forget pictures the stencil no longer has
    // Inverting has to come before the cut by the outer clip; the other way round it would open up
    // the pixels that clip excludes.
    if (inverted_) mask.invert();
    if (ctx.clip) {
        PixelMask outer = PixelMask::covering(ctx.view.applyToRect(Rect(0, 0, App::kDesignWidth, App::kDesignHeight)));
        outer.add(*ctx.clip);
        mask.intersect(outer);
    }
    return mask.toRegion();
}

void ClipNode::visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!visible()) return;
    Region clip = region(ctx, parentWorld * localTransform());
    if (clip.empty()) return;  // nothing of the content can show
    // ctx.clip points at a local here, so the outer clip must be back in place before this method
    // returns.
    const Region* outer = ctx.clip;
    ctx.clip = &clip;
    Node::visit(ctx, parentWorld, parentOpacity, parentColor);
    ctx.clip = outer;
}

}  // namespace engine
