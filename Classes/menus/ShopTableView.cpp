/*
 * Feeds a ListView with the rows of one shop tab. The table asks for a row count, a size and a
 * cell; a cell is built from m_saveData on first request and kept in built_ until the next reload.
 * Code that changes what a row shows must therefore call reloadTableView, or the kept cells go on
 * showing the old state. Rows and items are numbered differently: itemOfRow turns a row into an
 * item, and cells and buttons are tagged with the item.
 */
#include "ShopTableView.h"

#include <cstdio>

#include "Actions.h"
#include "Dictionary.h"
#include "Log.h"
#include "SaveRecord.h"
#include "ShopTags.h"

using namespace engine;
using namespace shoptags;

namespace {

// The level from which a locked item is announced on the map, by list (guns, items, defences).
const int kHints[3][9] = {
    {1, 16, 20, 29, 37, ShopTableView::kNoHint, 0, 0, 0},
    {1, 12, 3, 17, 19, 23, 27, ShopTableView::kNoHint, ShopTableView::kNoHint},
    {2, 15, 21, 25, 26, ShopTableView::kNoHint, 0, 0, 0},
};
constexpr int kMachinegun = 5;
constexpr int kBigBomb = 8;

}  // namespace

Ptr<ShopTableView> ShopTableView::create(const std::string& name, int rows, int category) {
    Ptr<ShopTableView> v = make<ShopTableView>();
    if (!v->shopTableViewInit(name, rows, category)) return nullptr;
    return v;
}

// The table was created with this object as its source, so the link is cut in case another Ptr
// keeps the table alive longer.
ShopTableView::~ShopTableView() {
    if (table_) table_->setSource(nullptr);
}

bool ShopTableView::shopTableViewInit(const std::string& name, int rows, int category) {
    listName = name;
    // Row count and category are set before the table exists, so numberOfCells and cellFor answer
    // correctly from its very first question.
    rowCount = rows;
    listCategory = category;
    for (int i = 0; i < rows; ++i) listTexts.push_back(dicText(name, i));
    // The list itself hears no touches: the table scrolls and the row menus press.
    setAnchor({0, 0});
    setPosition(0, 0);
    setSize({kListWidth, kListHeight});
    table_ = ListView::create(this, {kListWidth, kListHeight});
    table_->setPosition(kListX, 0);
    addChild(table_, 0, kListViewTag);
    return true;
}

int ShopTableView::numberOfCells(ListView&) { return rowCount; }

Size ShopTableView::cellSize(ListView&, int) { return {kListWidth, kRowHeight}; }

Ptr<ListCell> ShopTableView::cellFor(ListView&, int row) { return tableCellAtIndex(row); }

Ptr<ListCell> ShopTableView::tableCellAtIndex(int row) {
    // A row on screen keeps its cell untouched, with its actions still running; only a cell coming
    // back from built_ goes through revive.
    if (ListCell* shown = table_ ? table_->cellShownFor(row) : nullptr) return Ptr<ListCell>(shown);
    if (auto it = built_.find(row); it != built_.end()) {
        revive(it->second.get());
        return it->second;
    }
    const int item = itemOfRow(listCategory, row);
    Ptr<ListCell> cell = ListCell::create();
    cell->setTag(item);
    cell->setSize({kListWidth, kRowHeight});
    buildCommon(cell.get(), item);
    // Bundles are tested first, so a bought bundle also gets the bundle row and never the owned
    // one.
    if (listCategory == kBundles) buildBundle(cell.get(), item);
    else if (owned(listCategory, item)) buildOwned(cell.get(), item);
    else buildLocked(cell.get(), item);
    built_[row] = cell;
    return cell;
}

void ShopTableView::revive(ListCell* cell) {
    // Leaving the view stopped the cell's actions: the badge pulses again, a shake that was
    // cut short is undone, and a flash that froze half-way goes.
    if (Node* badge = cell->child(kBadge)) {
        badge->setScale(1);
        badge->run(Forever(Sequence({ScaleTo(0.8f, 0.8f), ScaleTo(0.8f, 1.1f)})));
    }
    if (Node* menu = cell->child(kUnlockMenu))
        for (const Ptr<Node>& c : menu->children()) c->setRotation(0);
    // Walking backwards keeps the erase harmless: it shifts only entries already visited. The
    // sprite leaves its parent before the list lets go of it.
    for (size_t i = effectSprites.size(); i-- > 0;) {
        if (effectSprites[i]->parent() != cell) continue;
        effectSprites[i]->removeFromParent();
        effectSprites.erase(effectSprites.begin() + static_cast<long>(i));
    }
}

void ShopTableView::reloadTableView() {
    if (!table_) return;
    const float offset = table_->contentOffset();
    // Emptied before reloadData, so the rows it asks for are not served from cells built on the
    // old record. The offset is read first and set back last, which keeps the player's place in
    // the list.
    built_.clear();
    table_->reloadData();
    table_->setContentOffset(offset);
}

float ShopTableView::contentOffset() const { return table_ ? table_->contentOffset() : 0; }

void ShopTableView::setContentOffset(float y) {
    if (table_) table_->setContentOffset(y);
}

// Finds a button only while its row is on screen; for a row scrolled out of view the result is
// null, even if its cell is still in built_.
MenuItem* ShopTableView::buttonOf(int item, int menuTag) const {
    if (!table_) return nullptr;
    for (const Ptr<ListCell>& cell : table_->shownCells()) {
        if (cell->tag() != item) continue;
        Node* menu = cell->child(menuTag);
        return menu ? dynamic_cast<MenuItem*>(menu->child(item)) : nullptr;
    }
    return nullptr;
}

std::string ShopTableView::formatPrice(int price) {
    char text[24];
    if (price < 1000) std::snprintf(text, sizeof text, "%d", price);
    else std::snprintf(text, sizeof text, "%d,%03d", price / 1000, price % 1000);
    return text;
}

// Gun rows 0, 1, 2 show items 5, 0, 1. The mapping is one-to-one for up to 6 gun rows and 9 item
// rows; a seventh gun row would give 5 again.
int ShopTableView::itemOfRow(int category, int row) {
    if (category == kWeapons) return row == 0 ? kMachinegun : row - 1;
    if (category == kProps) return row == 0 ? kBigBomb : row - 1;
    return row;
}

int ShopTableView::unlockLevelHint(int category, int item) {
    // Bundles have no column of hints, so category 3 ends here too. Gun 2 reads 20 from the table.
    if (category < kWeapons || category > kDefenses || item < 0 || item > 8) return kNoHint;
    return kHints[category][item];
}

// The item is used as an index unchecked, so it must be valid for its category. Any category other
// than the first three is read as a bundle.
bool ShopTableView::owned(int category, int item) {
    const SaveRecord& r = m_saveData;
    switch (category) {
        case kWeapons: return SaveRecord::isWeaponOwned(r.weaponStates[item].ownMark);
        case kProps: return SaveRecord::isPropUnlocked(r.propStates[item].ownMark);
        case kDefenses: return SaveRecord::isDefenseOwned(r.defenseStates[item].ownMark);
        default: return SaveRecord::isBundleBought(r.bundleMarks[item]);
    }
}
