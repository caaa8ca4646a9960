// ListViewSource is what a ListView asks about its rows: how many there are, how high each is
// and, whenever a row comes into view or the list reloads, the cell that shows it. It is also
// told when the list scrolls. The game's list screens implement it.
#pragma once

#include "Geometry.h"
#include "Object.h"

namespace engine {

class ListCell;
class ListView;

class ListViewSource {
public:
    virtual ~ListViewSource() = default;
    virtual int numberOfCells(ListView& list) = 0;
    // Only the height is used; rows are as wide as the view.
    virtual Size cellSize(ListView& list, int row) = 0;
    // The cell for `row`, built now; null leaves the row empty.
    virtual Ptr<ListCell> cellFor(ListView& list, int row) = 0;
    // The content offset changed (by a drag or by setContentOffset).
    virtual void listScrolled(ListView& /*list*/) {}
};

}  // namespace engine
