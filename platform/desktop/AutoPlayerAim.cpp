// The bot's trigger finger: what it shoots at and where it holds the finger. It ranks the
// live creatures by the threat they are to the house (walkers striking it, flyers on an
// attack pass, then the nearest), leads each one by the way it has been moving over the
// bullet's flight, and with the shotgun puts the blast where it catches the most threat at
// once. A dying creature shields everything behind it from a shotgun blast, so the bot only
// counts creatures in front of the first dying one.
#include <algorithm>
#include <cmath>

#include "App.h"
#include "AutoPlayer.h"
#include "Game.h"
#include "GunIds.h"
#include "Monster.h"
#include "MonsterData.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float kFieldLeft = 285;   // touches at x ≤ 280 do not fire
constexpr float kFieldTop = 495;    // touches at y ≥ 500 land on the head-up display
constexpr float kMostSpeed = 600;   // a faster measured move is a jump, not a walk

struct Target {
    Vec2 at;           // where the bullet should end, led
    Vec2 half;         // half the creature's size
    float threat = 0;
    bool reachable = true;  // not behind a dying creature (shotgun)
};

bool isFlyer(int species) { return species >= kMosquito && species <= kMosquitoBoss; }

// How much the creature endangers the house now.
float threatOf(const Monster& m) {
    float threat = 1 + std::max(0.0f, 960 - m.x()) / 200;
    if (m.species == kFly) return threat * 0.3f;  // it only steals items
    if (isFlyer(m.species)) {
        if (m.state == Attacking) threat += 4;  // a pass ends with a spit at the house
        if (m.x() <= 600) threat += 2;          // close enough to make passes
    } else if (m.state == Attacking && m.x() < 480) {
        threat += 10;  // striking the house or a road block
    }
    return threat;
}

// Launch point and speed of a gun's bullet.
void flightOf(int gun, Vec2& from, float& speed) {
    switch (gun) {
        case kSubMgunId: from = {225, 163}, speed = 1500; break;
        case kRifleId: from = {240, 173}, speed = 1200; break;
        case kFiregunId: from = {280, 165}, speed = 600; break;
        case kBowArrowId: from = {270, 168}, speed = 1300; break;
        case kMachinegunId: from = {290, 145}, speed = 2200; break;
        default: from = {280, 160}, speed = 2000; break;
    }
}

// The shotgun blast at p meets the creature's box.
bool inBlast(Vec2 p, const Target& t) {
    return t.at.x + t.half.x > p.x - 45 && t.at.x - t.half.x < p.x + 55 && t.at.y + t.half.y > p.y - 55 &&
           t.at.y - t.half.y < p.y + 45;
}

}  // namespace

void AutoPlayer::trackCreatures(Game* game) {
    const double now = App::get().gameTime();
    const float dt = static_cast<float>(now - trackedAt_);
    trackedAt_ = now;
    std::vector<Tracked> next;
    for (const Ptr<Monster>& m : game->creatures()) {
        Tracked t{m.get(), m->arrival(), {m->x(), m->y()}, {0, 0}};
        for (const Tracked& old : tracks_) {
            if (old.creature != m.get() || old.arrival != t.arrival || dt <= 0 || dt > 0.1f) continue;
            const Vec2 v = (t.at - old.at) * (1 / dt);
            if (std::hypot(v.x, v.y) < kMostSpeed) t.velocity = old.velocity * 0.6f + v * 0.4f;
        }
        next.push_back(t);
    }
    tracks_ = std::move(next);
}

Vec2 AutoPlayer::velocityOf(const Monster* m) const {
    for (const Tracked& t : tracks_)
        if (t.creature == m) return t.velocity;
    return {0, 0};
}

void AutoPlayer::aim(Game* game) {
    trackCreatures(game);
    if (liftDue_ || !game->touchesEnabled()) return;
    if (fingerDown_ && !game->fingerOnField()) {
        // The battle let go of the finger (an overlay came and went): lift and press again.
        lift();
        return;
    }
    const int gun = game->weaponInHand();
    const bool shotgun = gun == kShotgunId;
    Vec2 from;
    float speed;
    flightOf(gun, from, speed);

    std::vector<Target> targets;
    bool shielded = false;
    for (const Ptr<Monster>& m : game->creatures()) {
        if (!m->alive()) {
            shielded = true;  // the blast's walk down the list stops here
            continue;
        }
        if (!m->isRunning() || m->species == kBarrel) continue;
        Target t;
        t.half = {m->width() / 2, m->height() / 2};
        const Vec2 now{m->x(), m->y() + t.half.y};
        const float flight = std::hypot(now.x - from.x, now.y - from.y) / speed;
        t.at = now + velocityOf(m.get()) * flight;
        // Flyers hover high: aim at the part of one that dips into the field.
        t.at.y = std::min(t.at.y, std::max(t.at.y - t.half.y + 5, kFieldTop - 10));
        if (t.at.x <= kFieldLeft || t.at.y >= kFieldTop || t.at.x >= 950 || t.at.y <= 5) continue;
        t.threat = threatOf(*m);
        t.reachable = !(shotgun && shielded);
        targets.push_back(t);
    }

    bool found = false;
    Vec2 aimAt;
    float best = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].reachable) continue;
        if (!shotgun) {
            if (targets[i].threat > best) best = targets[i].threat, aimAt = targets[i].at, found = true;
            continue;
        }
        // The blast centred on a creature, or between it and a neighbour, catches a crowd.
        for (size_t j = i; j < targets.size(); ++j) {
            if (!targets[j].reachable) continue;
            Vec2 p = (targets[i].at + targets[j].at) * 0.5f;
            if (std::abs(targets[i].at.x - targets[j].at.x) > 100 || std::abs(targets[i].at.y - targets[j].at.y) > 100)
                continue;
            p.x = std::max(p.x, kFieldLeft + 5);
            p.y = std::min(p.y, kFieldTop - 5);
            float score = 0;
            for (const Target& t : targets)
                if (t.reachable && inBlast(p, t)) score += t.threat;
            if (score > best) best = score, aimAt = p, found = true;
        }
    }
    if (!found) {
        lift();
        return;
    }
    if (!fingerDown_)
        press(aimAt);
    else if (std::hypot(aimAt.x - finger_.x, aimAt.y - finger_.y) > 2)
        moveTo(aimAt);
}

}  // namespace desktop
