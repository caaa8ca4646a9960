// What dying creatures leave behind: the coins (10 each, counted when they reach the coin
// counter), the 4 % bonus grenade, the lottery bags of the elites, and the ripples under the
// creatures. Every drop is a node running one fixed sequence whose last callback pays the
// reward, so a drop that never lands (the battle ends first) pays nothing. Gift boxes are in
// GameGifts.cpp.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "Actions.h"
#include "BattleTags.h"
#include "CharMapLabel.h"
#include "Game.h"
#include "GameData.h"
#include "ItemKinds.h"
#include "SaveRecord.h"
#include "Sprite.h"
#include "Saturating.h"

using namespace engine;

namespace {

const Vec2 kCoinCounter{535, 599};
const Vec2 kBagCounter{415, 599};
constexpr int kGrenadeCode = 1;  // prop 0's code in the prop selection

// A reward dropped at p falls to the ground line y = 50, makes two small hops to the right,
// rests, flies off with `flight`, pays with `arrival` and is removed.
ActionPtr fallHopAndFly(Vec2 p, ActionPtr flight, ActionPtr arrival, Game* battle) {
    const float fall = std::max(0.0f, (p.y - 50) / 500);
    return Sequence({MoveTo(fall, {p.x + 7, 50}), MoveBy(0.28f, {7, 70}), MoveBy(0.28f, {7, -70}),
                     MoveBy(0.24f, {7, 50}), MoveBy(0.24f, {7, -50}), Wait(1.1f), std::move(flight),
                     std::move(arrival), Call([battle](Node* n) { battle->removeObject(n); })});
}

void showNumber(Game* battle, int tag, int value) {
    if (auto* label = dynamic_cast<CharMapLabel*>(battle->child(tag))) label->setText(std::to_string(value));
}

}  // namespace

// A walker's coin jumps up, bounces three times on the spot while drifting left, rests and
// flies to the coin counter.
void Game::cCoinDropDown(Vec2 p, int z) {
    Ptr<Sprite> coin = Sprite::create();
    coin->setPosition(p);
    addChild(coin, z);
    if (coinAnim) coin->run(Forever(PlayFrames(coinAnim)));
    coin->run(Sequence({MoveBy(0.3f, {-7, 100}), MoveBy(0.45f, {-7, -150}), MoveBy(0.28f, {-7, 70}),
                        MoveBy(0.28f, {-7, -70}), MoveBy(0.24f, {-7, 50}), MoveBy(0.24f, {-7, -50}), Wait(1.1f),
                        MoveTo(0.5f, kCoinCounter), Call([this](Node*) { coinNum(); }),
                        Call([this](Node* n) { removeObject(n); })}));
}

// A flyer's coin falls to the ground first.
void Game::wCoinDropDown(Vec2 p, int) {
    Ptr<Sprite> coin = Sprite::create();
    coin->setPosition(p);
    addChild(coin, 90);
    if (coinAnim) coin->run(Forever(PlayFrames(coinAnim)));
    coin->run(fallHopAndFly(p, MoveTo(0.5f, kCoinCounter), Call([this](Node*) { coinNum(); }), this));
}

// A coin has arrived: it counts at once, and the counter ticks up to it one by one.
// The ticks run on the counter itself, not on the battle layer, because the battle stops
// its own actions when the last wave is cleared and the counter must still catch up.
void Game::coinNum() {
    battleCoins_ += 10;
    Node* runner = child(kCoinLabelTag);
    if (!runner) runner = this;
    runner->run(Sequence({Repeat(Sequence({Wait(0.1f), Call([this](Node*) { coinNumF(); })}), 10),
                          Call([this](Node*) { coinEndCallBack(); })}));
}

void Game::coinNumF() {
    ++coinLabelValue;
    showNumber(this, kCoinLabelTag, coinLabelValue);
}

// A count-up has ended: the counter shows the count reached.
void Game::coinEndCallBack() { showNumber(this, kCoinLabelTag, coinLabelValue); }

// Now and then (4 %) a plain creature leaves a grenade, which spins off to the prop bar.
void Game::dropCoin(Vec2 p) {
    if (lrand48() % 100 > 3) return;
    Ptr<Sprite> grenade = Sprite::createWithFrameName("Props0.png");
    grenade->setPosition(p);
    grenade->setScale(0.5f);
    addChild(grenade, 90);
    grenade->run(fallHopAndFly(p, Together({MoveTo(0.5f, {980, 599}), RotateBy(0.5f, 1000)}),
                               Call([this](Node*) { addCoin(); }), this));
}

// The bonus grenade lands: one more grenade, and the grenade joins the prop bar when it is
// not on it, taking the slot of the smallest code (an empty slot first, the earliest on ties).
void Game::addCoin() {
    m_saveData.propStates[0].count = saturatingAdd(m_saveData.propStates[0].count, 1);
    const int equip = m_saveData.propEquip;
    int d[4] = {equip / 1000 % 10, equip / 100 % 10, equip / 10 % 10, equip % 10};
    if (std::find(d, d + 4, kGrenadeCode) == d + 4) {
        *std::min_element(d, d + 4) = kGrenadeCode;
        GameData::setPEquipT(d[0], d[1], d[2], d[3]);
    }
    pEquipInit();
    refreshLabel(true, kGrenadeKind);
}

// Elites leave a bag about half the time (never in the first two levels): it lands near
// where the creature fell, bounces and flies to the bag counter.
void Game::dropBag(Vec2 p) {
    if (level_ == 1 || level_ == 2) return;
    if (lrand48() % 100 > 50) return;
    Ptr<Sprite> bag = Sprite::createWithFrameName("reds.png");
    bag->setPosition(p);
    bag->setScale(0.6f);
    bag->setAnchor({0.5f, 0});
    addChild(bag, 20);
    const float x = p.x + static_cast<float>(lrand48() % 301 - 150);
    const float y = 25 + static_cast<float>(lrand48() % 11);
    const float t = 0.3f + static_cast<float>(lrand48() % 7) / 10;
    bag->run(Sequence({MoveTo(t, {x, y}), Call([this](Node* n) { dropBag2(n); })}));
}

// Three squash-and-bounce steps, each smaller, then the flight to the counter.
void Game::dropBag2(Node* bag) {
    const float sx = 1.0742857f, sy = 0.5257143f;
    struct Bounce {
        float depth, down, up, settle;
    };
    const Bounce bounces[] = {{24, 0.12f, 0.075f, 0.15f}, {16, 0.18f, 0.1f, 0.2f}, {12, 0.24f, 0.13f, 0.26f}};
    std::vector<ActionPtr> steps;
    for (const Bounce& b : bounces) {
        steps.push_back(Together({MoveBy(b.down, {0, -b.depth}), ScaleTo(b.down, sx, sy)}));
        steps.push_back(Together({MoveBy(b.up, {0, b.depth}), ScaleTo(b.settle, 1)}));
    }
    steps.push_back(MoveTo(0.4f, kBagCounter));
    steps.push_back(Call([this](Node*) { addBag(); }));
    steps.push_back(Call([this](Node* n) { removeObject(n); }));
    bag->run(Sequence(std::move(steps)));
}

// A bag is kept at once: it is saved as soon as it reaches the counter.
void Game::addBag() {
    m_saveData.bags = saturatingAdd(m_saveData.bags, 1);
    GameData::save();
    showNumber(this, kBagLabelTag, m_saveData.bags);
}

// A ripple that spreads for 4 s, fading out over its last 1.3 s, and is then taken away. The
// battle's ripple group moves them all: a heavy battle has well over a hundred at once.
void Game::ripple(const char* frame, Vec2 p, int z, float scale) {
    Ptr<Sprite> s = Sprite::createWithFrameName(frame);
    s->setPosition(p);
    s->setScale(scale);
    s->setBlend(Blend::Additive);
    s->setDrawsInUnderlay(true);  // beneath the creatures: the battle holds the underlay
    addChild(s, z - 1);
    if (!ripples_ || ripples_->parent() != this) {
        ripples_ = SpreadAndFadeGroup::create(SpreadAndFadeMotion::Shape{4, 2.7f, 2.2f, 2.7f, 1.3f},
                                              [this](Node* n) { removeObject(n); });
        addChild(ripples_);
    }
    ripples_->add(s);
}

void Game::waterWeaves(Vec2 p, int z) { ripple("WaterRipples2.png", p, z, 0.3f); }
void Game::nianWeaves(Vec2 p, int z) { ripple("weaves2.png", p, z, 1.2f); }
