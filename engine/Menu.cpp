/*
 * Follows one touch at a time across the menu's items, keeping the item under the finger selected
 * and activating the one it is released on. touchBegan() claims a touch that lands on an item, and
 * tracking_ and selected_ carry it through the later events. Release, cancellation and leaving the
 * scene all clear both.
 */
#include "Menu.h"

#include "App.h"

namespace engine {

Ptr<Menu> Menu::create() { return make<Menu>(); }

Ptr<Menu> Menu::create(const std::vector<Ptr<MenuItem>>& items) {
    Ptr<Menu> m = create();
    for (const auto& i : items) m->addChild(i);
    return m;
}

Menu::Menu() {
    setPosition(0, 0);
    Ptr<TouchListener> l = TouchListener::create(true);
    // The listener belongs to this menu and hears nothing once the menu is gone, so `this`
    // is valid whenever it is called.
    l->onBegan = [this](Touch& t) { return touchBegan(t); };
    l->onMoved = [this](Touch& t) { touchMoved(t); };
    l->onEnded = [this](Touch& t) { touchEnded(t); };
    l->onCancelled = [this](Touch& t) { touchCancelled(t); };
    replaceTouchListener(l);
}

void Menu::replaceTouchListener(const Ptr<TouchListener>& l) {
    if (listener_) removeListener(listener_.get());
    listener_ = l;
    if (listener_) addListener(listener_);
}

std::vector<Ptr<MenuItem>> Menu::items() const {
    std::vector<Ptr<MenuItem>> out;
    for (const auto& c : children())
        if (auto* i = dynamic_cast<MenuItem*>(c.get())) out.push_back(Ptr<MenuItem>(i));
    return out;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& kids = children();
    // Children are kept in draw order, so the topmost comes last.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* i = dynamic_cast<MenuItem*>(it->get());
        // Hidden and disabled items are passed over, so an item beneath them can still be hit.
        if (i && i->visible() && i->enabled() && i->hit(world)) return i;
    }
    return nullptr;
}

// Events of a claimed touch keep arriving while input is off; finding no item then means that a
// release activates nothing.
MenuItem* Menu::itemUnder(const Touch& t) const {
    return acceptsTouches() && App::get().inputEnabled() ? itemAt(t.location()) : nullptr;
}

bool Menu::touchBegan(Touch& t) {
    // A second finger is refused while the first is tracked.
    if (tracking_ || !acceptsTouches()) return false;
    MenuItem* item = itemAt(t.location());
    if (!item) return false;
    tracking_ = true;
    selected_ = item;
    item->select();
    return true;
}

void Menu::touchMoved(Touch& t) {
    if (!tracking_) return;
    // Keeps the menu alive should the select or unselect calls below release it.
    Ptr<Menu> keep(this);
    Ptr<MenuItem> now(itemUnder(t));
    if (now == selected_) return;
    if (selected_) selected_->unselect();
    // May become null when the finger slides off the items; the touch stays tracked, and sliding
    // back onto an item selects it.
    selected_ = now;
    if (now) now->select();
}

void Menu::touchEnded(Touch& t) {
    if (!tracking_) return;
    Ptr<Menu> keep(this);
    Ptr<MenuItem> item(itemUnder(t));
    if (selected_ && selected_ != item) selected_->unselect();
    // Forget the touch first: the callback may free this menu or start another touch.
    tracking_ = false;
    selected_.reset();
    if (!item) return;
    item->unselect();
    item->activate();
}

void Menu::touchCancelled(Touch&) { forgetTouch(); }

void Menu::forgetTouch() {
    // The item is held locally so the state is already clear when unselect() runs.
    Ptr<MenuItem> item = selected_;
    tracking_ = false;
    selected_.reset();
    if (item) item->unselect();
}

void Menu::onExit() {
    // Once out of the scene the menu may not hear the touch end, and a tracking_ left true would
    // make touchBegan() refuse later touches.
    forgetTouch();
    Layer::onExit();
}

}  // namespace engine
