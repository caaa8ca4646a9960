/*
 * The createWith functions start from an empty sprite and reach setFrame only when there is a
 * picture to show, so a failed lookup still returns a usable node. setFrame also sets the content
 * size, and draw turns the frame's rectangle into texture coordinates for a single textured
 * rectangle.
 */
#include "Sprite.h"

#include "DrawList.h"
#include "Frame.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Ptr<Sprite> Sprite::create() { return make<Sprite>(); }

Ptr<Sprite> Sprite::createWithFrameName(const std::string& name) {
    Ptr<Sprite> s = create();
    if (Frame* f = FrameCache::find(name)) s->setFrame(Ptr<Frame>(f));
    else s->fileName_ = name;  // remembered so a dump shows what was asked for
    return s;
}

Ptr<Sprite> Sprite::createWithFrame(const Ptr<Frame>& frame) {
    Ptr<Sprite> s = create();
    s->setFrame(frame);
    return s;
}

Ptr<Sprite> Sprite::createWithFile(const std::string& fileName) {
    Ptr<Sprite> s = create();
    // Set before the lookups, so pictureName can still report the file when neither finds a
    // picture.
    s->fileName_ = fileName;
    // A picture that a loaded sheet also holds (painted into both) draws from the sheet, so it
    // joins the sheet's batches and its file never takes a texture of its own.
    if (Frame* f = FrameCache::peek(fileName)) {
        s->setFrame(Ptr<Frame>(f));
        return s;
    }
    // A file of its own becomes a frame covering the whole texture, named after the file.
    if (Ptr<Texture> t = TextureStore::get(fileName))
        s->setFrame(make<Frame>(t, Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())), fileName));
    return s;
}

Ptr<Sprite> Sprite::createWithTexture(const Ptr<Texture>& texture) {
    Ptr<Sprite> s = create();
    if (texture)
        s->setFrame(make<Frame>(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), ""));
    return s;
}

void Sprite::setFrame(const Ptr<Frame>& frame) {
    frame_ = frame;
    // Replaces any size set earlier, so a caller wanting another size must set it after the frame;
    // a null frame gives size zero.
    setSize(frame ? frame->size() : Size());
}

bool Sprite::setFrameName(const std::string& name) {
    Frame* f = FrameCache::find(name);
    if (!f) return false;
    setFrame(Ptr<Frame>(f));
    return true;
}

// A frame made by createWithTexture has an empty name, so the file name is returned for it
// instead.
const std::string& Sprite::pictureName() const { return frame_ && !frame_->name().empty() ? frame_->name() : fileName_; }

void Sprite::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (!frame_ || !frame_->texture() || opacity == 0) return;
    Texture* t = frame_->texture();
    float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    // Guards the divisions below against a texture without a size.
    if (tw <= 0 || th <= 0) return;
    const Rect& r = frame_->rect();
    // Pixels become fractions of the texture: a frame from x = 64 to 96 in a texture 256 wide
    // gives u0 = 0.25 and u1 = 0.375.
    float u0 = r.minX() / tw, u1 = r.maxX() / tw, v0 = r.minY() / th, v1 = r.maxY() / th;
    // Swapping the two ends mirrors the picture while the node's transform stays as it is.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    ctx.rect(t, blend(), world, frame_->partIn(size(), flipX_, flipY_), u0, v0, u1, v1,
             Color4B{color.r, color.g, color.b, opacity});
}

}  // namespace engine
