// Dragging the map, the arrows' page moves, and what the map's buttons and counters open.
#include <algorithm>

#include "Actions.h"
#include "App.h"
#include "Log.h"
#include "LotteryLayer.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Shop.h"
#include "Sound.h"
#include "Stage.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;

namespace {
// The map runs ahead of the finger: a drag of 10 moves it by 12.
constexpr float kDragGain = 1.2f;
constexpr float kPage = 960;
constexpr float kPageTime = 0.3f;
}  // namespace

bool Stage::onTouchBegan(Touch& touch) {
    lastTouch = touch.location();
    return true;
}

void Stage::onTouchMoved(Touch& touch) {
    const float delta = (touch.location().x - lastTouch.x) * kDragGain;
    const float x = mapLayer_->x();
    if ((x > 0 && delta > 0) || (x <= -kMapWidth && delta < 0)) return;
    mapLayer_->setX(std::clamp(x + delta, -kMapWidth, 0.0f));
    lastTouch = touch.location();
}

// The battery counter is recognised by where the finger lifts, edges of the rectangle included.
void Stage::onTouchEnded(Touch& touch) {
    const Vec2 p = touch.location();
    if (p.x >= kBatteryLeft && p.x <= kBatteryRight && p.y >= kBatteryBottom && p.y <= kBatteryTop) {
        Sound::playEffect(2);
        openBatteryPopup();
    }
}

void Stage::arrowCallBack(Node* sender) {
    Sound::playEffect(2);
    // A slide still under way is stopped first, so x below is where the map really stands and two
    // slides never add up.
    mapLayer_->stopAllActions();
    const float x = mapLayer_->x();
    ActionPtr move;
    if (sender->tag() == kLeftArrow) {
        // With less than a page left, the slide is cut to end exactly at 0 and its time shrinks
        // with it to keep the speed: from x = -480 it moves 480 in 0.15 s. At 0 or above, move
        // stays empty and nothing runs.
        if (x < -kPage)
            move = MoveBy(kPageTime, {kPage, 0});
        else if (x < 0)
            move = MoveBy(-x / kPage * kPageTime, {-x, 0});
    } else if (x > -kMapWidth) {
        move = MoveBy(kPageTime, {-kPage, 0});
    }
    if (move) mapLayer_->run(Sequence({move, Call([this](Node*) { finishMove(); })}));
}

void Stage::finishMove() {}

void Stage::openBatteryPopup() {
    Ptr<Popups> popup = Popups::create(Popups::kFromMap, Popups::kBattery, {kBatteryPopupX, kBatteryPopupY});
    addChild(popup, kPopupZ);
    popup->showPopup();
}

// The origin is in the Stage's coordinates, because the popup becomes a child of the Stage and not
// of the map.
void Stage::openSelection(int level, Vec2 origin) {
    Ptr<Popups> popup = Popups::create(Popups::kFromMap, Popups::kSelection, origin);
    popup->setStageId(level);
    addChild(popup, kPopupZ);
    popup->showPopup();
}

// The sender's tag is the level number. Without energy the battery popup opens instead; no energy
// is spent here.
void Stage::toBattleCallBack(Node* sender) {
    Sound::playEffect(2);
    if (m_saveData.battery < 1) {
        openBatteryPopup();
        return;
    }
    // The button's x is relative to the map, so the map's own offset is added: a button at 5000 on
    // a map at -4500 gives 500.
    openSelection(sender->tag(), {sender->x() + mapLayer_->x(), sender->y() + sender->height() / 2 + 10});
}

void Stage::newYearPassCallBack(Node* sender) {
    if (m_saveData.battery < 1) {
        openBatteryPopup();
        return;
    }
    // Unlike the level buttons, this one sits on the Stage layer, so its position needs no map
    // offset.
    openSelection(kNewYearLevel, sender->position());
}

void Stage::notReadyCallBack(Node* sender) {
    Sound::playEffect(4);
    // Repeated taps restart the wobble. The skews are absolute angles and the last is 0, so the
    // button ends upright even if an earlier wobble was cut short.
    sender->stopAllActions();
    sender->run(Sequence({SkewTo(0.05f, -15, 0), SkewTo(0.1f, 15, 0), SkewTo(0.1f, -15, 0), SkewTo(0.1f, 15, 0),
                          SkewTo(0.05f, 0, 0)}));
}

void Stage::lotteryCallBack(Node*) {
    Ptr<LotteryLayer> lottery = LotteryLayer::create();
    // create does not build the machine's contents; initL does, and it runs before the layer is
    // shown.
    lottery->initL();
    addChild(lottery, kPopupZ);
}

void Stage::shopCallBack(Node*) {
    App::get().setInputEnabled(false);
    Sound::playEffect(2);
    App::get().replaceScene(Shop::scene());
    App::get().setInputEnabled(true);
}
