// The battery popup: the cells, the countdown to the next unit and the warning at zero.
#include <cstdio>

#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Label.h"
#include "Menu.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Sprite.h"

using namespace engine;

namespace {

const Color3B kInk{140, 0, 0};

// The popup's cells run along the bottom of the board; the partial one fills in whole percents.
const BatteryCells::Layout kPopupCells{{180, 75}, 10, Popups::kPartialCellTag, 11, {0, 0},
                                       Popups::kBatteryLabelTag, 10, {390, 75}, true};

Ptr<Sprite> picture(const char* name, Vec2 at) {
    Ptr<Sprite> s = Sprite::createWithFrameName(name);
    s->setPosition(at);
    return s;
}

std::string countdownText(const Popups::Countdown& c) {
    char text[128];
    std::snprintf(text, sizeof text, "%s %d : %d", dicText("Battary", 1).c_str(), c.minutes, c.seconds);
    return text;
}

}  // namespace

Popups::Countdown Popups::countdownAt(int elapsed) {
    // The last second (or a skipped one, or an hour boundary) ends the wait.
    if (elapsed >= BatteryCells::kUnitTime - 1) return {0, 0, true};
    // Counts down from 4:59, with both parts taken from the same elapsed seconds: 0 gives 4:59, 75
    // gives 4 - 1 and 59 - 15, so 3:44.
    return {4 - elapsed / 60, 59 - elapsed % 60, false};
}

void Popups::battary() {
    board_ = Sprite::createWithFrameName("TutorialBg.png");
    addChild(board_, 0, kInfoBoardTag);
    board_->addChild(picture("Shop_Battery.png", {100, 270}));
    Ptr<ImageItem> close = ImageItem::fromFrames("BuyCoins_Icons6.png", [this](Node* s) { closeTheWin(s); });
    close->setPosition(519, 320);
    Ptr<Menu> menu = Menu::create({close});
    board_->addChild(menu, 2);

    // The count selects one of three layouts. At 0 there is a warning and a countdown but no
    // cells; from 1 to 5 the message is empty and countdown and cells are shown; from 6 up there
    // is a message and cells but no countdown.
    const int battery = m_saveData.battery;
    board_->addChild(picture(battery < 1 ? "LowPowewr.png" : "Power.png", {370, 260}));
    Ptr<Label> message = Label::create(battery < 1 ? dicText("Battary", 0) : battery >= 6 ? dicText("Battary", 2) : "", 30);
    message->setTextColor(kInk);
    message->setPosition(290, battery < 1 ? 170 : battery <= 5 ? 173 : 150);
    board_->addChild(message, 1);

    if (battery <= 5) {
        Ptr<Label> countdown =
            Label::create(countdownText(countdownAt(BatteryCells::waited(GameData::getTimeNow()))), 30);
        countdown->setTextColor(kInk);
        countdown->setPosition(290, battery < 1 ? 125 : 150);
        board_->addChild(countdown, 0, kCountdownTag);
    }
    if (battery >= 1) {
        cells_ = std::make_unique<BatteryCells>(board_.get(), kPopupCells);
        reFreshBattary();
    }
    tapOutsideCloses = battery >= 1;
    inScreen(board_.get());
    // The timer runs only when a countdown label was added, so a popup opened with 6 or more units
    // never closes by itself.
    if (board_->child(kCountdownTag)) schedule("timeSchedule", [this](float dt) { timeSchedule(dt); }, 1);
}

void Popups::timeSchedule(float) {
    auto* label = dynamic_cast<Label*>(board_ ? board_->child(kCountdownTag) : nullptr);
    if (!label) return;
    // The time left is worked out from the clock on each tick instead of being counted down, so a
    // late or missed tick does not make the display drift.
    const Countdown c = countdownAt(BatteryCells::waited(GameData::getTimeNow()));
    label->setText(countdownText(c));
    if (!c.over) return;
    unschedule("timeSchedule");
    if (!closing_) outScreen2(board_.get());
}

void Popups::reFreshBattary() {
    if (!cells_) return;
    // recharge comes first: its remainder is what draw needs, and the battery count is tested
    // after it to decide whether the partial cell still has to be filled.
    const int remainder = BatteryCells::recharge(GameData::getTimeNow());
    unschedule("progressBar");
    cells_->draw(remainder);
    if (m_saveData.battery < BatteryCells::kCells)
        schedule("progressBar", [this](float dt) { progressBar(dt); }, 10);
}

void Popups::progressBar(float) {
    if (!cells_) return;
    const int elapsed = BatteryCells::waited(GameData::getTimeNow());
    // Until the unit is complete, each tick just refills the partial cell. After that the cell is
    // removed and reFreshBattary redraws the row, starting this timer again if the battery is
    // still below kCells.
    if (elapsed < BatteryCells::kUnitTime) {
        cells_->fill(elapsed);
        return;
    }
    cells_->removePartial();
    unschedule("progressBar");
    reFreshBattary();
}
