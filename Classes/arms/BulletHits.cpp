// What each bullet kind hits: creatures in flight (fireballs, arrows), creatures at the end of
// the flight (the other guns), oil barrels, and the house for creatures' shots.
//
// Every walk goes over a snapshot of the creature list: a hit can kill a boss or the New Year
// beast, which leaves the list at once, and the walk must neither skip the next creature nor
// touch a freed one.
#include <algorithm>
#include <cmath>

#include "Assert.h"
#include "Battlefield.h"
#include "Bullet.h"
#include "GunIds.h"
#include "House.h"
#include "Monster.h"
#include "MonsterData.h"
#include "WeaponData.h"

using namespace engine;
using engine::kAssertsActive;

namespace {

// Creatures stand on their bottom centre; the end-of-flight tests of the shotgun, the
// submachine gun and the rifle use this rectangle rather than the bounding box.
Rect standingRect(const Monster& m) {
    const Vec2 p = m.position();
    const Size s = m.size();
    return Rect(p.x - s.width / 2, p.y, s.width, s.height);
}

Rect barrelArea(Vec2 p) { return Rect(p.x - 50, p.y - 65, 125, 115); }

// The creatures a shot in flight may meet in the x range left..right. In checked builds every
// living creature whose box meets it must be among them: the stretch must never miss one.
std::vector<Ptr<Monster>> reaching(const Battlefield& field, float left, float right) {
    std::vector<Ptr<Monster>> near = field.monstersReaching(left, right);
    if constexpr (kAssertsActive)
        for (const Ptr<Monster>& m : field.monsterSnapshot()) {
            const Rect bb = m->boundingBox();
            if (m->alive() && bb.maxX() >= left && bb.minX() <= right)
                MG_ASSERT(std::find(near.begin(), near.end(), m) != near.end());
        }
    return near;
}

}  // namespace

bool Bullet::alreadyHit(const Monster* m) const {
    return std::any_of(hitList.begin(), hitList.end(), [m](const Ptr<Monster>& h) { return h.get() == m; });
}

void Bullet::burstBarrels(const Rect& area) { scene->hitBarrels(area); }

// The five fireballs sweep one box; each creature burns once per shot.
void Bullet::burnAlong() {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (auto& s : sprites) {
        const int x = static_cast<int>(s->position().x);
        const int y = static_cast<int>(s->position().y);
        if (first) {
            minX = maxX = x;
            minY = maxY = y;
            first = false;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const Rect box(static_cast<float>(minX - 30), static_cast<float>(minY - 30), static_cast<float>(maxX - minX + 60),
                   static_cast<float>(maxY - minY + 60));
    Ptr<Bullet> keep(this);
    // The dead need not be remembered: they burn no more.
    hitList.erase(std::remove_if(hitList.begin(), hitList.end(), [](const Ptr<Monster>& m) { return !m->alive(); }),
                  hitList.end());
    for (const Ptr<Monster>& m : reaching(*scene, box.minX(), box.maxX())) {
        if (!m->alive()) continue;
        const Rect bb = m->boundingBox();
        if (bb.maxX() < box.minX() || bb.minX() > box.maxX()) continue;
        if (!box.intersects(bb)) continue;
        // Asked last: the list of those already burnt grows to most of the crowd.
        if (alreadyHit(m.get())) continue;
        hitList.push_back(m);
        m->attacked(200, 1, kFiregunId);
    }
}

// The arrow passes through everything on its line, hitting each creature once.
void Bullet::pierce() {
    if (sprites.empty()) return;
    const Ptr<Sprite> arrow = sprites.front();
    const int left = static_cast<int>(arrow->position().x - 41);
    const int right = left + 82;
    Ptr<Bullet> keep(this);
    for (const Ptr<Monster>& m : reaching(*scene, static_cast<float>(left), static_cast<float>(right))) {
        if (!m->alive()) continue;
        const Rect bb = m->boundingBox();
        if (bb.maxX() < left || bb.minX() > right) continue;
        if (!arrow->boundingBox().intersects(bb) || alreadyHit(m.get())) continue;
        hitList.push_back(m);
        m->attacked(900, 0, kBowArrowId);
    }
}

// The creature list is sorted by x, nearest the house first: a dying creature in the blast
// path shields the ones behind it.
void Bullet::blastShotgun(Vec2 p) {
    burstBarrels(barrelArea(p));
    const Rect blast(p.x - 45, p.y - 55, 100, 100);
    for (const Ptr<Monster>& m : scene->monsterSnapshot()) {
        if (!m->alive()) break;
        if (standingRect(*m).intersects(blast)) m->attacked(100, 0, kShotgunId);
    }
}

void Bullet::hitAround(Vec2 p) {
    burstBarrels(barrelArea(p));
    const Rect area(p.x - 25, p.y - 25, 50, 50);
    for (const Ptr<Monster>& m : scene->monsterSnapshot()) {
        if (m->alive() && standingRect(*m).intersects(area)) m->attacked(100, 0, kind);
    }
}

// Three rounds land together; a creature met by several of them is hit once.
void Bullet::sweepMachinegun(const std::vector<Ptr<Sprite>>& pictures) {
    if (pictures.empty()) return;
    std::vector<Rect> areas;
    int minX = static_cast<int>(pictures.front()->position().x);
    int maxX = minX;
    for (auto& s : pictures) {
        const Vec2 p = s->position();
        areas.emplace_back(p.x - 40, p.y - 55, 85, 110);
        minX = std::min(minX, static_cast<int>(p.x));
        maxX = std::max(maxX, static_cast<int>(p.x));
    }
    // A barrel that bursts is no longer alive, so the later rectangles pass over it.
    for (const Rect& a : areas) burstBarrels(a);
    const float left = static_cast<float>(minX - 40);
    const float right = static_cast<float>(maxX + 40);
    for (const Ptr<Monster>& m : scene->monsterSnapshot()) {
        if (!m->alive()) continue;
        const Rect bb = m->boundingBox();
        if (bb.maxX() < left || bb.minX() > right) continue;
        const bool met = std::any_of(areas.begin(), areas.end(), [&bb](const Rect& a) { return a.intersects(bb); });
        if (met) m->attacked(10, 0, kMachinegunId);
    }
}

// A creature's shot: the house in front takes the species' raw attack power.
void Bullet::strikeHouse(Vec2 p, int effect) {
    const std::vector<Ptr<House>> houses = scene->houseSnapshot();
    if (!houses.empty() && shooterKind >= 0 && shooterKind < 17)
        houses.front()->attacked(static_cast<float>(monsterRow(shooterKind)[kAttackPower]));
    scene->explode(effect, p, effect == 321 ? shooterKind : -1);
}
