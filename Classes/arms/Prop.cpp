// What every battle item shares: its creation by kind, the two flights onto the field, the
// factors of its upgrade level and the leaving of the field.
#include "Prop.h"

#include <algorithm>
#include <cmath>

#include "AcidRain.h"
#include "Actions.h"
#include "Battlefield.h"
#include "DefenseData.h"
#include "FireBomb.h"
#include "Frame.h"
#include "GameData.h"
#include "Freezer.h"
#include "GasCloud.h"
#include "Grenade.h"
#include "ItemKinds.h"
#include "LightningItem.h"
#include "Log.h"
#include "Mine.h"
#include "Monster.h"
#include "OilBarrelItem.h"
#include "PropData.h"
#include "RoadBlockItem.h"
#include "SaveRecord.h"
#include "Sound.h"

using namespace engine;

namespace {

constexpr float kArcPi = 3.14159f;  // the arc is drawn with this value of pi

// Gives a bare item: its kind is not stored and its flight not started until propInit runs. A new
// kind needs a case here, or creation returns null.
Ptr<Prop> makeOfKind(int kind) {
    switch (kind) {
        case kGrenadeKind: return make<Grenade>();
        case kFireBombKind: return make<FireBomb>();
        case kFreezerKind: return make<Freezer>();
        case kOilBarrelKind: return make<OilBarrelItem>();
        case kLightningKind: return make<LightningItem>();
        case kAcidRainKind: return make<AcidRain>();
        case kRoadBlockKind: return make<RoadBlockItem>();
        case kGasCloudKind: return make<GasCloud>();
        case kDefenceMineKind: return make<Mine>();
        default: return nullptr;  // the big bomb is the UFO strike, not an item
    }
}

}  // namespace

Ptr<Prop> Prop::createWithSpriteFrameName(const std::string& frameName, int kind, Vec2 start, Vec2 target) {
    Ptr<Prop> p = makeOfKind(kind);
    if (!p) return nullptr;
    // A missing picture (logged by the cache) leaves an empty item that still acts.
    if (Frame* frame = FrameCache::find(frameName)) p->setFrame(Ptr<Frame>(frame));
    // The item has no parent yet, so what begin sets up cannot count on a battlefield being there.
    p->propInit(kind, start, target);
    return p;
}

// Leaves out both picture and propInit, so the item stays idle with its default members.
Ptr<Prop> Prop::create(int kind) { return makeOfKind(kind); }

// The resets come before begin because begin may overwrite them: GasCloud, for one, sets triggered
// to 1 there.
void Prop::propInit(int kind, Vec2 start, Vec2 target) {
    propKind = kind;
    triggered = 0;
    removed = false;
    createdAt = 0;
    affected.clear();
    setScale(0.75f);
    begin(start, target);
}

Battlefield* Prop::battle() const { return Battlefield::holding(parent()); }

// The clamp keeps the row inside the tables: a result below 0 reads row 0, one above 9 reads row
// 9.
int Prop::item() const { return std::clamp(itemOfKind(propKind), 0, 9); }

int Prop::upgradeLevel() const {
    return std::clamp(static_cast<int>(m_saveData.propStates[item()].level), 1, SaveRecord::kMaxLevel);
}

// The growth tables start at level 1, so level 1 reads entry 0; upgradeLevel never returns less
// than 1, which keeps the index from going negative.
float Prop::damageFactor() const { return defenseGrowthData[upgradeLevel() - 1]; }
float Prop::durationFactor() const { return defenseDurationUpdate[upgradeLevel() - 1]; }
float Prop::power() const { return static_cast<float>(propRow(item())[kItemPower]) * damageFactor(); }

// The position holds only for the list as it is now, since items that leave can shift the others.
// It is -1 when the item is not on a battlefield or not in its list.
int Prop::indexInList() const {
    Battlefield* game = battle();
    if (!game) return -1;
    const std::vector<Ptr<Prop>> list = game->itemSnapshot();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Prop::throwOnArc(Vec2 start, Vec2 target, bool spin, float endScale) {
    setPosition(start);
    const float dx = std::fabs(target.x - start.x);
    const float theta = std::atan2(std::fabs(target.y - start.y), dx);  // π/2 straight up: no flight
    // About 550 units a second, measured sideways only: 300 across takes about 0.55 s, however far
    // up or down the target is.
    const float duration = dx * 0.0018181818f;
    // The steeper the throw, the flatter the arc. From (200, 100) to (500, 100) theta is 0, so c2
    // is (0.5 × 700 / 2 + 200, 150 + 100) = (375, 250). At 45 degrees the added height is halved,
    // and straight up it is about 0.
    const Vec2 c2((0.5f - theta / kArcPi) * (start.x + target.x) / 2 + start.x,
                  dx / 600 * 300 * (1 - 2 * theta / kArcPi) + std::max(start.y, target.y));
    ActionPtr flight = BezierTo(duration, start, c2, target);
    // One full turn for each 200 units across, spread over the flight: 300 across turns it by 540
    // degrees.
    if (spin) flight = Together({flight, RotateBy(duration, dx * 360 / 200)});
    run(Sequence({flight, Call([this](Node*) { explode(); })}));
    // Runs beside the flight rather than in its sequence, so the change of size takes 0.2 s and
    // does not delay the landing.
    run(ScaleTo(0.2f, endScale));
}

void Prop::dropFromTop(Vec2 target) {
    Sound::playEffect(23);
    setPosition(target.x, 700);
    // Falls 1000 units a second: a target at y 100 is reached after 0.6 s, and then explode is
    // called.
    run(Sequence({MoveTo(std::fabs(700 - target.y) * 0.001f, target), Call([this](Node*) { explode(); })}));
}

void Prop::hitCreaturesIn(const Rect& area, float amount, int fire) {
    Battlefield* game = battle();
    if (!game) return;
    // Goes through a snapshot, so a creature that leaves the field when hit does not disturb the
    // loop.
    for (const Ptr<Monster>& m : game->monsterSnapshot())
        if (m->alive() && m->boundingBox().intersects(area)) m->attacked(amount, fire, -1);
}

void Prop::eaten() {
    stopAllActions();
    removeProp();
}

// The flag is set first, so a second call, such as from another explosion of the same mine,
// returns at once. Actions and timers are stopped because their callbacks hold a plain pointer to
// the item. The battle is told before removeFromParent, since battle() finds it through the
// parent.
void Prop::removeProp() {
    if (removed) return;
    removed = true;
    Ptr<Prop> keep(this);  // the list may hold the last reference
    stopAllActions();
    unscheduleAll();
    if (Battlefield* game = battle()) game->removeProp(this);
    affected.clear();
    removeFromParent();
}

void Prop::onExit() {
    // The list holds references to creatures; they are let go here too, for an item that leaves
    // the scene without passing through removeProp.
    affected.clear();
    Sprite::onExit();
}

void Prop::removeSelf(Node* node) {
    // The node may sit outside the item, as the grenade's blast does on the field, and so would
    // not leave along with it.
    if (node) node->removeFromParent();
    removeProp();
}

// Follows the order of the battle's list and returns null when there is no battle or no such item.
Ptr<Prop> Prop::firstOfKind(Battlefield* game, int kind) {
    if (game)
        for (const auto& item : game->itemSnapshot())
            if (item->propKind == kind) return item;
    return nullptr;
}

float Prop::iceLeft() const {
    const float duration = static_cast<float>(propRow(item())[kItemDuration]) * durationFactor();
    // createdAt has to hold a time from getTimeNow by now, not the 0 set by propInit. The age is a
    // whole number, so with a duration of 7.5 and an age of 3 the result is 4.5; past the end it
    // stays at 0.
    const int age = GameData::packedElapsed(GameData::getTimeNow(), createdAt);
    return std::max(0.0f, duration - static_cast<float>(age));
}
