#include <set>
#include <vector>

#include "ColorLayer.h"
#include "ListView.h"
#include "PixelFixture.h"

using namespace engine;

namespace {

// The shop's shape: rows of 736 × 155 in a 736 × 414 view. It counts the cells it builds
// and, when asked, fills each with a white bar so drawing can be checked.
struct Rows : ListViewSource {
    int rows = 9;
    float rowHeight = 155;
    bool paint = false;
    int built = 0, scrolled = 0;
    int numberOfCells(ListView&) override { return rows; }
    Size cellSize(ListView&, int) override { return {736, rowHeight}; }
    Ptr<ListCell> cellFor(ListView& list, int row) override {
        if (ListCell* shown = list.cellShownFor(row)) return Ptr<ListCell>(shown);
        ++built;
        auto cell = ListCell::create();
        cell->setTag(100 + row);
        if (paint) cell->addChild(ColorLayer::create({255, 255, 255, 255}, 736, rowHeight));
        return cell;
    }
    void listScrolled(ListView&) override { ++scrolled; }
};

std::set<int> shownRows(const ListView& list) {
    std::set<int> rows;
    for (const auto& c : list.shownCells()) rows.insert(c->row());
    return rows;
}

}  // namespace

using ListViewTest = EngineTest;

TEST_F(ListViewTest, OffsetRangeAndTheRowsShownAtEachOffset) {
    Rows src;
    auto list = ListView::create(&src, {736, 414});
    // 9 rows of 155 in 414: -981 (first rows) .. 0 (last rows); a new list shows its top.
    EXPECT_EQ(list->minOffset(), -981);
    EXPECT_EQ(list->maxOffset(), 0);
    EXPECT_EQ(list->contentOffset(), -981);
    struct Case {
        float asked, offset;
        std::set<int> rows;
    } cases[] = {
        {-960, -960, {0, 1, 2}},  // the shop's "upper hint hidden" threshold
        {-826, -826, {1, 2, 3}},  // row 0's lower edge exactly on the view's top: out
        {-60, -60, {5, 6, 7, 8}},  // four rows in part
        {0, 0, {6, 7, 8}},
        {155, 0, {6, 7, 8}},        // clamped at the bottom end
        {-5000, -981, {0, 1, 2}},   // and at the top end
    };
    for (const auto& c : cases) {
        list->setContentOffset(c.asked);
        EXPECT_EQ(list->contentOffset(), c.offset) << c.asked;
        EXPECT_EQ(shownRows(*list), c.rows) << c.asked;
    }
    // Cells sit at their row's place: row 0 at the top of the content.
    ListCell* top = list->cellShownFor(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->row(), 0);
    EXPECT_EQ(top->tag(), 100);
    EXPECT_EQ(top->position(), Vec2(0, 1395 - 155));
    EXPECT_EQ(top->size(), Size(736, 155));
    EXPECT_EQ(list->cellShownFor(3), nullptr);
    EXPECT_EQ(list->cellShownFor(-1), nullptr);
}

TEST_F(ListViewTest, RowsAreBuiltOnEntryAndDroppedOnExit) {
    Rows src;
    auto list = ListView::create(&src, {736, 414});
    EXPECT_EQ(src.built, 3);
    std::vector<Ptr<ListCell>> before = list->shownCells();  // holds them past their removal
    list->setContentOffset(-981 + 155);                       // row 0 leaves, row 3 enters
    EXPECT_EQ(src.built, 4);
    EXPECT_EQ(before[0]->parent(), nullptr);
    EXPECT_EQ(before[0]->refCount(), 1);  // only the copy holds it now
    EXPECT_EQ(before[1]->parent(), list->content());
    EXPECT_EQ(list->cellShownFor(1), before[1].get());  // a row still in view keeps its cell
    list->setContentOffset(-981);                        // back: row 0 is built anew
    EXPECT_EQ(src.built, 5);
    EXPECT_NE(list->cellShownFor(0), before[0].get());
    EXPECT_EQ(src.scrolled, 2);
    list->setContentOffset(-981);  // no change, no scroll report
    EXPECT_EQ(src.scrolled, 2);
}

TEST_F(ListViewTest, ReloadRebuildsShownRowsAndKeepsTheOffset) {
    Rows src;
    src.rows = 6;
    auto list = ListView::create(&src, {736, 414});
    EXPECT_EQ(list->contentOffset(), -516);  // 6 rows: the shop's -500 threshold is passed
    list->setContentOffset(-300);
    auto old = list->shownCells();
    int built = src.built;
    list->reloadData();
    EXPECT_EQ(list->contentOffset(), -300);
    EXPECT_EQ(src.built, built + static_cast<int>(old.size()));
    for (const auto& c : old) EXPECT_NE(list->cellShownFor(c->row()), c.get());
    // Read, reload, set back (how the shop reloads a list) lands on the same place.
    float y = list->contentOffset();
    list->reloadData();
    list->setContentOffset(y);
    EXPECT_EQ(list->contentOffset(), -300);
    // Fewer rows: the position from the top is kept within the new range.
    src.rows = 4;
    list->reloadData();
    EXPECT_EQ(list->minOffset(), -206);
    EXPECT_EQ(list->contentOffset(), 0);
    src.rows = 2;  // shorter than the view: rows hang from the top and cannot scroll
    list->reloadData();
    EXPECT_EQ(list->contentOffset(), 104);
    list->setContentOffset(0);
    EXPECT_EQ(list->contentOffset(), 104);
    EXPECT_EQ(shownRows(*list), (std::set<int>{0, 1}));
    EXPECT_EQ(list->cellShownFor(0)->worldBox().maxY(), 414);
}

TEST_F(ListViewTest, DraggingScrollsWithoutSwallowingOrInertia) {
    auto scene = runScene();
    Rows src;
    auto holder = Node::create();  // stands for the screen behind the list
    int behind = 0;
    auto behindListener = TouchListener::create(true);
    behindListener->onBegan = [&](Touch&) { return ++behind, true; };
    holder->addListener(behindListener);
    scene->addChild(holder);
    auto list = ListView::create(&src, {736, 414});
    list->setPosition(114, 0);
    holder->addChild(list);
    frames(1);
    auto touch = [&](TouchEvent::Phase ph, float x, float y) {
        App::get().queueTouch({ph, 1, {x, y}});
        frames(1);
    };
    touch(TouchEvent::Began, 400, 100);
    touch(TouchEvent::Moved, 400, 160);
    touch(TouchEvent::Moved, 420, 190);  // only the vertical part counts
    EXPECT_EQ(list->contentOffset(), -981 + 90);
    touch(TouchEvent::Moved, 420, 2000);  // no bounce past the end
    EXPECT_EQ(list->contentOffset(), 0);
    touch(TouchEvent::Ended, 420, 2000);
    frames(30);
    EXPECT_EQ(list->contentOffset(), 0);  // no inertia
    EXPECT_EQ(behind, 1);                 // the drag did not swallow the touch

    // A touch that begins outside the view does not scroll it.
    touch(TouchEvent::Began, 50, 100);
    touch(TouchEvent::Moved, 50, 0);
    touch(TouchEvent::Ended, 50, 0);
    EXPECT_EQ(list->contentOffset(), 0);
    // Nor does one on a hidden list.
    list->setVisible(false);
    touch(TouchEvent::Began, 400, 300);
    touch(TouchEvent::Moved, 400, 100);
    touch(TouchEvent::Ended, 400, 100);
    EXPECT_EQ(list->contentOffset(), 0);
    EXPECT_EQ(behind, 3);
}

class ListViewPixelTest : public PixelTest {};

TEST_F(ListViewPixelTest, RowsAreCutToTheView) {
    auto scene = runScene();
    Rows src;
    src.rows = 4;
    src.rowHeight = 100;
    src.paint = true;
    auto list = ListView::create(&src, {736, 150});
    list->setPosition(100, 200);  // the view covers y 200..350
    scene->addChild(list);
    // Rows 0 and 1 both stick out: row 0 spans y 275..375, row 1 y 175..275.
    list->setContentOffset(list->minOffset() + 25);
    ASSERT_EQ(shownRows(*list), (std::set<int>{0, 1}));
    drawFrame("listview");
    EXPECT_TRUE(near(at(400, 345), 255, 255, 255)) << at(400, 345);
    EXPECT_TRUE(near(at(400, 205), 255, 255, 255)) << at(400, 205);
    EXPECT_TRUE(near(at(400, 360), 0, 0, 0)) << at(400, 360);  // row 0 above the view
    EXPECT_TRUE(near(at(400, 190), 0, 0, 0)) << at(400, 190);  // row 1 below it
    EXPECT_TRUE(near(at(90, 300), 0, 0, 0)) << at(90, 300);
}
