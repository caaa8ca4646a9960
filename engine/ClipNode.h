// ClipNode shows its children (the content) only inside a stencil, or, inverted, everywhere
// except inside it: the dark veils with holes of the guides, and the lottery's reel window.
//
// The stencil is a separate node tree held by the clip node and placed in its space; it is
// never drawn itself. Each frame the stencil is turned into a Region of whole target pixels
// (see PixelMask), and the content is drawn with that region as the clip; inverted, with the
// rest of the output instead, as disjoint rectangles. Either is cut further by any clip
// already in force (clip nodes nest). Within the stencil tree:
// - a ShapeNode counts with all its filled shapes, whatever their colour;
// - a Sprite counts with the pixels of its picture whose alpha is above the threshold
//   (threshold 0.5: alpha above 127 of 255); the default threshold 0 counts every pixel that
//   is not fully transparent;
// - other nodes count only through their children; invisible nodes and their children do
//   not count.
// No stencil, or one that covers nothing, hides all content (inverted: hides none).
//
// Limits: a region is made of axis-aligned rectangles, so the stencil is cut to whole pixels,
// and a turned shape becomes one rectangle per pixel row (exact, but not cheap for big turned
// stencils). Shape stencils follow the 3D turns of the clip node's ancestors, picture stencils
// only the 2D transform, and neither the clip node's own 3D turn. A snapshot picture has no
// readable pixels and counts as empty. The stencil does not run actions or timers.
// Picture masks are cached until the picture, its transform or the threshold change.
#pragma once

#include <vector>

#include "DrawList.h"
#include "Frame.h"
#include "Node.h"

namespace engine {

class PixelMask;
class Sprite;

class ClipNode : public Node {
public:
    static Ptr<ClipNode> create(Ptr<Node> stencil = nullptr);
    const char* className() const override { return "ClipNode"; }

    Node* stencil() const { return stencil_.get(); }
    void setStencil(Ptr<Node> stencil) { stencil_ = std::move(stencil); }
    bool inverted() const { return inverted_; }
    void setInverted(bool v) { inverted_ = v; }
    float alphaThreshold() const { return threshold_; }
    void setAlphaThreshold(float t) { threshold_ = t; }

    // The region the content is drawn in for an output seen through `ctx` (its view, clip and
    // 3D projections), with this node's world transform `world`.
    Region region(const DrawContext& ctx, const Affine& world);

    void visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;

private:
    struct PictureMask {
        Ptr<Frame> frame;  // held, so a new frame never passes for a freed one
        Affine toTarget;
        bool flipX = false, flipY = false;
        float threshold = 0;
        std::vector<Rect> rects;  // one per row span
    };

    void addStencil(PixelMask& mask, const DrawContext& ctx, Node& node, const Affine& parentWorld, size_t& pictures);
    const PictureMask& pictureMask(size_t index, Sprite& sprite, const Affine& toTarget);

    Ptr<Node> stencil_;
    bool inverted_ = false;
    float threshold_ = 0;
    std::vector<PictureMask> pictures_;
};

}  // namespace engine
