// ColorLayer is a layer filled with one colour at an opacity: dark veils under popups,
// flashes, the black base of overlays. Like every layer it sits with its lower-left corner at
// its position and is 960 × 640 unless given a size. Its opacity is its own: it does not
// cascade, so the board of a popup stays opaque on a veil of 180.
#pragma once

#include "Scene.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static Ptr<ColorLayer> create(Color4B color);
    static Ptr<ColorLayer> create(Color4B color, float width, float height);
    ColorLayer() { setCascadeOpacity(false); }
    const char* className() const override { return "ColorLayer"; }
    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;
};

}  // namespace engine
