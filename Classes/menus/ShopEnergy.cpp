// The battery in the shop's header: the recharge on arrival and the partial cell filling
// every 10 s, in whole percents.
#include "GameData.h"
#include "SaveRecord.h"
#include "Shop.h"

void Shop::reFreshBattary() {
    const int remainder = BatteryCells::recharge(GameData::getTimeNow());
    unschedule("progressBar");
    battery_.draw(remainder);
    if (m_saveData.battery < BatteryCells::kCells)
        schedule("progressBar", [this](float dt) { progressBar(dt); }, 10);
}

void Shop::progressBar(float) {
    const int elapsed = BatteryCells::waited(GameData::getTimeNow());
    if (elapsed < BatteryCells::kUnitTime) {
        battery_.fill(elapsed);
        return;
    }
    battery_.removePartial();
    unschedule("progressBar");
    reFreshBattary();
}
