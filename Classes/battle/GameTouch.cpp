// Aiming, firing and dragging props on the battlefield. The field is x > 280 and y < 500: to
// the left stands the house, above runs the head-up display.
#include <cmath>

#include "BattleTags.h"
#include "Game.h"
#include "GameData.h"
#include "ItemKinds.h"
#include "Log.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "Sprite.h"
#include "Weapon.h"

using namespace engine;

namespace {

bool inField(Vec2 p) { return p.x > 280 && p.y < 500; }

}  // namespace

bool Game::onTouchBegan(Touch& touch) {
    // While the level-1 guide waits nothing is aimed or fired.
    if (!touchEnabled) return false;
    const Vec2 at = touch.location();
    triggerHeld = true;
    aimPoint_ = at;
    dragStart = at;
    log("Touch!!!");
    log("began: %f,%f", at.x, at.y);
    if (!inField(at)) {
        aimPoint_ = {0, 0};
        return true;
    }
    answerBottles(at);
    if (currentPropId < 1 && gun) gun->fire();
    return true;
}

void Game::onTouchMoved(Touch& touch) {
    aimPoint_ = touch.location();
    if (!propDragActive) return;
    Node* icon = child(kDraggedPropTag);
    if (!icon && currentPropId >= kGrenadeKind) {
        Ptr<Sprite> picture = Sprite::createWithFrameName("Props" + std::to_string(itemOfKind(currentPropId)) + ".png");
        picture->setOpacity(150);
        picture->setScale(0.65f);
        addChild(picture, 200, kDraggedPropTag);
        icon = picture.get();
    }
    if (icon) icon->setPosition(aimPoint_);
    // A prop in the hand aims nothing.
    aimPoint_ = {0, 0};
}

void Game::onTouchEnded(Touch& touch) {
    const Vec2 end = touch.location();
    if (propDragActive && currentPropId >= 1) {
        const float moved = std::hypot(end.x - dragStart.x, end.y - dragStart.y);
        const int p = itemOfKind(currentPropId);
        if (moved >= 15 && p >= 0 && p < 9) {
            aimPoint_ = end;
            GameData::umengs(401 + p, propUsePrice[p]);  // its price goes with the event
            m_saveData.propStates[p].count -= 1;
            changeProp();
        }
        cleanWPIcons(false, -100);
        propF();
        currentPropId = -1;
        propDragActive = false;
        dragStart = {0, 0};
        removeChildByTag(kDraggedPropTag);
    }
    // A lifted finger is no longer down, wherever it leaves the screen.
    triggerHeld = false;
    if (inField(end)) {
        if (gun) gun->stopWEffect();
        aimPoint_ = {-1, -1};
    } else {
        aimPoint_ = {0, 0};
    }
}
