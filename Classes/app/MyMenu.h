// MyMenu is the game's touch menu. In a scrolling list (the stage map, the shop) a button
// presses only when the finger is lifted within 5 points of where it landed, so dragging the
// list never presses anything, and touches in the top strip (y ≥ 414) are left to the screen
// behind. On the battle's prop bar a button fires the moment the finger lands. Its listener
// never swallows, so the layer below still sees every touch.
#pragma once

#include <vector>

#include "Menu.h"

class MyMenu : public engine::Menu {
public:
    template <class... Items>
    static engine::Ptr<MyMenu> create(Items... items) {
        return createWithArray({engine::Ptr<engine::MenuItem>(items)...});
    }
    static engine::Ptr<MyMenu> createWithArray(const std::vector<engine::Ptr<engine::MenuItem>>& items);
    const char* className() const override { return "MyMenu"; }

    bool initWithArray(const std::vector<engine::Ptr<engine::MenuItem>>& items);
    // A menu inside a list: presses on release near the landing point, ignores y ≥ 414.
    void setShopOrStage(bool listMode);
    // The prop bar: fires on touch-down, ignores moves.
    void setGame();

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onTouchCancelled(engine::Touch& touch);
    void onExit() override;

    bool isTracking() const { return tracking; }
    engine::MenuItem* selected() const { return selectedItem.get(); }
    bool listMode() const { return shopOrStage; }
    bool battleMode() const { return game; }

private:
    // Unselects what the finger was on and forgets the touch.
    void forget();

    engine::Ptr<engine::MenuItem> selectedItem;
    bool tracking = false;
    bool shopOrStage = false;
    bool game = false;
};
