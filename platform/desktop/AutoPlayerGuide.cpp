// The bot through the guides, as a new player would go: on the map it touches the button a
// pointer shows (which only takes the pointer away); in the first battle it touches the guide
// to the battle screen away, taps the bottles, drags the grenade when the hand shows it how,
// and answers the big-bomb guide on its button.
#include "AutoPlayer.h"
#include "BattleTags.h"
#include "Game.h"
#include "GuideLayer.h"
#include "ItemKinds.h"
#include "Monster.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "Stage.h"
#include "ShopPopups.h"

namespace desktop {

using namespace engine;

namespace {

const Vec2 kBottles{576, 95};
const Vec2 kDragHintEnd{680, 130};  // where the hint's hand takes the item

// The guide popup of `kind` (or of either kind) among the node's children.
ShopPopups* guidePopup(Node* parent, int kind, int orKind) {
    for (const Ptr<Node>& c : parent->children())
        if (auto* p = dynamic_cast<ShopPopups*>(c.get()); p && (p->shopPopupKind == kind || p->shopPopupKind == orKind))
            return p;
    return nullptr;
}

// The live creature nearest the house on the field, else the place the hint points at.
Vec2 dragTarget(const Game* game) {
    Vec2 best = kDragHintEnd;
    bool found = false;
    for (const Ptr<Monster>& m : game->creatures()) {
        if (!m->alive() || m->x() <= 300 || m->x() >= 930 || m->y() >= 480) continue;
        if (!found || m->x() < best.x) best = {m->x(), m->y() + m->height() / 2}, found = true;
    }
    return best;
}

}  // namespace

bool AutoPlayer::onGuides(Scene* top) {
    if (GuideLayer::of(top)) {
        if (frame_ < nextLook_) return true;
        nextLook_ = frame_ + kLookEveryGuide;
        const Rect button = GuideLayer::buttonRect();
        tapAt({button.midX(), button.midY()});
        return true;
    }
    Game* game = nullptr;
    Stage* stage = nullptr;
    for (const Ptr<Node>& c : top->children()) {
        if (!game) game = dynamic_cast<Game*>(c.get());
        if (!stage) stage = dynamic_cast<Stage*>(c.get());
    }
    if (ShopPopups* pointer = stage ? guidePopup(stage, ShopPopups::kNewYearPointer, ShopPopups::kLotteryPointer) : nullptr) {
        if (frame_ < nextLook_ || fingerDown_) return true;
        nextLook_ = frame_ + kLookEveryGuide;
        const Rect& r = pointer->targetRect;
        tapAt(pointer->toWorldSpace({r.midX(), r.midY()}));
        return true;
    }
    if (!game || !game->tutorialRuns() || liftDue_ || dragStep_ > 0) return false;
    if (guidePopup(game, ShopPopups::kBattleScreen, ShopPopups::kBattleScreen)) {
        if (frame_ >= nextLook_) {
            nextLook_ = frame_ + kLookEveryGuide;
            tapAt({480, 320});
        }
        return true;
    }
    // The battle takes touches 0.1 s after the screen guide has gone.
    if (!game->touchesEnabled()) return true;
    if (game->tutorialStep() == 0 && game->child(kGuideHandTag)) {
        tapAt(kBottles);
        return true;
    }
    const int grenade = itemOfKind(kGrenadeKind) + 1;
    Node* menu = game->child(kPropIconTag + grenade);
    Node* icon = menu ? menu->child(kPropIconTag + grenade) : nullptr;
    if (game->tutorialStep() != 1 || !game->child(kGuideHandTag) || !icon ||
        m_saveData.propStates[grenade - 1].count < 1 || game->overlayLocked())
        return false;
    if (fingerDown_) {
        lift();  // the trigger finger comes up first
        return true;
    }
    // The drag itself runs on in useItems, frame by frame.
    dragFrom_ = icon->toWorldSpace({icon->width() / 2, icon->height() / 2});
    dragTo_ = dragTarget(game);
    press(dragFrom_);
    dragStep_ = 1;
    return true;
}

}  // namespace desktop
