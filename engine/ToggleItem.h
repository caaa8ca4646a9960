// ToggleItem is a menu item that cycles through two or more sub-items (usually two pictures:
// off and on). Only the sub-item at the selected index is shown; it is the toggle's child,
// placed so that its box starts at the toggle's origin, and the toggle's content size is that
// box, whatever the sub-item's scale and anchor. Selecting, unselecting and enabling pass on
// to the sub-items; their own callbacks are not used.
//
// Activation flips the index first (to the next sub-item, wrapping round) and then runs the
// callback, so the callback reads the new index and may set it back. setSelectedIndex()
// never runs the callback.
#pragma once

#include <vector>

#include "MenuItem.h"

namespace engine {

class ToggleItem : public MenuItem {
public:
    static Ptr<ToggleItem> create(std::vector<Ptr<MenuItem>> items, Callback cb = {});
    const char* className() const override { return "ToggleItem"; }

    const std::vector<Ptr<MenuItem>>& items() const { return items_; }
    int selectedIndex() const { return index_; }
    // An index outside the sub-items is ignored.
    void setSelectedIndex(int index);
    MenuItem* selectedItem() const;

    void select() override;
    void unselect() override;
    void setEnabled(bool e) override;
    void activate() override;

private:
    // Places the shown sub-item's box at the origin and takes its size (it changes with the
    // sub-item's state, e.g. a bigger pressed picture).
    void layout();

    std::vector<Ptr<MenuItem>> items_;
    int index_ = -1;
};

}  // namespace engine
