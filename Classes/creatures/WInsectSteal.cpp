// The fly's theft: it goes for the first grenade, fire bomb or oil barrel lying unset on the
// field, takes it when it reaches it and carries it off the field, dropping nothing.
#include "Actions.h"
#include "Battlefield.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Prop.h"
#include "WInsect.h"

using namespace engine;

namespace {
bool stealable(const Prop& item) {
    const int kind = item.propKind;
    return item.triggered == 0 && (kind == kGrenadeKind || kind == kFireBombKind || kind == kOilBarrelKind);
}
}  // namespace

void WingedInsect::updateSelf(float) {
    if (state >= Shocked) return;
    Battlefield* game = battle();
    if (!game) return;
    if (!stolenItem) {
        for (const Ptr<Prop>& item : game->itemSnapshot()) {
            if (!stealable(*item)) continue;
            stolenItem = item;
            state = Attacking;
            stopAllActions();
            setFrameName(frameName("_Attack", 0));
            return;
        }
        return;
    }
    if (game->hasItem(stolenItem.get()) && stolenItem->triggered == 0) {
        const Vec2 target = stolenItem->position();
        if (stolenItem->boundingBox().contains(position())) {
            Ptr<Prop> taken = stolenItem;
            stolenItem.reset();
            taken->eaten();
            carried = taken->pictureName();
            eat();
            return;
        }
        // 2 % of the way each tick.
        setPosition(x() + (target.x - x()) * 0.04f * 0.5f, y() + (target.y - y()) * 0.04f * 0.5f);
        return;
    }
    // The item went off or left the field first.
    stolenItem.reset();
    walk();
}

void WingedInsect::eat() {
    unschedule("updateSelf");
    stopAllActions();
    state = Leaving;
    setZ(-99);
    if (!carried.empty()) {
        // The loot hangs under the fly on its way out.
        Ptr<Sprite> loot = Sprite::createWithFrameName(carried);
        loot->setPosition(width() / 2, 0);
        loot->setScale(0.6f);
        addChild(loot, -1);
    }
    if (attackAnim && flightAnim) run(Sequence({attackAnim, flightAnim}));
    run(Sequence({MoveTo(1.0f, {-10, 500}), Call([this](Node* n) { deadCallback(n); })}));
}
