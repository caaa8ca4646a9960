/*
 * Creates the dimming layer, builds the board its kind asks for and animates the battery board in
 * and out. inScreen grows a board from popupOrigin to a fixed centre, and outScreen2 shrinks it
 * back to that point and then removes the whole layer. A tap outside the board and the close
 * button both end in outScreen2, and closing_ makes them ignore further input once an exit has
 * begun. Set stageId before showPopup, because the selection board reads it while being built.
 */
#include "Popups.h"

#include "Actions.h"
#include "Menu.h"
#include "Sound.h"

using namespace engine;

namespace {
constexpr float kTiny = 0.001f;
constexpr float kSwing = 0.5f;
const Vec2 kBoardCentre{465, 320};
}  // namespace

Ptr<Popups> Popups::create(int from, int kind, Vec2 origin) {
    Ptr<Popups> p = make<Popups>();
    p->setColor({0, 0, 0});
    p->setOpacity(kVeilOpacity);
    p->popupFrom = from;
    p->popupKind = kind;
    p->popupOrigin = origin;
    Ptr<TouchListener> touch = TouchListener::create(true);
    Popups* self = p.get();
    touch->onBegan = [self](Touch& t) { return self->onTouchBegan(t); };
    touch->onMoved = [self](Touch& t) { self->onTouchMoved(t); };
    touch->onEnded = [self](Touch& t) { self->onTouchEnded(t); };
    p->addListener(touch);
    return p;
}

void Popups::showPopup() {
    switch (popupKind) {
        case kBattery: battary(); break;
        case kTips: tips(); break;
        case kSelection: weaponSelection(); break;
        default: break;
    }
}

bool Popups::onTouchBegan(Touch&) { return true; }

void Popups::onTouchMoved(Touch&) {}

void Popups::onTouchEnded(Touch& touch) {
    if (!tapOutsideCloses || !board_ || closing_) return;
    if (board_->boundingBox().contains(toNodeSpace(touch.location()))) return;
    // Stops an opening animation that may still be running, which would otherwise set scale and
    // position against the closing one.
    board_->stopAllActions();
    outScreen2(board_.get());
}

void Popups::inScreen(Node* board) {
    board->setScale(kTiny);
    board->setPosition(popupOrigin);
    board->run(EaseBackInOut(Together({ScaleTo(kSwing, 1), MoveTo(kSwing, kBoardCentre)})));
}

void Popups::outScreen2(Node* board) {
    closing_ = true;
    disableButtons(board);
    unschedule("timeSchedule");
    board->run(Sequence({EaseBackInOut(Together({ScaleTo(kSwing, kTiny), MoveTo(kSwing, popupOrigin)})),
                         Call([this](Node*) { removeFromParent(); })}));
}

void Popups::closeTheWin(Node*) {
    if (closing_ || !board_) return;
    Sound::playEffect(2);
    board_->stopAllActions();
    outScreen2(board_.get());
}

void Popups::disableButtons(Node* board) {
    for (const Ptr<Node>& c : board->children())
        if (auto* menu = dynamic_cast<Menu*>(c.get())) menu->setEnabled(false);
}
