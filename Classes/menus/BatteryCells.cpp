/*
 * Turns the time since batteryTime into battery units in the save record and draws them as tilted
 * cells with a count. refresh recharges, redraws from the remainder and, while the battery is
 * short of full, schedules a tick that moves the partial bar until a whole unit has passed, then
 * refreshes again. The cells are removed through cells_, the bar and label by tag.
 */
#include "BatteryCells.h"

#include <algorithm>
#include <cstdio>

#include "GameData.h"
#include "Label.h"
#include "SaveRecord.h"

using namespace engine;

// A negative elapsed time counts as zero, so recharge then adds nothing and restarts the wait at
// now.
int BatteryCells::waited(int now) { return std::max(0, GameData::packedElapsed(now, m_saveData.batteryTime)); }

int BatteryCells::recharge(int now) {
    SaveRecord& r = m_saveData;
    // A full battery returns -1 and leaves batteryTime and the save untouched.
    if (r.battery > kCells - 1) return -1;
    const int elapsed = waited(now);
    const int units = elapsed / kUnitTime;
    // A count below zero (never written by the game) still climbs; nothing ever lowers it.
    r.battery = std::max(r.battery, std::min(kCells, r.battery + units));
    const int remainder = elapsed % kUnitTime;
    // Carries the unfinished unit over: at battery 4, three units and 20 more fill it to 6 and
    // leave batteryTime 20 before now.
    r.batteryTime = now - remainder;
    GameData::save();
    return remainder;
}

Vec2 BatteryCells::cellAt(int i) const { return {layout_.firstCell.x + 32.0f * i, layout_.firstCell.y}; }

void BatteryCells::addCell(const char* picture, int i, int z) {
    Ptr<Sprite> cell = Sprite::createWithFrameName(picture);
    cell->setPosition(cellAt(i));
    cell->setRotation(kTilt[i]);
    host_->addChild(cell, z);
    cells_.push_back(cell);
}

void BatteryCells::draw(int remainder) {
    for (const Ptr<Sprite>& c : cells_) c->removeFromParent();
    cells_.clear();
    removePartial();
    const int battery = m_saveData.battery;
    // Only six cells exist, whatever the count says.
    const int full = std::clamp(battery, 0, kCells);
    for (int i = 0; i < full; ++i) addCell("Shop_EnergyBar1.png", i, layout_.cellZ);
    if (battery < kCells) {
        Ptr<ProgressBar> bar = ProgressBar::createVertical("Shop_EnergyBar3.png");
        bar->setMidpoint(layout_.partialMidpoint);
        bar->setChangeRate({0, 1});
        // The bar stands on the first empty cell: with battery 4, cells 0 to 3 are full and it
        // takes index 4.
        bar->setRotation(kTilt[full]);
        bar->setPosition(cellAt(full));
        host_->addChild(bar, layout_.partialZ, layout_.partialTag);
        fill(std::max(0, remainder));
        for (int i = full; i < kCells; ++i) addCell("Shop_EnergyBar2.png", i, layout_.cellZ);
    }
    host_->removeChildByTag(layout_.labelTag);
    char text[16];
    std::snprintf(text, sizeof text, "x%d", battery);
    Ptr<Label> label = Label::create(text, 35);
    label->setPosition(layout_.labelAt);
    host_->addChild(label, layout_.labelZ, layout_.labelTag);
}

void BatteryCells::fill(int elapsed) {
    if (ProgressBar* bar = partial())
        bar->setPercentage(layout_.wholePercent ? static_cast<float>(elapsed % kUnitTime / 3) : elapsed / 3.0f);
}

void BatteryCells::removePartial() { host_->removeChildByTag(layout_.partialTag); }

ProgressBar* BatteryCells::partial() const { return dynamic_cast<ProgressBar*>(host_->child(layout_.partialTag)); }

void BatteryCells::refresh() {
    const int remainder = recharge(GameData::getTimeNow());
    // Stopping the old tick first leaves none running once the battery is full.
    host_->unschedule("progressBar");
    draw(remainder);
    if (m_saveData.battery >= kCells) return;
    host_->schedule("progressBar", [this](float) {
        const int elapsed = waited(GameData::getTimeNow());
        if (elapsed < kUnitTime) {
            fill(elapsed);
            return;
        }
        removePartial();
        refresh();
    }, 10);
}
