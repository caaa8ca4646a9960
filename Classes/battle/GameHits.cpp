// Impact effects of the bullets and the house shake.
#include <cstdlib>

#include "Actions.h"
#include "BattleTags.h"
#include "Game.h"
#include "OilBarrel.h"
#include "Sprite.h"

using namespace engine;

namespace {

int jitter(int range, int shift) { return static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * range - shift); }

// One picture at `at` that plays `frames` once on the battle and is gone.
void burst(Game* battle, const char* frame, Vec2 at, const Ptr<FrameList>& frames, float scale) {
    Ptr<Sprite> s = Sprite::createWithFrameName(frame);
    s->setPosition(at);
    if (scale != 1) s->setScale(scale);
    battle->addChild(s, 90);
    s->run(Sequence({PlayFrames(frames), RemoveSelf()}));
}

}  // namespace

void Game::explode(int kind, Vec2 point, int variant) {
    switch (kind) {
        case 1: {
            const int j = jitter(6, 3);
            burst(this, "explode0.png", {point.x + j, point.y + j}, explodeAnim, 1);
            break;
        }
        case 5: {
            // The five puffs of a shell share one jitter.
            const int j = jitter(10, 5);
            static const Vec2 puffs[5] = {{19, 27}, {49, 0}, {-22, 5}, {-13, -32}, {38, -42}};
            for (Vec2 o : puffs) burst(this, "explode0.png", {point.x + o.x + j, point.y + o.y + j}, explodeAnim, 1);
            break;
        }
        case 321: {
            const int j = jitter(6, 3);
            const Ptr<FrameList> splat = FrameList::fromNames({"MosquitoSplat1.png", "MosquitoSplat2.png", "MosquitoSplat3.png"}, 0.08f);
            burst(this, "MosquitoSplat1.png", {point.x + j, point.y + j}, splat, variant == 13 ? 2.0f : 1.0f);
            break;
        }
        case -1: shockTheHome(); break;
        default: break;
    }
}

void Game::shockTheHome() {
    Node* house = child(kHouseTag);
    if (!house) return;
    house->run(Sequence({MoveBy(0.09f, {-15, 0}), MoveBy(0.06f, {10, 0}), MoveBy(0.06f, {-10, 0}),
                         MoveBy(0.09f, {15, 0})}));
}

// Every live barrel the rectangle meets bursts; the walk is over a copy, because a burst
// barrel leaves the list at once.
void Game::hitBarrels(const Rect& area) {
    const std::vector<Ptr<OilBarrel>> copy = barrels;
    for (const Ptr<OilBarrel>& b : copy)
        if (b->alive() && b->boundingBox().intersects(area)) b->explode();
}
