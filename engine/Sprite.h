// Sprite shows one frame (a rectangle of a texture), possibly flipped, tinted, faded and
// blended additively. Its content size is the size of the frame it shows. A sprite made from
// a missing frame or file is an empty sprite: it exists, has size 0 and draws nothing, so the
// game goes on (the miss is logged once and recorded for --strict-assets).
#pragma once

#include <string>

#include "Frame.h"
#include "Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Ptr<Sprite> create();  // empty, until a frame is set
    static Ptr<Sprite> createWithFrameName(const std::string& name);
    static Ptr<Sprite> createWithFrame(const Ptr<Frame>& frame);
    static Ptr<Sprite> createWithFile(const std::string& fileName);
    static Ptr<Sprite> createWithTexture(const Ptr<Texture>& texture);
    Sprite();
    const char* className() const override { return "Sprite"; }

    void setFrame(const Ptr<Frame>& frame);
    // Shows the named frame; returns false (and keeps the old one) when it is missing.
    bool setFrameName(const std::string& name);
    Frame* frame() const { return frame_.get(); }
    // The frame name, or the file name for a sprite made from a file.
    const std::string& pictureName() const;

    bool flippedX() const { return flipX_; }
    bool flippedY() const { return flipY_; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }

    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    Ptr<Frame> frame_;
    std::string fileName_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
