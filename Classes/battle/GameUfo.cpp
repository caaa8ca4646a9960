// The UFO strike: a saucer crosses the field from the left, dropping a bomb every 0.3 s. Each
// bomb kills what it lands on (the New Year beast ends its battle instead) and leaves burning
// ground that sets the creatures on the field alight. The big bomb and a revive call it; the
// house is safe from the first saucer's coming until the last one has left.
#include <algorithm>
#include <cstdlib>

#include "Actions.h"
#include "BattleTags.h"
#include "DefenseData.h"
#include "Game.h"
#include "GunIds.h"
#include "MonsterData.h"
#include "Monster.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "Sound.h"
#include "Sprite.h"

using namespace engine;

namespace {

int bigBombLevel() { return std::clamp(static_cast<int>(m_saveData.propStates[8].level), 1, SaveRecord::kMaxLevel); }

}  // namespace

void Game::UFOCome() {
    Ptr<Sprite> saucer = Sprite::createWithFile("UFO.png");
    saucer->setAnchor({0.48f, 1});
    saucer->setScale(0.5f);
    saucer->setPosition(-10, 500);
    addChild(saucer, 200, kSaucerTag);
    ufos.push_back(saucer);

    std::vector<ActionPtr> path{MoveTo(0.5f, {90, 540}), MoveTo(0.5f, {180, 460}), MoveTo(0.5f, {270, 540}),
                                Call([this](Node* n) { dropBB(n); })};
    for (int i = 0; i < 8; ++i) path.push_back(MoveTo(1, {360.0f + 90.0f * static_cast<float>(i), i % 2 ? 540.0f : 460.0f}));
    path.push_back(Call([this](Node* n) { StopUFO(n); }));
    path.push_back(RemoveSelf());
    saucer->run(Sequence(path));
    saucer->run(Forever(Sequence({RotateBy(0.2f, 8), RotateBy(0.4f, -16), RotateBy(0.2f, 8)})));
}

void Game::StopUFO(Node* saucer) {
    std::erase_if(ufos, [saucer](const Ptr<Node>& s) { return s.get() == saucer; });
    if (ufos.empty()) ufoRunning_ = false;
}

void Game::dropBB(Node* saucer) {
    saucer->run(Forever(Sequence({Wait(0.3f), Call([this](Node* n) { dropBBC(n); })})));
}

void Game::dropBBC(Node* saucer) {
    Sound::playEffect(28);
    Ptr<Sprite> bomb = Sprite::createWithFrameName("Abomb.png");
    bomb->setAnchor({0.5f, 0});
    bomb->setScale(0.6f);
    bomb->setPosition(saucer->x(), saucer->y() - bomb->height() + 10);
    bomb->run(Sequence({MoveBy(1, {0, -305}), Call([this](Node* n) { bbExpode(n); })}));
    addChild(bomb, 10 + static_cast<int>(lrand48() % 70));
}

void Game::bbExpode(Node* bomb) {
    Sound::playEffect(29);
    auto* picture = dynamic_cast<Sprite*>(bomb);
    bomb->setScale(1);
    if (picture) picture->setFrameName("empty.png");
    bomb->stopAllActions();
    bomb->setY(bomb->y() - 30);
    bomb->run(Sequence({PlayFrames(bombAnim), Call([this](Node* n) { bbFire(n); })}));

    const float bx = bomb->x();
    const std::vector<Ptr<Monster>> listed = monsterSnapshot();
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
        Monster* m = it->get();
        if (m->x() <= bx - 50 || m->x() >= bx + 50 || m->state >= 100) continue;
        if (m->species == kNian) {
            scheduleOnce("nianKill", [this](float dt) { nianKill(dt); }, 0.05f);
            break;
        }
        m->state = Dead;
        m->dead();
        // Out of the list by identity: a boss has already left it as it died.
        removeMonster(m);
    }
}

void Game::bbFire(Node* fire) {
    fire->setScaleX(0.5f);
    fire->stopAllActions();
    fire->setY(fire->y() + 30);
    const unsigned times = static_cast<unsigned>(static_cast<float>(props[8][kItemDuration] * bigBombLevel()) / 0.6f) + 1;
    fire->run(Sequence({Repeat(PlayFrames(fireBigAnim), times), RemoveSelf()}));
    fire->run(Forever(Sequence({Wait(1.2f), Call([this](Node* n) { bbFireC(n); })})));
}

void Game::bbFireC(Node* fire) {
    if (fire->x() > 900) return;
    const float canHit = static_cast<float>(props[8][kBlockHealth]) * defenseGrowthData[bigBombLevel() - 1] * 0.1f;
    for (const Ptr<Monster>& m : monsterSnapshot()) {
        if (m->x() >= 930 || m->state > 99) break;
        m->burnBB();
        // The ground fire scores on a can as a shotgun hit.
        if (m->species == kCan) m->attacked(canHit, 0, kShotgunId);
    }
}
