// ListView is a vertically scrolling list of rows inside a view rectangle (the shop's lists
// are 736 × 414). A ListViewSource gives the number of rows, their heights and, on demand,
// the cell of a row. Row 0 is at the top. Only the rows that overlap the view have cells: a
// row's cell is asked for when the row comes into view or the list reloads, and dropped
// (removed from the tree) when it leaves. Drawing is cut to the view rectangle.
//
// The content offset is the y of the content's lower edge in the view. It ranges from
// view height − content height, where the first rows show, up to 0, where the last rows
// show (9 rows of 155 in a 414-high view: −981..0). Content lower than the view cannot
// scroll: its offset stays at view height − content height, so the rows hang from the top.
// A new list starts with its first rows showing.
//
// Decisions:
// - A reload keeps the scroll position measured from the top (with an unchanged row count
//   that is the same offset), clamped to the new range, and builds every shown row anew.
// - Dragging moves the content with the finger, 1:1 in the view's space. There is no bounce
//   at the ends and no inertia after release: the offset is always inside its range and
//   stops when the finger stops.
// - The drag listener does not swallow, so menus inside rows (heard first, being drawn
//   above the list) and nodes behind the list still see every touch. It claims touches that
//   begin inside the view while the list is visible; the newest such touch drives the drag.
// - The view sits with its lower-left corner at its position (anchor (0, 0)). Each cell gets
//   the row's size, anchor (0, 0) and its row index.
//
// The source is not owned (it is usually the layer that owns the list); it must outlive the
// list or be cleared with setSource(nullptr).
#pragma once

#include <map>
#include <vector>

#include "Input.h"
#include "ListCell.h"
#include "ListViewSource.h"
#include "Node.h"

namespace engine {

class ListView : public Node {
public:
    // A list with its rows loaded and its first rows showing.
    static Ptr<ListView> create(ListViewSource* source, Size viewSize);
    ListView();
    const char* className() const override { return "ListView"; }

    void setSource(ListViewSource* source) { source_ = source; }
    ListViewSource* source() const { return source_; }

    // Asks the source again for the rows and rebuilds the shown cells.
    void reloadData();
    int numberOfCells() const { return static_cast<int>(rowTop_.size()) - 1; }
    float contentHeight() const { return rowTop_.back(); }

    float contentOffset() const { return offset_; }
    // Moves the content at once (clamped to the range above) and updates the shown rows.
    void setContentOffset(float y);
    float minOffset() const;
    float maxOffset() const;

    // The cell shown for `row` now, or null.
    ListCell* cellShownFor(int row) const;
    // The shown cells in row order, each held by the copy.
    std::vector<Ptr<ListCell>> shownCells() const;
    // The node that moves with the offset and holds the cells.
    Node* content() const { return content_.get(); }

    void setSize(Size s) override;
    void visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) override;

private:
    void updateCells();
    void dropCell(int row);
    bool rowVisible(int row) const;

    ListViewSource* source_ = nullptr;
    Ptr<Node> content_;
    std::vector<float> rowTop_{0};  // distance of each row's top from the content's top, then the total
    float offset_ = 0;
    bool loaded_ = false;
    std::map<int, Ptr<ListCell>> shown_;
    bool updating_ = false, again_ = false;
    Ptr<TouchListener> drag_;
    int dragTouch_ = -1;
};

}  // namespace engine
