/*
 * Slides one content node inside the view and keeps cells just for the rows that show.
 * reloadData() turns the source's row heights into running sums in rowTop_, from which the content
 * height, the offset range and each cell's place follow. Dragging, setContentOffset(), setSize()
 * and reloadData() settle offset_ first and then call updateCells(), which drops the cells that
 * left and asks the source for those that came in.
 */
#include "ListView.h"

#include <algorithm>

#include "DrawList.h"

namespace engine {

ListView::ListView() : content_(Node::create()) {
    addChild(content_);
    drag_ = TouchListener::create(false);
    drag_->onBegan = [this](Touch& t) {
        Vec2 p = toNodeSpace(t.location());
        if (!visibleInTree() || p.x < 0 || p.y < 0 || p.x > width() || p.y > height()) return false;
        // A later touch takes over the drag; the id tests in the other handlers then ignore the
        // earlier finger.
        dragTouch_ = t.id();
        return true;
    };
    drag_->onMoved = [this](Touch& t) {
        if (t.id() != dragTouch_ || !visibleInTree()) return;
        // Both points are converted to the list's space, so a list drawn at double scale scrolls 5
        // for a finger movement of 10 and stays under the finger.
        setContentOffset(offset_ + toNodeSpace(t.location()).y - toNodeSpace(t.previous()).y);
    };
    drag_->onEnded = [this](Touch& t) {
        if (t.id() == dragTouch_) dragTouch_ = -1;
    };
    addListener(drag_);
}

Ptr<ListView> ListView::create(ListViewSource* source, Size viewSize) {
    Ptr<ListView> l = make<ListView>();
    l->source_ = source;
    l->setSize(viewSize);
    l->reloadData();
    return l;
}

float ListView::minOffset() const { return height() - contentHeight(); }
// With 310 of content in a 414-high view both limits are 104, which pins the offset.
float ListView::maxOffset() const { return std::max(minOffset(), 0.0f); }

void ListView::setSize(Size s) {
    Node::setSize(s);
    content_->setSize(Size(s.width, contentHeight()));
    offset_ = std::clamp(offset_, minOffset(), maxOffset());
    content_->setY(offset_);
    updateCells();
}

void ListView::reloadData() {
    // Must be read before rowTop_ is reset, since minOffset() depends on it. With nine rows of 155
    // in a 414-high view, offset -671 is 310 from the top; after a tenth row the minimum is -1136
    // and the offset becomes -826, so row 2 is still at the top edge.
    float fromTop = loaded_ ? offset_ - minOffset() : 0;
    while (!shown_.empty()) dropCell(shown_.begin()->first);
    // The leading 0 gives n rows n + 1 entries: rows of 155 store 0, 155, 310, and row r lies
    // between entries r and r + 1.
    rowTop_.assign(1, 0);
    int n = source_ ? std::max(0, source_->numberOfCells(*this)) : 0;
    for (int row = 0; row < n; ++row) rowTop_.push_back(rowTop_.back() + std::max(0.0f, source_->cellSize(*this, row).height));
    loaded_ = true;
    content_->setSize(Size(width(), contentHeight()));
    offset_ = std::clamp(minOffset() + fromTop, minOffset(), maxOffset());
    content_->setY(offset_);
    updateCells();
}

void ListView::setContentOffset(float y) {
    float clamped = std::clamp(y, minOffset(), maxOffset());
    if (clamped == offset_) return;
    offset_ = clamped;
    content_->setY(offset_);
    updateCells();
    // Comes after the cells are updated, and is not reached when clamping leaves the offset as it
    // was.
    if (source_) source_->listScrolled(*this);
}

// For nine rows of 155 at offset -981 in a 414-high view, row 2 spans 104 down to -51 and shows,
// while row 3 starts at -51 and does not. A row of zero height never shows. The row must be a
// valid index.
bool ListView::rowVisible(int row) const {
    // Row edges in the view's space; a row that only touches the view's edge is out.
    float top = offset_ + contentHeight() - rowTop_[static_cast<size_t>(row)];
    float bottom = offset_ + contentHeight() - rowTop_[static_cast<size_t>(row) + 1];
    return bottom < height() && top > 0 && top > bottom;
}

void ListView::dropCell(int row) {
    auto it = shown_.find(row);
    if (it == shown_.end()) return;
    Ptr<ListCell> cell = it->second;
    shown_.erase(it);
    // A cell that has since been moved to another parent is left there.
    if (cell->parent() == content_.get()) cell->removeFromParent();
}

void ListView::updateCells() {
    // The source may scroll or reload from inside cellFor; that change is applied after the
    // current pass instead of in the middle of it.
    if (updating_) {
        again_ = true;
        return;
    }
    updating_ = true;
    do {
        again_ = false;
        // Rows are collected first because dropCell() erases from shown_, which would invalidate
        // the iterator of the loop.
        std::vector<int> leaving;
        for (const auto& [row, cell] : shown_)
            if (row >= numberOfCells() || !rowVisible(row)) leaving.push_back(row);
        for (int row : leaving) dropCell(row);
        for (int row = 0; row < numberOfCells() && source_ && !again_; ++row) {
            if (shown_.count(row) || !rowVisible(row)) continue;
            Ptr<ListCell> cell = source_->cellFor(*this, row);
            // If cellFor() scrolled or reloaded the list, this cell was built for an outdated
            // state; it is discarded and the next pass asks again.
            if (!cell || again_) continue;
            auto r = static_cast<size_t>(row);
            cell->setRow(row);
            cell->setAnchor({0, 0});
            cell->setSize(Size(width(), rowTop_[r + 1] - rowTop_[r]));
            // Cells are placed from the content's lower edge: row 0 of 155 in 1395 of content sits
            // at y 1240.
            cell->setPosition(0, contentHeight() - rowTop_[r + 1]);
            shown_[row] = cell;
            content_->addChild(cell);
        }
    } while (again_);
    updating_ = false;
}

ListCell* ListView::cellShownFor(int row) const {
    auto it = shown_.find(row);
    return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<Ptr<ListCell>> ListView::shownCells() const {
    std::vector<Ptr<ListCell>> out;
    for (const auto& [row, cell] : shown_) out.push_back(cell);
    return out;
}

void ListView::visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!visible()) return;
    Affine world = parentWorld * localTransform();
    Vec2 corners[4] = {ctx.toTarget(world.apply({0, 0})), ctx.toTarget(world.apply({width(), 0})),
                       ctx.toTarget(world.apply({0, height()})), ctx.toTarget(world.apply({width(), height()}))};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    // The clip is the upright box around the four corners, so a rotated list is cut to its
    // bounding box.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // The view's box in target pixels, cut by any clipping already in force.
    Region region;
    if (!ctx.clip) region.push_back(Rect(x0, y0, x1 - x0, y1 - y0));
    else
        for (const Rect& r : *ctx.clip) {
            float ax = std::max(x0, r.minX()), bx = std::min(x1, r.maxX());
            float ay = std::max(y0, r.minY()), by = std::min(y1, r.maxY());
            if (ax < bx && ay < by) region.push_back(Rect(ax, ay, bx - ax, by - ay));
        }
    const Region* saved = ctx.clip;
    ctx.clip = &region;
    Node::visit(ctx, parentWorld, parentOpacity, parentColor);
    // The region is a local variable, so the old clip must be back in place before it goes out of
    // scope.
    ctx.clip = saved;
}

}  // namespace engine
