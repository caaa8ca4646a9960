// Menu is the container of menu items: a layer that sits at its parent's origin (its
// lower-left corner at its position, (0, 0) by default) and covers 960 × 640, so item
// positions are given in the parent's space. Its touch listener swallows the touches it
// claims.
//
// Touch handling, one finger at a time:
// - began: claimed only when the menu is enabled, it and every ancestor are visible, and the
//   touch lands on an enabled, visible item (the topmost one where items overlap: highest z,
//   then the latest added). That item is selected.
// - moved: the selection follows the item under the finger (old one unselected, new one
//   selected; none between items).
// - ended: the item under the finger is unselected and activated, also after a drag off and
//   back. The menu forgets the touch before activating, and it and the item stay alive for the
//   callback, so the callback may remove either or replace the scene.
// - cancelled (also when a pushed scene covers this one): only unselects.
//
// Decisions:
// - A menu that is disabled or hidden while a finger is down fires nothing on release, and a
//   release that arrives while input is switched off only unselects: "input off" means no
//   button acts, even for a finger that landed before.
// - A menu that leaves the tree forgets its touch, so it works again when it is added back.
//
// The game's own touch menu derives from this: it reads items() and itemAt(), selects and
// activates items itself, and puts its own listener in place with replaceTouchListener().
#pragma once

#include <vector>

#include "Input.h"
#include "MenuItem.h"
#include "Scene.h"

namespace engine {

class Menu : public Layer {
public:
    static Ptr<Menu> create();
    // The items become children with their own z and tag, in this order.
    static Ptr<Menu> create(const std::vector<Ptr<MenuItem>>& items);
    Menu();
    const char* className() const override { return "Menu"; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

    // The items among the children, in draw order.
    std::vector<Ptr<MenuItem>> items() const;
    // The enabled, visible item at a world point (the topmost where items overlap), or null.
    MenuItem* itemAt(Vec2 world) const;
    // True when the menu would claim a touch on one of its items: enabled, visible in the tree.
    bool acceptsTouches() const { return enabled_ && visibleInTree(); }
    // The item under the finger of the touch being followed, or null.
    MenuItem* selectedItem() const { return selected_.get(); }

    void onExit() override;

protected:
    TouchListener* touchListener() const { return listener_.get(); }
    // Unbinds the menu's own listener and binds `l` instead (null: the menu hears nothing).
    void replaceTouchListener(const Ptr<TouchListener>& l);

    bool touchBegan(Touch& t);
    void touchMoved(Touch& t);
    void touchEnded(Touch& t);
    void touchCancelled(Touch& t);

private:
    MenuItem* itemUnder(const Touch& t) const;
    void forgetTouch();

    Ptr<TouchListener> listener_;
    Ptr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
