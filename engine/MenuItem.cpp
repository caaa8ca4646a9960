#include "MenuItem.h"

#include <cmath>

namespace engine {

MenuItem::MenuItem() { setAnchor({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (freeing it) or overwrite its own callback.
    Ptr<MenuItem> keep(this);
    Callback cb = callback_;
    cb(this);
}

bool MenuItem::hit(Vec2 world) const {
    Rect r(0, 0, width(), height());
    if (r.size.width <= 0 || r.size.height <= 0) return false;
    Affine t = worldTransform();
    // A scale of 0 has no inverse; such an item covers no area.
    if (t.a * t.d - t.b * t.c == 0) return false;
    Vec2 local = t.inverse().apply(world);
    return std::isfinite(local.x) && std::isfinite(local.y) && r.contains(local);
}

}  // namespace engine
