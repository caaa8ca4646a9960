// ListCell is one row of a ListView: a plain container the list's data source fills with the
// row's pictures, labels and menus. The list places it (lower-left corner at the row's
// place, anchor (0, 0)), gives it the row's size and tells it which row it shows.
#pragma once

#include "Node.h"

namespace engine {

class ListCell : public Node {
public:
    static Ptr<ListCell> create();
    const char* className() const override { return "ListCell"; }

    // The row this cell shows, or -1 before the list takes it.
    int row() const { return row_; }
    void setRow(int row) { row_ = row; }

private:
    int row_ = -1;
};

}  // namespace engine
