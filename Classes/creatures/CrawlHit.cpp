// Taking a hit, and the tortoise and the can turning into another species.
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "Crawl.h"
#include "GunIds.h"
#include "HitScore.h"
#include "MonsterData.h"
#include "Sound.h"

using namespace engine;

// A gun's damage is worked out from kind, species, level and the critical roll; `damage` counts
// only for the other kinds. Health is reduced first, then death is checked, so only a survivor
// changes species or reacts to the hit.
void Crawl::attacked(float damage, int fire, int kind) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100) return;  // a dying creature takes no more hits
    Ptr<Crawl> keep(this);     // dying may take it out of every list
    BoxWatch watch(battle(), *this);

    float taken;
    int shown;
    if (isGunId(kind)) {
        bool critical = HitScore::rollCritical(kind, species);
        if (critical) HitScore::showCritical(this, {width() / 2 + 50, height() + 80});
        taken = HitScore::gunDamage(kind, species, level, critical);
        shown = HitScore::shownNumber(taken, 100);
    } else {
        taken = HitScore::rawDamage(damage, species, level);
        shown = HitScore::shownNumber(damage, 1);
    }
    // Has to be set before catchFire(), because each of the 20 fire ticks takes lastDamage / 20: a
    // hit of 40 burns for 2 a tick.
    lastDamage = taken;
    health -= taken;
    HitScore::showNumber(this, shown, {width() / 2 - 30, height() + 5});
    if (species == kCan) Sound::playEffect(46);

    if (health <= 0) {
        if (Node* bar = child(kBloodBarTag)) bar->setVisible(false);
        diesNow();
        return;
    }
    showBlood();
    setRed();

    switch (species) {
        case kNian:
            return;
        case kTortoise:
        case kCan:
            // A hit that kills outright has already returned above, so it skips the change. With
            // maxHealth 200, 19 left triggers it and 25 does not.
            if (health < 0.1f * maxHealth) {
                setAnotherType();
                return;
            }
            break;
        case kMouse:
            // It runs to a new shooting spot.
            if (state != Shocked && state != Frozen) walk();
            if (fire == 1) catchFire();
            return;
        default:
            break;
    }
    if (state != Walking) {
        if (state == Frozen && fire != 1) return;  // the ice holds it
        // Drops the pending freeze timer, whose callback would otherwise send the creature walking
        // or striking in the middle of its reaction.
        thaw();
        state = Hit;
        stay();
    }
    if (fire == 1 && species != kCan) catchFire();
}

// dead() guards against a second call with its own dying flag, so setting the state first does not
// stop it.
void Crawl::diesNow() {
    state = Dead;
    showBlood();
    dead();
}

void Crawl::setAnotherType() {
    Battlefield* game = battle();
    if (species == kTortoise) {
        Sound::playEffect(34);
        species = kTortoiseNoCrust;
        // Read after the species change, so the base health is the new species' own. The draw
        // gives 50 to 79 percent of it, in hundredths: a base of 2000 yields 10 to 15.8.
        health = static_cast<float>(config(kBaseHealth)) * static_cast<float>(50 + lrand48() % 30) / 10000;
        if (game) {
            Ptr<Sprite> crust = Sprite::createWithFrameName("crust.png");
            crust->setPosition(x() + 78, y() + 66);
            crust->run(Sequence({Together({BezierBy(0.5f, {0, 0}, {30.9f, 48.54f}, {50, -30}), RotateTo(0.5f, 300),
                                           FadeOut(0.5f)}),
                                 RemoveSelf()}));
            game->addToField(crust, z());
        }
        setFrameName("tortoiseNoCrust_Walk0.png");
    } else if (species == kCan) {
        species = static_cast<int>(lrand48() % 5);
        health = static_cast<float>(config(kBaseHealth)) * static_cast<float>(50 + lrand48() % 30) / 10000;
        if (game) {
            Ptr<Sprite> shell = Sprite::createWithFrameName("can_Walk0.png");
            shell->setPosition(x() + 10, y() + 10);
            // The shell flies for 0.6 s and fades over the second half (0.3 + 0.3). It belongs to
            // the field, so it does not follow the creature.
            shell->run(Sequence({Together({MoveBy(0.6f, {70, 230}), RotateTo(0.6f, 600),
                                           Sequence({Wait(0.3f), FadeOut(0.3f)})}),
                                 RemoveSelf()}));
            game->addToField(shell, z());
        }
        setFrameName(frameName("_Walk", 0));
    } else {
        return;
    }
    prepareAnimations(true);
    // The new picture has its own size: the bar and the ripple follow it.
    if (Node* bar = child(kBloodBarTag)) bar->setPosition(width() / 2, height() + 20);
    addRipple();
    showBlood();
    if (state == Attacking) {
        state = Hit;
        stay();
    } else if (state == Hit) {
        stay();
    } else {
        walk();
    }
}
