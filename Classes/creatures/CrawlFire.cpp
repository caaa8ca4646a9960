// Fire on a walker: lit by a flaming shot, by the acid rain item or by the big bomb's burning
// ground. One fire sprite burns behind the creature for 20 ticks; a new fire restarts them.
#include <algorithm>

#include "Actions.h"
#include "Battlefield.h"
#include "Crawl.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Prop.h"
#include "PropData.h"

using namespace engine;

namespace {
constexpr int kFireTicks = 20;
}  // namespace

void Crawl::startFire(const Ptr<FrameList>& flames, void (Crawl::*endFn)()) {
    auto* fire = dynamic_cast<Sprite*>(child(kFireTag));
    if (!fire) {
        // Behind the creature, rising from its middle, as tall as the creature.
        Ptr<Sprite> sprite = Sprite::createWithFrameName("bigFire0.png");
        sprite->setAnchor({0.5f, 0});
        sprite->setPosition(width() / 2, height() / 2);
        if (sprite->height() > 0) sprite->setScale(height() / sprite->height());
        addChild(sprite, -1, kFireTag);
        fire = sprite.get();
    }
    burning = true;
    fire->stopAllActions();
    // Each tick plays the flames, then deals its share of damage, then crackles.
    auto call = [this](void (Crawl::*fn)()) { return [this, fn](Node*) { (this->*fn)(); }; };
    fire->run(TickingFrames(flames, kFireTicks, {call(&Crawl::fireLast), call(&Crawl::fireVoice)}, call(endFn)));
}

void Crawl::removeFire() {
    removeChildByTag(kFireTag);
    burning = false;
}

void Crawl::fireLast() {
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    // Twenty ticks deal once more the damage of the hit that lit the fire.
    if (!sufferEffect(lastDamage / kFireTicks)) setRed();
}

void Crawl::fireCallBack() { removeFire(); }

void Crawl::burnCallBack() {
    // The item lets go of this creature, if the item is still on the field.
    if (burningItem && itemListed(burningItem.get())) {
        auto& list = burningItem->affected;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    burningItem.reset();
    removeFire();
}

void Crawl::burnBBCallBack() { removeFire(); }

void Crawl::catchFire() {
    if (state == Frozen) {
        thaw();
        walk();
    }
    startFire(fireFrames, &Crawl::fireCallBack);
}

void Crawl::burn(int itemIndex, int itemKind) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100 || species == kCan) return;
    float damage;
    if (itemKind == kAcidRainKind) damage = effectDamage(props[5][kItemPower], itemLevel(5));
    else if (itemKind == kBigBombKind) damage = effectDamage(props[8][kItemPower], itemLevel(8));
    else return;
    Ptr<Crawl> keep(this);
    lastDamage = damage;
    if (sufferEffect(damage)) return;
    if (state == Frozen) {
        thaw();
        walk();
    }
    Battlefield* game = battle();
    burningItem = game ? game->itemAt(itemIndex) : nullptr;
    startFire(fireFrames, &Crawl::burnCallBack);
    setRed();
}

void Crawl::burnBB() {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100 || burning) return;
    Ptr<Crawl> keep(this);
    const float damage = effectDamage(props[8][kItemPower], itemLevel(8));
    lastDamage = damage;
    if (sufferEffect(damage)) return;
    if (state == Frozen) {
        thaw();
        walk();
    }
    // The ground fire burns in small flames: 0.4 s a tick, 8 s in all.
    auto flames = FrameList::fromNames({"smallFire0.png", "smallFire1.png", "smallFire2.png", "smallFire3.png"}, 0.1f);
    startFire(flames, &Crawl::burnBBCallBack);
    setRed();
}
