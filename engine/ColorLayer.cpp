/*
 * Fills the layer's rectangle with its node colour and opacity, into which create splits the given
 * colour.
 */
#include "ColorLayer.h"

#include "DrawList.h"

namespace engine {

Ptr<ColorLayer> ColorLayer::create(Color4B color) {
    Ptr<ColorLayer> l = make<ColorLayer>();
    l->setColor({color.r, color.g, color.b});
    l->setOpacity(color.a);
    return l;
}

Ptr<ColorLayer> ColorLayer::create(Color4B color, float width, float height) {
    Ptr<ColorLayer> l = create(color);
    l->setSize({width, height});
    return l;
}

void ColorLayer::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (opacity == 0) return;
    // Without a texture the coordinates mean nothing, so they are zero; the colour arrives here
    // already resolved by the caller.
    ctx.rect(nullptr, blend(), world, Rect(0, 0, width(), height()), 0, 0, 0, 0, Color4B{color.r, color.g, color.b, opacity});
}

}  // namespace engine
