// ProgressBar shows part of a picture (a sheet frame or an image file) according to a
// percentage 0..100, like the battery cell that fills up while energy recharges.
//
// A bar shows a rectangle of the picture, with the texture coordinates cut to match so the
// picture does not stretch. The change rate says which axes follow the percentage (1) and
// which stay whole (0); the midpoint is where the rectangle grows from, in 0..1 of the
// picture. A vertical bar (rate (0, 1), midpoint y 0) fills from the bottom, a horizontal bar
// (rate (1, 0), midpoint x 0) from the left; a midpoint of 0.5 grows both ways.
//
// A radial bar sweeps clockwise from 12 o'clock around the midpoint, drawn as a triangle fan
// cut at the picture's edges: 25 % shows the quarter up and to the right of the midpoint.
//
// The content size is the picture's, the anchor defaults to the centre like a sprite's, and
// the node colour and opacity apply. Percentages outside 0..100 are clamped.
#pragma once

#include <string>

#include "Frame.h"
#include "Node.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Kind { Bar, Radial };

    // A vertical bar filling from the bottom.
    static Ptr<ProgressBar> createVertical(const std::string& picture);
    // A horizontal bar filling from the left.
    static Ptr<ProgressBar> createHorizontal(const std::string& picture);
    // A clockwise sweep from 12 o'clock around the centre.
    static Ptr<ProgressBar> createRadial(const std::string& picture);
    static Ptr<ProgressBar> create(const Ptr<Frame>& frame, Kind kind, Vec2 midpoint, Vec2 changeRate);
    ProgressBar();
    const char* className() const override { return "ProgressBar"; }

    float percentage() const { return percent_; }
    void setPercentage(float p);
    Kind kind() const { return kind_; }
    void setKind(Kind k) { kind_ = k; }
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 m);
    Vec2 changeRate() const { return rate_; }
    void setChangeRate(Vec2 r);
    Frame* frame() const { return frame_.get(); }
    const std::string& pictureName() const { return picture_; }

    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    void drawBar(DrawContext& ctx, const Affine& world, Color4B c);
    void drawRadial(DrawContext& ctx, const Affine& world, Color4B c);
    Vec2 uvAt(Vec2 local) const;  // texture coordinates of a point in node space

    Ptr<Frame> frame_;
    std::string picture_;
    Kind kind_ = Kind::Bar;
    Vec2 midpoint_{0.5f, 0};
    Vec2 rate_{0, 1};
    float percent_ = 0;
};

}  // namespace engine
