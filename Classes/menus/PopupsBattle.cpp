// Leaving the selection: closing it, going on to the item board, and starting the battle.
#include "Actions.h"
#include "App.h"
#include "Game.h"
#include "GameData.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Sound.h"

using namespace engine;

namespace {
const Vec2 kOffScreenLeft{-330, 320};
constexpr int kBattleStartedEvent = 100;  // analytics: level + 100, a battle begins
}  // namespace

void Popups::weaponCloseCallBack(Node*) {
    if (closing_ || !board_) return;
    closing_ = true;
    Sound::playEffect(2);
    disableButtons(board_.get());
    board_->run(Sequence({MoveTo(0.2f, kOffScreenLeft), Call([this](Node*) { removeFromParent(); })}));
}

void Popups::weaponNextCallBack(Node*) {
    if (closing_ || !board_) return;
    Sound::playEffect(2);
    disableButtons(board_.get());
    board_->run(Sequence({MoveTo(0.2f, kOffScreenLeft), RemoveSelf()}));
    propSelection();
}

void Popups::propToBattleCallBack(Node*) {
    if (closing_ || !board_) return;
    closing_ = true;
    Sound::playEffect(2);
    disableButtons(board_.get());
    setOpacity(0);
    board_->run(Sequence({EaseBackInOut(Together({ScaleTo(0.5f, 0.001f), MoveTo(0.5f, popupOrigin)})), Wait(0.2f),
                          Call([this](Node*) { toBattle(); })}));
}

void Popups::toBattle() {
    // The stamps in the order they were chosen give the slots; a missing one is 0.
    int w[kMaxWeapons] = {0, 0};
    for (size_t i = 0; i < selectedWeapons.size() && i < kMaxWeapons; ++i) w[i] = selectedWeapons[i]->tag() + 1;
    GameData::setWEquipT(w[0], w[1]);
    int p[kMaxProps] = {0, 0, 0, 0};
    for (size_t i = 0; i < selectedProps.size() && i < kMaxProps; ++i) p[i] = selectedProps[i]->tag() + 1;
    GameData::setPEquipT(p[0], p[1], p[2], p[3]);

    SaveRecord& r = m_saveData;
    r.battery -= 1;
    // Only a battery still full after the battle's unit restarts the recharge clock.
    if (r.battery > BatteryCells::kCells - 1) r.batteryTime = GameData::getTimeNow();
    GameData::umengs(stageId + kBattleStartedEvent, 0);
    GameData::save();
    App::get().replaceScene(Game::scene(stageId));
}
