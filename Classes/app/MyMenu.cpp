/*
 * Turns touches into button presses in one of two ways, chosen by flags set after creation. A
 * touch that lands on a button is tracked until it ends or is cancelled, with the button shown
 * selected and following the finger. In battle mode the button fires on landing; otherwise it
 * fires on release, if the finger hardly moved.
 */
#include "MyMenu.h"

#include <cmath>

#include "App.h"
#include "Log.h"

using namespace engine;

Ptr<MyMenu> MyMenu::createWithArray(const std::vector<Ptr<MenuItem>>& items) {
    Ptr<MyMenu> m = make<MyMenu>();
    if (!m->initWithArray(items)) return nullptr;
    return m;
}

bool MyMenu::initWithArray(const std::vector<Ptr<MenuItem>>& items) {
    setEnabled(true);
    shopOrStage = false;
    game = false;
    const Size window = App::get().windowSize();
    setIgnoreAnchorForPosition(true);
    setAnchor({0.5f, 0.5f});
    setSize(window);
    setPosition(window.width / 2, window.height / 2);
    int z = 0;
    for (const Ptr<MenuItem>& item : items) {
        if (item) addChild(item, z);
        // Empty entries still use up a depth, so the other items keep the z-order of their place
        // in the list.
        ++z;
    }
    selectedItem = nullptr;
    tracking = false;
    setCascadeColor(true);
    setCascadeOpacity(true);
    // Not swallowing: the list or the battle below still follows the finger.
    Ptr<TouchListener> l = TouchListener::create(false);
    l->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    l->onMoved = [this](Touch& t) { onTouchMoved(t); };
    l->onEnded = [this](Touch& t) { onTouchEnded(t); };
    l->onCancelled = [this](Touch& t) { onTouchCancelled(t); };
    replaceTouchListener(l);
    return true;
}

void MyMenu::setShopOrStage(bool listMode) { shopOrStage = listMode; }

void MyMenu::setGame() { game = true; }

bool MyMenu::onTouchBegan(Touch& touch) {
    // While one finger is tracked, a second is refused.
    if (tracking || !visible() || !enabled()) return false;
    if (shopOrStage && touch.location().y >= 414) return false;
    // A menu can be visible itself while a parent is hidden; such a menu must not react.
    for (Node* n = parent(); n; n = n->parent())
        if (!n->visible()) return false;
    MenuItem* item = itemAt(touch.location());
    if (!item) return false;
    selectedItem = item;
    tracking = true;
    item->select();
    if (game) {
        // The callback may rebuild the bar and drop this menu: keep both alive through it.
        Ptr<MyMenu> keep(this);
        Ptr<MenuItem> pressed(item);
        pressed->unselect();
        pressed->activate();
    }
    return true;
}

void MyMenu::onTouchMoved(Touch& touch) {
    if (game) return;
    if (!tracking) {
        log("Assert failed: MyMenu onTouchMoved line 196: not tracking");
        return;
    }
    Ptr<MenuItem> now(itemAt(touch.location()));
    if (now == selectedItem) return;
    if (selectedItem) selectedItem->unselect();
    selectedItem = now;
    if (now) now->select();
}

void MyMenu::onTouchEnded(Touch& touch) {
    if (!tracking) return;
    Ptr<MyMenu> keep(this);
    Ptr<MenuItem> item = selectedItem;
    // Forget the touch before the press: a purchase may reload the list and free this menu.
    tracking = false;
    selectedItem = nullptr;
    // The finger had slid off every button.
    if (!item) return;
    const Vec2 from = touch.start();
    const Vec2 to = touch.location();
    // Each axis is tested alone: a shift of 4 across and 3 down still presses, 6 across does not.
    const bool still = std::fabs(to.x - from.x) <= 5 && std::fabs(to.y - from.y) <= 5;
    item->unselect();
    // A release while input is switched off (an overlay opening) presses nothing.
    if (still && !game && App::get().inputEnabled()) item->activate();
}

void MyMenu::onTouchCancelled(Touch&) {
    if (!tracking) log("Assert failed: MyMenu onTouchCancelled line 180: not tracking");
    forget();
}

void MyMenu::forget() {
    // Holds the item past the clearing of the field so that it can still be unselected.
    Ptr<MenuItem> item = selectedItem;
    tracking = false;
    selectedItem = nullptr;
    if (item) item->unselect();
}

void MyMenu::onExit() {
    // A menu removed in mid-touch would otherwise stay tracking and refuse every touch if shown
    // again.
    forget();
    Menu::onExit();
}
