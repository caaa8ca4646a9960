#include "House.h"

#include <algorithm>

#include "Actions.h"
#include "Battlefield.h"
#include "Frame.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"

using namespace engine;

namespace {


}  // namespace

Ptr<House> House::createWithSpriteFrameName(const std::string& frameName) {
    Frame* frame = FrameCache::find(frameName);  // a miss is logged with the name
    if (!frame) return nullptr;
    Ptr<House> house = make<House>();
    house->setFrame(Ptr<Frame>(frame));
    return house;
}

Ptr<House> House::createEmpty() { return make<House>(); }

void House::houseInit(int kind, Node* owner) {
    houseKind = kind;
    damageLook = -1;
    if (kind == kRoadBlockKind) {
        // Integer arithmetic: 360000 × level / 100 = 3600 per upgrade level.
        const int level = m_saveData.propStates[6].level;
        maxHealth = static_cast<float>(props[6][kBlockHealth] * level / 100);
        damageLook = 0;
    } else if (kind == kMainHouse) {
        const Battlefield* game = dynamic_cast<const Battlefield*>(owner);
        const int level = game ? std::clamp(game->level(), 1, 42) : 1;
        maxHealth = 20 * monsterGrowthData[level];
    } else {
        maxHealth = 20 * monsterGrowthData[1];
    }
    health = maxHealth;
}

Battlefield* House::battle() const { return Battlefield::holding(parent()); }

void House::attacked(float amount) {
    if (houseKind > 0) attackedAsRoadBlock(amount);
    else attackedAsMainHouse(amount);
}

void House::attackedAsRoadBlock(float amount) {
    health -= amount / 100;
    if (health <= 0) {
        removeHouse();
        return;
    }
    // The looks only get worse; a hit that skips a band goes straight to the matching look.
    if (health < maxHealth / 3) {
        if (damageLook <= 1) {
            damageLook = 2;
            changState();
        }
    } else if (health < (maxHealth + maxHealth) / 3) {
        if (damageLook <= 0) {
            damageLook = 1;
            changState();
        }
    }
}

void House::attackedAsMainHouse(float amount) {
    Battlefield* game = battle();
    // A granted revive about to be applied, or the UFO strike overhead, shields the house.
    if (sceneMessage == kReviveMessage || (game && game->ufoRunning())) return;
    Sound::playEffect(18);
    health -= amount / 4000;
    Node* bar = game ? game->healthBar() : nullptr;
    if (health > 0) {
        if (bar) {
            bar->setScaleX(health * kFullBar / maxHealth);
            bar->setColor({255, 0, 0});
            Ptr<House> self(this);
            bar->run(Sequence({Wait(0.15f), Call([self](Node* n) { self->recover(n); })}));
        }
        return;
    }
    if (bar) bar->setScaleX(0);
    if (game) game->gameOver();
}

void House::changState() {
    setFrameName(numberedName("roadBlock", damageLook));
}

void House::recover(Node* node) { node->setColor({255, 255, 255}); }

void House::removeHouse() {
    Ptr<House> keep(this);  // the list and the tree may hold the last references
    if (Battlefield* game = battle()) game->removeHouse(this);
    removeFromParent();
}
