/*
 * A snapshot is drawn once, in take, and only holds the resulting texture; sprite() wraps that
 * same texture anew at each call. With no open renderer the texture stays null.
 */
#include "Snapshot.h"

#include "App.h"
#include "Log.h"
#include "Renderer.h"
#include "Scene.h"
#include "Sprite.h"

namespace engine {

Ptr<Snapshot> Snapshot::take() { return take(App::get().runningScene()); }

Ptr<Snapshot> Snapshot::take(Node* root) {
    Ptr<Snapshot> s = make<Snapshot>();
    if (Renderer::isOpen())
        s->texture_ = Renderer::renderToTexture(root, static_cast<int>(App::kDesignWidth), static_cast<int>(App::kDesignHeight));
    else log("snapshot without a renderer: no picture");
    return s;
}

Ptr<Sprite> Snapshot::sprite() const {
    Ptr<Sprite> s = texture_ ? Sprite::createWithTexture(texture_) : Sprite::create();
    // Comes after creation, which sizes the sprite to its frame, or to zero when it has none.
    s->setSize(App::get().designSize());
    return s;
}

}  // namespace engine
