/*
 * Looks up a picture by name and wraps a standalone image in a new Frame covering its whole
 * texture.
 */
#include "PictureFrame.h"

namespace engine {

Ptr<Frame> pictureFrame(const std::string& name) {
    if (Frame* f = FrameCache::peek(name)) return Ptr<Frame>(f);
    Ptr<Texture> t = TextureStore::get(name);
    if (!t) return nullptr;
    return make<Frame>(t, Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())), name);
}

}  // namespace engine
