#include "OilBarrel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "DefenseData.h"
#include "FloatAwayGroup.h"
#include "Log.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "Sound.h"

using namespace engine;

Ptr<OilBarrel> OilBarrel::createWithSpriteFrameName(const std::string& frameName, int a, int b) {
    Ptr<Frame> frame(FrameCache::find(frameName));
    if (!frame) {
        log("Invalid spriteFrameName: %s; an invisible barrel stands instead", frameName.c_str());
        frame = make<Frame>(nullptr, Rect(0, 0, 60, 70), frameName);
    }
    Ptr<OilBarrel> barrel = make<OilBarrel>();
    barrel->setFrame(frame);
    barrel->mosterInit(a, b);
    return barrel;
}

Ptr<OilBarrel> OilBarrel::create(int level) {
    Ptr<OilBarrel> barrel = createWithSpriteFrameName("Props3.png", -1, -1);
    barrel->itemLevel = std::clamp(level, 1, SaveRecord::kMaxLevel);
    return barrel;
}

bool OilBarrel::mosterInit(int, int) {
    state = Walking;
    return true;
}

float OilBarrel::power() const {
    return static_cast<float>(props[3][kItemPower]) * defenseGrowthData[itemLevel - 1];
}

float OilBarrel::blastSide() const { return 200 * defenseGrowthData[itemLevel - 1]; }

void OilBarrel::explode() {
    if (state >= 100) return;  // it bursts once, however many things set it off
    Ptr<OilBarrel> keep(this);
    Battlefield* game = Battlefield::holding(parent());
    Sound::playEffect(21);
    state = Dead;
    if (!game) return;

    // A ring of flames of radius 100 to 199. The flames outlive the barrel, so they go by
    // themselves: out along the ray, then gone with no fade. A burning field holds dozens, so
    // they fly as one group (at the barrel's depth, gone with its last flame), not as busy
    // nodes of their own.
    Ptr<FloatAwayGroup> flames = FloatAwayGroup::create(0.4f, {0, 0}, 0);
    flames->leaveWhenEmpty();
    game->addToField(flames, z());
    const Vec2 at{std::round(x()), std::round(y())};
    for (int i = 0; i < kFlames; ++i) {
        Ptr<Sprite> flame = Sprite::createWithFrameName("smallFire0.png");
        flame->setScale(1.2f);
        flame->setPosition(at);
        const float angle = static_cast<float>(i) * 3.14159265f / 10;
        const float rx = static_cast<float>(100 + lrand48() % 100) * std::cos(angle);
        const float ry = static_cast<float>(100 + lrand48() % 100) * std::sin(angle);
        flames->add(flame, {rx, ry});
    }

    const float side = blastSide();
    const Rect square(x() - side / 2, y() - side / 2, side, side);
    for (const Ptr<Monster>& m : game->monsterSnapshot())
        if (m->alive() && m->boundingBox().intersects(square)) m->attacked(power(), 1, -1);

    game->removeBarrel(this);
    removeFromParent();
}

void OilBarrel::removeObject(Node* node) { node->removeFromParent(); }
