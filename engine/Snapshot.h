// Snapshot is a picture of the running scene (or of any node tree) taken at the moment of the
// call, 960 × 640: the battle hands one to its pause, result, gift and guide overlays, which
// show it behind themselves.
//
// On a renderer that draws on the graphics card the picture stays there, as the render target
// it was drawn into; in software its pixels are read back and kept.
// The picture is stored upside down (the renderer's row 0 holds the bottom of the scene), so
// the sprite made from it must be flipped vertically to show the scene upright; the overlays
// place it at (480, 320), flipped vertically, at z −100. Without a renderer (logic-only runs)
// a snapshot has no picture: its sprite is empty but still 960 × 640, so layouts and scene
// dumps come out the same.
#pragma once

#include "Node.h"
#include "Texture.h"

namespace engine {

class Sprite;

class Snapshot : public Object {
public:
    // The scene on top of the stack.
    static Ptr<Snapshot> take();
    static Ptr<Snapshot> take(Node* root);

    Texture* texture() const { return texture_.get(); }
    // A new sprite showing the whole picture, not flipped.
    Ptr<Sprite> sprite() const;

private:
    Ptr<Texture> texture_;
};

}  // namespace engine
