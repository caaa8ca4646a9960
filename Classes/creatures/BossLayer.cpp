/*
 * Runs the reward round after the beast falls: the player slashes it for seven one-second ticks,
 * and the coins and reds earned go back to the battle as one number. bInit must follow create,
 * since it builds the sprites that the timers and touch calls use. While a finger is down,
 * animationF adds slash length to distance; once a second dropReward turns that into a reward and
 * clears it. When the ticks run out, dropReward stops the timers and starts the collapse, after
 * which settlement and goToWinInterface pass the totals to the callback.
 */
#include "BossLayer.h"

#include <cmath>
#include <cstdlib>

#include "App.h"
#include "DrawLines.h"
#include "Frame.h"
#include "Log.h"
#include "Sound.h"

using namespace engine;

namespace {

constexpr int kFlinchSound = 56;
constexpr int kCollapseSound = 54;
constexpr float kFlinchStep = 5;      // a slash segment longer than this makes the beast flinch
constexpr int kNoFlingUpTo = 4;       // a second with this little slash flings nothing
const Vec2 kCoinCounter{535, 599};
const Vec2 kBagCounter{415, 599};
const Vec2 kHandReach{120, 120};
const Vec2 kLineReach{130, 130};

float seconds10(long r) { return static_cast<float>(r) / 10.0f; }

}  // namespace

// Scales linearly from the minimum to the maximum and cuts off fractions. With the values set in
// bInit, a slash of 500 gives 45 + 17 = 62 coins and 1 red; the second red comes only at 1000. No
// slash at all still earns 45 coins and 1 red.
BossLayer::TickReward BossLayer::tickReward(int s, const Config& c) {
    if (s >= c.maxDis) return {c.maxCoin, c.maxRed};
    const float part = 1.0f * static_cast<float>(s) / static_cast<float>(c.maxDis);
    return {c.minCoin + static_cast<int>(static_cast<float>(c.maxCoin - c.minCoin) * part),
            c.minRed + static_cast<int>(static_cast<float>(c.maxRed - c.minRed) * part)};
}

Ptr<BossLayer> BossLayer::create(std::function<void(int)> goToNianWinInterface) {
    Ptr<BossLayer> b = make<BossLayer>();
    b->settle_ = std::move(goToNianWinInterface);
    return b;
}

void BossLayer::bInit(Vec2 point) {
    setColor({0, 0, 0});
    setOpacity(150);
    touching = false;
    flinchFrame = false;
    slicing = true;
    showHand = true;
    lineSide = true;
    distance = totalCoin = totalRed = 0;

    Ptr<FrameList> spin = FrameList::create(0.08f);
    for (int i = 1; i <= 14; ++i) spin->addFrame(numberedName("Coin", i));
    // One spin action is built here and run by the coins of each drop.
    coinSpin_ = Forever(PlayFrames(spin));

    // Must come before the hand and the lines are placed, because it sets centre.
    setClippingLayer(point);

    lines_ = DrawLines::create(this);
    addChild(lines_, kDrawLinesZ, kDrawLinesTag);
    // The battle turned input off when the beast fell; the slashes need it back.
    App::get().setInputEnabled(true);

    schedule("animationF", [this](float dt) { animationF(dt); }, 0.05f);
    // The 5 and 3 are only how many pictures fly out per tick; what is earned comes from the last
    // five values.
    setConfig(1.0f, 7, 5, 3, 1000, 80, 2, 45, 1);

    // The demonstration: a hand sweeps across the beast, trailing a slash line.
    hand_ = Sprite::createWithFrameName("TutorialHand1.png");
    hand_->setAnchor({0, 1});
    hand_->setPosition(centre + kHandReach);
    hand_->run(Forever(Sequence({MoveTo(1.0f, centre - kHandReach), Call([this](Node*) { setFingerLines(); }),
                                 MoveTo(1.0f, centre + kHandReach), Call([this](Node*) { setFingerLines(); })})));
    addChild(hand_, kHandZ, kHandTag);
    lineA_ = Sprite::createWithFrameName("finger_line.png");
    lineA_->setAnchor({1, 0.5f});
    lineA_->setPosition(centre + kLineReach);
    lineA_->setRotation(-45);
    addChild(lineA_, kHandZ);
    lineB_ = Sprite::createWithFrameName("finger_line.png");
    lineB_->setFlippedX(true);
    lineB_->setAnchor({0, 0.5f});
    lineB_->setPosition(centre - kLineReach);
    lineB_->setRotation(-45);
    // lineSide starts true, so line A trails the hand first.
    lineB_->setVisible(false);
    addChild(lineB_, kHandZ);
    scheduleUpdate([this](float dt) { fingerLines(dt); });
}

void BossLayer::setConfig(float interval, int ticks, int coinsPerDrop, int redsPerDrop, int maxDis, int maxCoin,
                          int maxRed, int minCoin, int minRed) {
    config = {interval, ticks, coinsPerDrop, redsPerDrop, maxDis, maxCoin, maxRed, minCoin, minRed};
    rewardTicks = ticks;
    schedule("dropReward", [this](float dt) { dropReward(dt); }, interval);
}

void BossLayer::setClippingLayer(Vec2 point) {
    nian_ = Sprite::createWithFrameName("nian_Walk1.png");
    nian_->setScale(1.5f);
    // The point marks the beast's bottom edge, so the centre lies half the scaled height above it:
    // a picture 200 high at y 100 is centred at 250.
    centre = {point.x, point.y + 0.5f * nian_->height() * 1.5f};
    nian_->setPosition(centre);
    addChild(nian_, kBeastZ);
}

void BossLayer::setBeganPoint(Vec2) {
    // A new touch starts from zero, so length gathered since the last tick is not carried over.
    distance = 0;
    touching = true;
    showHand = false;
    // Once the round is over these sprites are null; slicing keeps late touches away from them.
    if (slicing) {
        hand_->setVisible(false);
        lineA_->setVisible(false);
        lineB_->setVisible(false);
    }
    log("began!,%d", distance);
}

void BossLayer::setEndedPoint(Vec2) {
    touching = false;
    log("end!");
    // Without this check, a finger lifted during the collapse would put the beast back on its
    // feet.
    if (slicing) {
        nian_->setFrameName("nian_Walk1.png");
        showHand = true;
    }
}

void BossLayer::animationF(float) {
    if (!touching || !slicing) return;
    showHand = false;
    // The last move's segment: a finger held still after moving keeps adding it.
    const float d = (lines_->current - lines_->previous).length();
    // Cut to a whole number at each sample, so a segment shorter than 1 adds nothing. Twenty
    // samples a second of 50 each reach the full 1000.
    distance = static_cast<int>(static_cast<float>(distance) + d);
    if (d > kFlinchStep) {
        // The two pictures alternate, so the sound comes with every second flinch.
        if (!flinchFrame) {
            Sound::playEffect(kFlinchSound);
            nian_->setFrameName("nian_Attacked1.png");
        } else {
            nian_->setFrameName("nian_Dead0.png");
        }
        flinchFrame = !flinchFrame;
    }
}

void BossLayer::fingerLines(float) {
    if (!hand_) return;
    if (!showHand) {
        hand_->setVisible(false);
        lineA_->setVisible(false);
        lineB_->setVisible(false);
        return;
    }
    hand_->setVisible(true);
    Sprite* shown = lineSide ? lineA_.get() : lineB_.get();
    shown->setVisible(true);
    // Stretches the line from its fixed end to the hand; the width check avoids dividing by zero.
    if (shown->width() > 0) shown->setScaleX((hand_->position() - shown->position()).length() / shown->width());
}

// Called at each end of the hand's sweep. The line just drawn is hidden and the other, fixed at
// the end the hand is leaving, takes over.
void BossLayer::setFingerLines() {
    if (lineSide) {
        lineA_->setVisible(false);
        lineB_->setVisible(true);
        lineSide = false;
    } else {
        lineB_->setVisible(false);
        lineA_->setVisible(true);
        lineSide = true;
    }
}

void BossLayer::dropReward(float) {
    // Seven calls pay a reward; the eighth finds no ticks left and ends the round.
    if (rewardTicks > 0) {
        --rewardTicks;
        const int s = distance;
        const TickReward r = tickReward(s, config);
        totalCoin += r.coins;
        totalRed += r.reds;
        log("c :%d", r.coins);
        log("r: %d,(maxRed - minRed): %d,(1.0f * distance/ maxDis):%f", r.reds, config.maxRed - config.minRed,
            1.0f * static_cast<float>(s) / static_cast<float>(config.maxDis));
        log("totalcoin: %d, totalRed: %d", totalCoin, totalRed);
        drop(s);
        distance = 0;
        return;
    }
    // The round is over: the beast collapses and the reward goes to the battle.
    unschedule("dropReward");
    unschedule("animationF");
    // The per-frame update has to stop before the sprites are cleared, as fingerLines uses both
    // lines.
    unscheduleUpdate();
    for (Ptr<Sprite>* s : {&hand_, &lineA_, &lineB_}) {
        (*s)->removeFromParent();
        *s = nullptr;
    }
    slicing = false;
    Sound::playEffect(kCollapseSound);
    nian_->run(Sequence({PlayFrames(FrameList::numbered("nian_Dead", {0, 1, 2, 3}, 0.2f)), Wait(1.5f),
                         Call([this](Node*) { settlement(); })}));
}

// Only for show: the totals are already counted, and the number of pictures does not depend on
// them.
void BossLayer::drop(int s) {
    if (s <= kNoFlingUpTo) return;
    for (int i = 0; i < config.coinsPerDrop; ++i) {
        Ptr<Sprite> coin = Sprite::create();
        coin->setPosition(centre);
        addChild(coin, kRewardZ);
        coin->run(coinSpin_);
        // The same sideways step is used for the fall and the four hops, so a coin with f = 50
        // comes to rest 250 to the right of the centre.
        const float f = static_cast<float>(lrand48() % 101 - 50);
        const float ground = static_cast<float>(40 + lrand48() % 21);
        const float fall = 0.6f + seconds10(lrand48() % 7);
        const float k = static_cast<float>(lrand48() % 21);
        const float rest = 1.1f + seconds10(lrand48() % 10);
        coin->run(Sequence({MoveTo(fall, {centre.x + f, ground}),
                            EaseOut(MoveBy(0.28f, {f, 60 + k}), 2), EaseIn(MoveBy(0.28f, {f, -(60 + k)}), 2),
                            EaseOut(MoveBy(0.24f, {f, 40 + k}), 2), EaseIn(MoveBy(0.24f, {f, -(40 + k)}), 2),
                            Wait(rest), MoveTo(0.5f, kCoinCounter), Call([this](Node* n) { removeObject(n); })}));
    }
    for (int i = 0; i < config.redsPerDrop; ++i) {
        Ptr<Sprite> red = Sprite::createWithFrameName("reds.png");
        red->setPosition(centre);
        red->setScale(0.8f);
        // Anchored at the bottom, so that the squash in redsDrop presses it down towards the
        // ground.
        red->setAnchor({0.5f, 0});
        addChild(red, kRewardZ);
        const float x = centre.x + static_cast<float>(lrand48() % 301 - 150);
        const float ground = static_cast<float>(25 + lrand48() % 11);
        const float fall = 0.6f + seconds10(lrand48() % 7);
        red->run(Sequence({MoveTo(fall, {x, ground}), Call([this](Node* n) { redsDrop(n); })}));
    }
}

// Three bounces, each shallower and slower than the last, then a rest and the flight to the bag
// counter. The scales are absolute, so each bounce must return to the 0.8 set in drop.
void BossLayer::redsDrop(Node* red) {
    constexpr float kSquashX = 1.0742857f, kSquashY = 0.5257143f;
    const struct {
        float dip, down, up, grow;
    } steps[] = {{24, 0.12f, 0.075f, 0.15f}, {16, 0.18f, 0.1f, 0.2f}, {12, 0.24f, 0.13f, 0.26f}};
    std::vector<ActionPtr> seq;
    for (const auto& s : steps) {
        seq.push_back(Together({MoveBy(s.down, {0, -s.dip}), ScaleTo(s.down, kSquashX, kSquashY)}));
        seq.push_back(Together({MoveBy(s.up, {0, s.dip}), ScaleTo(s.grow, 0.8f)}));
    }
    seq.push_back(Wait(1.1f + seconds10(lrand48() % 10)));
    seq.push_back(MoveTo(0.5f, kBagCounter));
    seq.push_back(Call([this](Node* n) { removeObject(n); }));
    red->run(Sequence(std::move(seq)));
}

void BossLayer::settlement() {
    log("-------------------");
    log("end:: totalcoin: %d, totalRed: %d", totalCoin, totalRed);
    scheduleOnce("goToWinInterface", [this](float dt) { goToWinInterface(dt); }, 0.2f);
}

void BossLayer::goToWinInterface(float) {
    // Reds sit above the last four digits, so coins must stay below 10,000; seven ticks give at
    // most 560. A round without a slash yields 7 reds and 315 coins, or 70315.
    if (settle_) settle_(totalRed * 10000 + totalCoin);
}

void BossLayer::removeObject(Node* node) { node->removeFromParent(); }
