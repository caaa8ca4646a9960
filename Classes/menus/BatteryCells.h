// BatteryCells is the energy display shared by the stage map and the battery popup: six tilted
// cells, full ones for the units in stock, a partial cell that fills from the bottom while the
// next unit recharges, empty ones for the rest, and an "x%d" label with the true count (a gift
// can take it past six; it then shows six cells and the real number).
//
// It also holds the recharge rule: one unit per 300 packed-time units of waiting, up to six.
// The wait is measured with GameData::packedElapsed so it carries across the turn of the year,
// and a recharge never lowers the count: a stale stamp from last December gives a full
// battery instead of a hugely negative one.
#pragma once

#include <vector>

#include "Geometry.h"
#include "Node.h"
#include "ProgressBar.h"
#include "Sprite.h"

class BatteryCells {
public:
    static constexpr int kCells = 6;
    static constexpr int kUnitTime = 300;  // packed-time units per unit of energy
    static constexpr float kTilt[kCells] = {-5, 0, 5, -3, 2, -1};

    // Where and how one screen draws its cells.
    struct Layout {
        engine::Vec2 firstCell;  // centre of cell 0; the others follow every 32 px
        int cellZ;
        int partialTag, partialZ;
        engine::Vec2 partialMidpoint;
        int labelTag, labelZ;
        engine::Vec2 labelAt;
        bool wholePercent;  // the partial cell shows whole percents while it fills
    };

    // The recharge at packed time `now`: with 5 or fewer units the whole units waited for are
    // added (up to 6), the stamp keeps the part of a unit already waited, and the record is
    // saved. Returns that part (0..299), or -1 when the battery was above 5 and nothing ran.
    static int recharge(int now);
    // The countdown of a unit: packed time since the stamp, never negative.
    static int waited(int now);

    BatteryCells(engine::Node* host, const Layout& layout) : host_(host), layout_(layout) {}

    // Draws the cells for the record's battery in place of the previous ones; `remainder` is
    // what recharge() returned. The partial cell exists only below six units.
    void draw(int remainder);
    // Fills the partial cell for a wait of `elapsed` units.
    void fill(int elapsed);
    // Removes the partial cell.
    void removePartial();
    // A screen's arrival: recharges, redraws, and below six units runs the host's timer
    // "progressBar" every 10 s, which fills the partial cell and, once a unit is complete,
    // starts over.
    void refresh();
    engine::ProgressBar* partial() const;

private:
    engine::Vec2 cellAt(int i) const;
    void addCell(const char* picture, int i, int z);

    engine::Node* host_;  // the screen that owns this display and its cells
    Layout layout_;
    std::vector<engine::Ptr<engine::Sprite>> cells_;
};
