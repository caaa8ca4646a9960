// Dying, leaving the battle, and the barrel's burst.
#include "Actions.h"
#include "Battlefield.h"
#include "Crawl.h"
#include "House.h"
#include "MonsterData.h"
#include "Sound.h"

using namespace engine;

void Crawl::dead() {
    if (species == kBarrel) {
        // A barrel has no death of its own: whatever kills it sets it off.
        explode_barrel();
        return;
    }
    // Callers mark the creature Dead before asking it to die; a second request does nothing.
    if (dying) return;
    dying = true;
    Ptr<Crawl> keep(this);
    Battlefield* game = battle();
    Sound::playEffect(50);
    removeFire();
    if (species != kNian)
        if (Node* ripple = child(kRippleTag)) ripple->setVisible(false);
    state = Dead;
    // Nothing pending (ice, gas, thorns) may act on a dying creature.
    for (const char* key : {"freeze", "snowflake", "gas", "hurtSelf"}) unschedule(key);

    if (species == kNian) {
        stopAllActions();
        if (game) {
            game->nianDead(position());
            game->removeMonster(this);
        }
        removeFromParent();
        return;
    }

    stopAllActions();
    health = 0;
    showBlood();
    const Vec2 drop{x(), y() + height() / 2};
    if (game) game->cCoinDropDown(drop, z());

    auto fade = Together({ScaleTo(0.7f, 0.8f), FadeOut(0.7f)});
    if (species == kOtterBoss || species == kBoss) {
        if (game) game->removeMonster(this);
        run(Sequence({fade, Wait(3.5f), Call([this](Node*) { state = BossGone; }), Wait(0.5f),
                      Call([this](Node* n) { deadCallback(n); })}));
        return;
    }
    run(Sequence({deadAnim, Call([this](Node* n) { deadCallback(n); })}));
    run(fade);
    if (game) {
        if (elite) game->dropBag(drop);
        else game->dropCoin(drop);
        if (!giftCode.empty()) game->createGiftBox(giftCode, drop);
    }
}

void Crawl::deadCallback(Node*) {
    Ptr<Crawl> keep(this);
    Battlefield* game = battle();
    if (species == kOtterBoss || species == kBoss) {
        // The faded boss stays on the layer; the battle ends the level.
        if (game) game->bossDead();
        return;
    }
    if (game) game->removeMonster(this);
    removeFromParent();
}

void Crawl::explode_barrel() {
    if (burst) return;  // it bursts once, however many things set it off
    burst = true;
    state = Dead;
    stopAllActions();
    setFrameName("empty.png");
    Ptr<Sprite> blast = Sprite::createWithFrameName("explodeBig0.png");
    blast->setPosition(0, 0);
    blast->setScale(0.7f);
    blast->run(Sequence({PlayFrames(explosionFrames(0.15f)), Call([this](Node*) { removeBarrel(); })}));
    addChild(blast);
    // Only a barrel that came close enough hurts the house.
    Battlefield* game = battle();
    if (game && x() < 270)
        if (House* house = game->mainHouse())
            house->attacked(static_cast<float>(monsterConfig[kBarrel][kAttackPower]) * growth());
}

void Crawl::removeBarrel() {
    Ptr<Crawl> keep(this);
    if (Battlefield* game = battle()) game->removeMonster(this);
    removeFromParent();
}
