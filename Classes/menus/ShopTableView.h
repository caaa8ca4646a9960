// ShopTableView is one tab of the shop: a scrolling list with a row per gun ("Weapons"), battle
// item ("Props"), defence ("Defense") or bundle ("Gifts"). A row shows the thing, its level and
// stock, and the buttons that spend coins on it: unlock a locked one, buy a pack (rounds or
// items), upgrade one level, or buy a bundle. Every purchase is checked against the coins
// first, saved at once, and the list reloads to show it; a full stock or the top level is
// refused with the refusal sound. The icon opens the tips popup of the thing.
//
// The guns list starts with the machine gun (gun 5) and the items list with the big bomb
// (item 8); the big bomb has no coin price, so its buttons do nothing.
//
// Rows are built from the save record when they come into view. A row that scrolls out and
// back in without a reload in between gets its cell back instead of a new one, since nothing
// it shows can have changed; every purchase and every tab switch reloads.
//
// The code is split by concern: ShopTableView.cpp (the list, the row map, reuse, prices),
// ShopTableRows.cpp (what a row shows), ShopTableBuy.cpp (the purchases) and
// ShopTableEffects.cpp (the flashes and shakes that point at buttons).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ImageItem.h"
#include "ListView.h"
#include "Scene.h"
#include "Sprite.h"

class Shop;

class ShopTableView : public engine::Layer, public engine::ListViewSource {
public:
    static constexpr int kWeapons = 0, kProps = 1, kDefenses = 2, kBundles = 3;
    // Bundle prices in coins (bundles 0..3; the fifth entry is unused).
    static constexpr int payConfig[5] = {10000, 400000, 200000, 100000, 0};
    static constexpr int kNoHint = -1;

    static engine::Ptr<ShopTableView> create(const std::string& name, int rows, int category);
    ~ShopTableView() override;
    const char* className() const override { return "ShopTableView"; }

    bool shopTableViewInit(const std::string& name, int rows, int category);
    void getShop(Shop* shop) { shop_ = shop; }

    // The list's rows (the table's data source).
    int numberOfCells(engine::ListView& list) override;
    engine::Size cellSize(engine::ListView& list, int row) override;
    engine::Ptr<engine::ListCell> cellFor(engine::ListView& list, int row) override;
    engine::Ptr<engine::ListCell> tableCellAtIndex(int row);

    // Reloads every row, keeping the scroll offset.
    void reloadTableView();
    float contentOffset() const;
    void setContentOffset(float y);
    engine::ListView* table() const { return table_.get(); }

    // Row handlers; the sender's tag is the item.
    void listIconCallback(engine::Node* sender);
    void BulletBuyCallback(engine::Node* sender);
    void UpdateCallback(engine::Node* sender);
    void unlockCallback(engine::Node* sender);
    void payCallBack(engine::Node* sender);

    // Attention effects on the rows shown now; nothing when no row qualifies.
    void buttonFlash();
    void boardTremble();
    void removeEffect();
    void removeObject(engine::Node* sprite);
    const std::vector<engine::Ptr<engine::Sprite>>& effects() const { return effectSprites; }

    // "%d" below 1000; otherwise the thousands, a comma and three digits (15000 → 15,000).
    static std::string formatPrice(int price);
    // The item a row shows: the machine gun and the big bomb lead their lists.
    static int itemOfRow(int category, int row);
    // From which level a locked item is announced on the map, or kNoHint.
    static int unlockLevelHint(int category, int item);
    // Whether the record owns the item (a bundle: whether it is bought).
    static bool owned(int category, int item);

    int category() const { return listCategory; }
    int rows() const { return rowCount; }
    // The button of `menuTag` in the shown row of `item`, or null.
    engine::MenuItem* buttonOf(int item, int menuTag) const;

private:
    void buildCommon(engine::ListCell* cell, int item);
    void buildOwned(engine::ListCell* cell, int item);
    void buildLocked(engine::ListCell* cell, int item);
    void buildBundle(engine::ListCell* cell, int bundle);
    void addLevel(engine::ListCell* cell, int level);
    void addStock(engine::ListCell* cell, int stock);
    // A button of the row in its own list menu: picture, place, menu tag; its tag is the item.
    engine::ImageItem* addButton(engine::ListCell* cell, const std::string& picture, engine::Vec2 at, int menuTag,
                                 int item, void (ShopTableView::*handler)(engine::Node*), int z = 5);
    // Caption in the upper half; the coin and `price` (if not empty) in the lower half.
    static void dressButton(engine::Node* button, const std::string& caption, float captionSize,
                            const std::string& price);
    // A cell brought back into view: its actions start again, stuck effects go.
    void revive(engine::ListCell* cell);
    // Pays `price` and records the purchase: sound, event, save, counters, reload.
    void purchased(int price, int event);
    void refused();

    std::string listName;
    int rowCount = 0;
    int listCategory = 0;
    std::vector<std::string> listTexts;
    Shop* shop_ = nullptr;  // not owned: the shop holds this list
    std::vector<engine::Ptr<engine::Sprite>> effectSprites;
    engine::Ptr<engine::ListView> table_;
    std::map<int, engine::Ptr<engine::ListCell>> built_;  // rows built since the last reload
};
