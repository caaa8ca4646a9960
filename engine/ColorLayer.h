// ColorLayer is a layer filled with one colour at an opacity: dark veils under popups,
// flashes, the black base of overlays. Like every layer it sits with its lower-left corner at
// its position and is 960 × 640 unless given a size.
#pragma once

#include "Scene.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static Ptr<ColorLayer> create(Color4B color);
    static Ptr<ColorLayer> create(Color4B color, float width, float height);
    ColorLayer() = default;
    const char* className() const override { return "ColorLayer"; }
    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;
};

}  // namespace engine
