/*
 * Shows one sub-item at a time by swapping it in as the toggle's child, while `items_` keeps hold
 * of them all. Each change of index or state ends in layout(), because the shown box may then
 * differ. activate() goes through setSelectedIndex() before the base class's activation.
 */
#include "ToggleItem.h"

namespace engine {

Ptr<ToggleItem> ToggleItem::create(std::vector<Ptr<MenuItem>> items, Callback cb) {
    Ptr<ToggleItem> t = make<ToggleItem>();
    for (auto& i : items)
        if (i) t->items_.push_back(i);
    t->setCallback(std::move(cb));
    // The index starts at -1, so this counts as a change and attaches the first sub-item; with no
    // items it is ignored.
    t->setSelectedIndex(0);
    return t;
}

MenuItem* ToggleItem::selectedItem() const {
    return index_ >= 0 && index_ < static_cast<int>(items_.size()) ? items_[index_].get() : nullptr;
}

void ToggleItem::setSelectedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()) || index == index_) return;
    if (MenuItem* old = selectedItem()) {
        // A finger still on the toggle stays on it: the new sub-item takes over the pressed look.
        old->unselect();
        removeChild(old, false);
    }
    index_ = index;
    MenuItem* cur = items_[index].get();
    cur->setEnabled(enabled());
    if (isSelected()) cur->select();
    else cur->unselect();
    addChild(Ptr<Node>(cur), 0);
    layout();
}

void ToggleItem::layout() {
    MenuItem* cur = selectedItem();
    if (!cur) return;
    // The position is zeroed first so that the box origin is the pure offset to cancel: a box
    // starting at (-20, -10) puts the sub-item at (20, 10).
    cur->setPosition(0, 0);
    Rect box = cur->boundingBox();
    cur->setPosition(-box.origin.x, -box.origin.y);
    setSize(box.size);
}

void ToggleItem::select() {
    MenuItem::select();
    if (MenuItem* cur = selectedItem()) cur->select();
    layout();
}

void ToggleItem::unselect() {
    MenuItem::unselect();
    if (MenuItem* cur = selectedItem()) cur->unselect();
    layout();
}

void ToggleItem::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    for (auto& i : items_) i->setEnabled(e);
    layout();
}

void ToggleItem::activate() {
    if (!enabled()) return;
    // Holds a reference for the whole call, since the callback may drop the last other one.
    Ptr<ToggleItem> keep(this);
    if (!items_.empty()) setSelectedIndex((index_ + 1) % static_cast<int>(items_.size()));
    MenuItem::activate();
}

}  // namespace engine
