// The pictures of each bullet kind and their flights.
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Battlefield.h"
#include "Bullet.h"
#include "GunIds.h"
#include "WeaponData.h"

using namespace engine;

namespace {

constexpr double PI = std::numbers::pi;

// A uniform draw in [0, 1).
double U() { return static_cast<double>(lrand48()) / 2147483648.0; }
// Cuts towards zero, so toInt(60 * U() - 30) gives whole offsets from -30 to 29.
int toInt(double v) { return static_cast<int>(v); }

// Straight-line length; the launches divide it by a speed in units per second to get the flight
// time.
float distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The rotation that turns a picture from `from` towards `to` (degrees, clockwise).
float facing(Vec2 from, Vec2 to) {
    // Taking the size of the x difference keeps the angle within -90 to 90 for either direction.
    // From (280, 160) to (480, 360) it gives -45, a picture tilted upwards; a target mirrored to
    // the left gives the same -45.
    return static_cast<float>(-std::atan2(to.y - from.y, std::fabs(to.x - from.x)) * 180.0 / PI);
}

}  // namespace

void Bullet::launch() {
    switch (kind) {
        case kShotgunId: launchShotgun(); break;
        case kSubMgunId: launchSubMgun(); break;
        case kRifleId: launchRifle(); break;
        case kFiregunId: launchFireballs(); break;
        case kBowArrowId: launchArrow(); break;
        case kMachinegunId: launchMachinegun(); break;
        case kSpitBullet: launchSpit(); break;
        case kGunshotBullet: launchGunshot(); break;
        case kLightningBullet: launchLightning(); break;
        default: break;  // kNoBullet and unknown kinds fly nothing
    }
}

void Bullet::fly(const Ptr<Sprite>& picture, int z, const Ptr<Action>& flight) {
    takeOff(picture, z);
    // The picture joins the shot before its flight starts, since removeBullet() ignores arrivals
    // while sprites is empty. The call holds a bare pointer to the bullet, which is why the
    // destructor stops the pictures' actions.
    picture->run(Sequence({flight, Call([this](Node* n) { removeBullet(n); })}));
}

// These are most of a battle's shots, so the battle flies them from one group. The call holds
// the bullet: it cannot be released while one of its pictures is still flying to resolve it.
void Bullet::flyScaling(const Ptr<Sprite>& picture, int z, float moveTime, Vec2 to, float scaleTime, float sx, float sy) {
    takeOff(picture, z);
    Ptr<Bullet> self(this);
    scene->flyShot(picture, {moveTime, to, scaleTime, sx, sy}, [self](Node* n) { self->removeBullet(n); });
}

void Bullet::takeOff(const Ptr<Sprite>& picture, int z) {
    scene->addToField(picture, z);
    sprites.push_back(picture);
}

void Bullet::flyGrowing(const char* file, Vec2 from, Vec2 towards, Vec2 to, float time, int z) {
    Ptr<Sprite> s = Sprite::createWithFile(file);
    // Anchored at the right edge, the tip rides on the path and the picture grows backwards from
    // it.
    s->setAnchor({1, 0.5f});
    s->setPosition(from);
    s->setRotation(facing(from, towards));
    s->setScale(0.2f);
    flyScaling(s, z, time, to, time / 2, 0.8f, 0.8f);
}

void Bullet::launchShotgun() {
    const Vec2 from(280, 160);
    // At 2000 units per second, an aim at (680, 460) is 500 away and takes 0.25 s, with the growth
    // done after 0.125 s.
    flyGrowing("WeaponBullet12.png", from, aimPoint, aimPoint, distance(from, aimPoint) / 2000, 80);
}

void Bullet::launchSubMgun() {
    const Vec2 from(225, 163);
    // Both rounds use the time to the aim point, not to their scattered ends, so they land
    // together. That matters because the first arrival resolves the whole shot.
    const float time = distance(from, aimPoint) / 1500;
    // The scatter widens with range: at x = 910 the spread is 200 and the offsets run from -100 to
    // 99, while at x = 362 it is 40, or -20 to 19.
    const double spread = (aimPoint.x - 225) / 685.0 * 200;
    const int o1 = toInt(U() * spread - spread / 2);
    const int o2 = toInt(U() * spread - spread / 2);
    const Vec2 towards1(aimPoint.x, aimPoint.y + o1);
    flyGrowing("bullet_1.png", from, towards1, {aimPoint.x + toInt(U() * 60 - 30), towards1.y}, time, 80);
    const Vec2 towards2(aimPoint.x, aimPoint.y - o2);
    flyGrowing("bullet_1.png", from, towards2, {aimPoint.x + toInt(U() * 60 - 30), towards2.y}, time, 0);
}

void Bullet::launchRifle() {
    const Vec2 from(240, 173);
    // A tighter cone than the submachine gun's: at x = 920, h is 70 and the round lands at most 35
    // above or below the aim.
    const double h = (aimPoint.x - 240) / 680.0 * 70;
    const int o = toInt(U() * h - h * 0.5);
    const Vec2 end(aimPoint.x, aimPoint.y + o);
    flyGrowing("bullet_1.png", from, end, end, distance(from, aimPoint) / 1200, 80);
}

void Bullet::launchMachinegun() {
    const Vec2 from(290, 145);
    const float time = distance(from, aimPoint) / 2200;
    // At x = 960, h is 140, so each round strays up to 70 either way. An aim between 280 and 290
    // makes h slightly negative, which still gives a valid draw of at most 1 either way.
    const double h = (aimPoint.x - 290) / 670.0 * 140;
    int o[3];
    for (int& oi : o) oi = toInt(U() * h - h / 2);
    for (int oi : o) {
        const Vec2 towards(aimPoint.x, aimPoint.y + oi);
        flyGrowing("bullet_1.png", from, towards, {aimPoint.x + toInt(U() * 10 - 5), towards.y}, time, 80);
    }
}

// The arrow keeps the slope of the aim and flies on to the right edge.
void Bullet::launchArrow() {
    const Vec2 from(270, 168);
    // bulletInit() refuses gun shots aimed at x of 280 or less, so the divisor stays above 10.
    const double k = (aimPoint.y - 168) / (aimPoint.x - 270.0);
    const Vec2 end(980, toInt(600 * k + 168));
    Ptr<Sprite> s = Sprite::createWithFile("WeaponBullet3.png");
    s->setPosition(from);
    s->setScale(0.8f);
    s->setRotation(facing(from, end));
    fly(s, 80, MoveTo(distance(from, end) / 1300, end));
}

void Bullet::launchFireballs() {
    const Vec2 from(280, 165);
    const float time = distance(from, aimPoint) / 600;
    double sx[5], sy[5];
    int dx[5], dy[5];
    for (double& v : sx) v = 1.4 + 0.2 * U();
    // The first two balls are stretched to a height of about 2.5, the other three stay nearly
    // round at about 1.5.
    sy[0] = 2.35 + 0.3 * U();
    sy[1] = 2.35 + 0.3 * U();
    for (int i = 2; i < 5; ++i) sy[i] = 1.4 + 0.2 * U();
    for (int& v : dx) v = toInt(60 * U() - 30);
    // The two tall balls are pushed apart, one ending 20 to 79 above the aim and the other 21 to
    // 80 below it, which gives the burst its height.
    dy[0] = toInt(60 * U() - 30) + 50;
    dy[1] = toInt(60 * U() - 30) - 50;
    for (int i = 2; i < 5; ++i) dy[i] = toInt(60 * U() - 30);
    for (int i = 0; i < 5; ++i) {
        Ptr<Sprite> s;
        if (i < 2) {
            s = Sprite::createWithFrameName("Fireball_normal.png");
            s->setRotation(static_cast<float>(toInt(100 * U()) + (i == 0 ? 50 : -50)));
            s->setOpacity(200);
            s->setScale(1.2f);
        } else {
            s = Sprite::createWithFrameName("Fireball_highlight.png");
            s->setScale(0.8f);
            s->setRotation(static_cast<float>(toInt(360 * U())));
            s->setOpacity(130);
        }
        s->setPosition(from);
        const Vec2 end(aimPoint.x + dx[i], aimPoint.y + dy[i]);
        // All five share one time and so arrive together. They grow during the whole flight, and
        // rising z-orders from 80 to 84 draw the later, brighter balls on top.
        flyScaling(s, 80 + i, time, end, time, static_cast<float>(sx[i]), static_cast<float>(sy[i]));
    }
}

void Bullet::launchSpit() {
    const Vec2 end(130 + toInt(50 * U()), source.y);
    Ptr<Sprite> s = Sprite::createWithFrameName("MosquitoSpit.png");
    // It starts 27 above source but ends at source.y, so the spit sinks slightly on its way to an
    // x between 130 and 179.
    s->setPosition(source.x + 2, source.y + 27);
    if (shooterKind == 13) s->setScale(2.0f);
    fly(s, 80, MoveTo(distance(source, end) / 1000, end));
}

void Bullet::launchGunshot() {
    const Vec2 end(200 + toInt(20 * U()), 160);
    Ptr<Sprite> s = Sprite::createWithFile("WeaponBullet12.png");
    s->setFlippedX(true);
    // The flipped picture has its tip on the left, so the anchor moves to that edge to keep the
    // tip on the path.
    s->setAnchor({0, 0.5f});
    s->setPosition(source);
    // The picture points left, so it turns the other way from the guns' shots.
    s->setRotation(-facing(source, end));
    s->setScale(0.2f);
    const float time = distance(source, end) / 1200;
    flyScaling(s, 80, time, end, time / 2, 0.8f, 0.8f);
}

// The ball charges for 1 s, then rolls on to the house; it would fade 1.5 s after arriving.
void Bullet::launchLightning() {
    const Vec2 end(200 + toInt(20 * U()), 250);
    // This covers the roll alone, with the charge on top: from 750 away the ball rolls for 1 s and
    // arrives 2 s after launch.
    const float time = distance(source, end) / 750;
    Ptr<Sprite> s = Sprite::createWithFrameName("lightingBall.png");
    s->setPosition(source);
    s->setScale(0.3f);
    fly(s, 80,
        Sequence({Together({ScaleTo(1, 1.5f), RotateBy(1, 2400)}),
                  Together({EaseOut(MoveTo(time, end), 0.4f), RotateBy(time, 2900), ScaleBy(time, 1.5f)})}));
    // Runs beside the flight and counts from launch, while arrival comes at time + 1. The fade is
    // thus due half a second after arrival, when removeBullet() has already taken the picture
    // away.
    s->run(Sequence({Wait(time + 1.5f), FadeOut(0.5f)}));
}
