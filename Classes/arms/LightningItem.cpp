/*
 * Drops to its target and from then on keeps a bolt running to each creature in reach. The lists
 * affected and bolts run in parallel: entry i of one belongs to entry i of the other, so they have
 * to grow and shrink together. After landing, update first drops creatures that left the field and
 * then adds new ones, while each bolt's own animation end calls eShock to aim and play it again. A
 * timed sequence started on landing clears both lists and removes the item.
 */
#include "LightningItem.h"

#include <algorithm>
#include <cmath>

#include "Actions.h"
#include "Battlefield.h"
#include "GameData.h"
#include "MonsterData.h"
#include "Monster.h"
#include "PropData.h"
#include "Sound.h"

using namespace engine;

namespace {
// The creatures lightning never reaches: they have no shock.
bool immune(int species) { return species == kTortoise || species == kCan || species == kBoss || species == kMosquitoBoss; }
}  // namespace

void LightningItem::begin(Vec2, Vec2 target) {
    boltAnim = FrameList::numbered("Lightning", {0, 1, 2}, 0.1f);
    dropFromTop(target);
}

void LightningItem::explode() {
    triggered = 1;
    shocking = true;
    createdAt = GameData::getTimeNow();
    const float seconds = static_cast<float>(propRow(item())[kItemDuration]) * durationFactor();
    // The last second of the duration is the fade, so a duration of 8 waits 7 and fades for 1; a
    // duration under 1 would make the wait negative.
    run(Sequence({Wait(seconds - 1), FadeOut(1), Call([this](Node*) { removeSelfBattary(); })}));
}

// A bolt from the item's centre to the creature's middle; 266 long at scale 1.
void LightningItem::aim(Sprite* bolt, const Monster* at) const {
    const Vec2 target(at->x(), at->y() + at->height() / 2);
    const float dx = target.x - x(), dy = target.y - y();
    // For a creature middle 300 to the right and 400 up, the length is 500 and the scale 500 /
    // 266, about 1.88; with the item at scale 0.75 the bolt needs about 2.51. Its rotation is then
    // about -53 degrees.
    const float length = std::hypot(dx, dy);
    // The bolt is drawn inside the item, so the item's own scale is taken back out.
    bolt->setScaleX(length / 266 / (scaleX() > 0 ? scaleX() : 1));
    bolt->setScaleY(1 / (scaleY() > 0 ? scaleY() : 1));
    bolt->setRotation(-std::atan2(dy, dx) * 180 / 3.14159265f);
}

void LightningItem::update() {
    if (!shocking) return;
    dropGone();
    reachNew();
}

void LightningItem::dropGone() {
    Battlefield* game = battle();
    if (!game) return;
    const std::vector<Ptr<Monster>> listed = game->monsterSnapshot();
    // Running from the back keeps the indices still to be visited valid after an erase.
    for (size_t i = affected.size(); i-- > 0;) {
        if (std::find(listed.begin(), listed.end(), affected[i]) != listed.end()) continue;
        affected.erase(affected.begin() + static_cast<long>(i));
        if (i < bolts.size()) {
            bolts[i]->removeFromParent();
            bolts.erase(bolts.begin() + static_cast<long>(i));
        }
    }
}

void LightningItem::reachNew() {
    Battlefield* game = battle();
    if (!game) return;
    const Rect area(x() - 200, y() - 300, 400, 600);
    for (const Ptr<Monster>& m : game->monsterSnapshot()) {
        if (!m->alive() || immune(m->species)) continue;
        if (std::find(affected.begin(), affected.end(), m) != affected.end()) continue;
        if (!m->boundingBox().intersects(area)) continue;
        // Recorded whether or not a shock follows, so the creature gets one bolt and is not
        // reached again at the next update.
        affected.push_back(m);
        Ptr<Sprite> bolt = Sprite::create();
        // Anchored at its left end, the bolt stretches and turns about the item's centre.
        bolt->setAnchor({0, 0.5f});
        bolt->setPosition(width() / 2, height() / 2);
        aim(bolt.get(), m.get());
        Node* self = bolt.get();
        bolt->run(Sequence({PlayFrames(boltAnim), Call([this, self](Node*) { eShock(self); })}));
        addChild(bolt);
        bolts.push_back(bolt);
        // Skipped only after the bolt is stored, which keeps the two lists in step for barrels
        // too.
        if (m->species == kBarrel) continue;
        m->eShock(indexInList());
        Sound::playEffect(25);
    }
}

void LightningItem::eShock(Node* bolt) {
    const auto at = std::find_if(bolts.begin(), bolts.end(), [bolt](const Ptr<Sprite>& b) { return b.get() == bolt; });
    if (at == bolts.end()) return;
    const size_t i = static_cast<size_t>(at - bolts.begin());
    if (i < affected.size()) {
        // Aiming again before each replay lets the bolt follow a walking creature, in steps of one
        // animation.
        aim(at->get(), affected[i].get());
        (*at)->run(Sequence({PlayFrames(boltAnim), Call([this, bolt](Node*) { eShock(bolt); })}));
        return;
    }
    // Holds the bolt while its list entry goes, so that it can still be taken off its parent.
    Ptr<Sprite> keep = *at;
    bolts.erase(at);
    keep->removeFromParent();
}

void LightningItem::removeSelfBattary() {
    Ptr<Prop> keep(this);
    affected.clear();
    for (const Ptr<Sprite>& b : bolts) b->removeFromParent();
    bolts.clear();
    removeProp();
}
