// The gun frames: each gun's stand-by, shot and reload poses, and the muzzle flashes. A gun
// is anchored at 30 % of its width on its bottom edge; the flash is a child centred at a fixed
// point inside the gun, so every frame is drawn with the muzzle 10 px left of that point.
#include "Art.h"
#include "BattleArt.h"
#include "BattleGuns.h"
#include "BattleShapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {
// Muzzle = flash point − (10, 0), flash points given from the gun's lower-left corner.
const GunLayout layouts[6] = {
    {"shotgun", 130, 92, 118, 92 - 62},
    {"submachinegun", 104, 104, 90, 104 - 72},
    {"rifle", 116, 104, 100, 104 - 80},
    // no flash: the flames and the arrow leave where the shot starts
    {"firegun", 120, 100, 116, 100 - 55},
    {"bow", 104, 130, 101, 130 - 58},
    {"machinegun", 132, 80, 112, 80 - 42},
};

// One picture of a gun: the ending of its file name and the pose to draw.
struct PoseFrame {
    const char* suffix;
    GunPose pose;
};

// Starts from GunPose's own defaults and sets only the two values that most poses need; the frame
// lists below adjust the rest by hand.
GunPose pose(double recoil, double slide = 0) {
    GunPose p;
    p.recoil = recoil;
    p.slide = slide;
    return p;
}

// The kick is strongest in _Attack1 at 5 and drops to 2, 0.5 and 0 in _Attack2, _Attack3 and
// _Attack0. The slide lags behind it, reaching its full 1 in _Attack2, where the casing is shown.
std::vector<PoseFrame> shotgunFrames() {
    GunPose a2 = pose(2, 1);
    a2.casing = true;
    GunPose r0 = pose(0, 0.2);
    r0.shell = true;
    GunPose r1 = pose(0, 0.6);
    return {{"_Standby", pose(0)},   {"_Attack1", pose(5)}, {"_Attack2", a2},
            {"_Attack3", pose(0.5, 0.5)}, {"_Attack0", pose(0)}, {"_Reload0", r0},
            {"_Reload1", r1}};
}

// Both reload poses hold the slide at 1 while the magazine value goes from 0 to 0.55; the standby
// pose then supplies the finished state.
std::vector<PoseFrame> submachineGunFrames() {
    GunPose a1 = pose(3, 0.6);
    a1.casing = true;
    GunPose r0 = pose(0, 1);
    r0.magazine = 0;
    GunPose r1 = pose(0, 1);
    r1.magazine = 0.55;
    return {{"_Standby", pose(0)}, {"_Attack1", a1}, {"_Attack3", pose(1.5, 1)}, {"_Attack0", pose(0)},
            {"_Reload0", r0},      {"_Reload1", r1}};
}

// As with the shotgun, the casing appears one frame after the strongest kick, together with the
// slide.
std::vector<PoseFrame> rifleFrames() {
    GunPose a2 = pose(3, 0.8);
    a2.casing = true;
    GunPose r0 = pose(0, 1);
    r0.magazine = 0;
    GunPose r1 = pose(0, 1);
    r1.magazine = 0.5;
    return {{"_Standby", pose(0)}, {"_Attack0", pose(1)}, {"_Attack1", pose(4)}, {"_Attack2", a2},
            {"_Attack3", pose(1)}, {"_Reload0", r0},      {"_Reload1", r1}};
}

// The two attack poses raise the heat from 0.6 to 1 as the recoil grows from 1 to 2.
std::vector<PoseFrame> flamethrowerFrames() {
    GunPose a0 = pose(1);
    a0.heat = 0.6;
    GunPose a1 = pose(2);
    a1.heat = 1;
    GunPose r0 = pose(0, 0.1);
    GunPose r1 = pose(0, 0.6);
    return {{"_Standby", pose(0)}, {"_Attack0", a0}, {"_Attack1", a1}, {"_Reload0", r0}, {"_Reload1", r1}};
}

// These poses start from plain defaults, as the bow sets neither recoil nor slide. The string goes
// from 0.1 at rest to 1 when drawn; the arrow is switched off once loosed and stays off in
// _Attack0, and arrowIn brings the new one in over the two reload poses.
std::vector<PoseFrame> bowFrames() {
    GunPose standby;
    standby.string = 0.1;
    GunPose drawn;
    drawn.string = 1;
    GunPose loosed;
    loosed.arrow = false;
    loosed.vibrate = true;
    GunPose empty;
    empty.arrow = false;
    GunPose r0;
    r0.arrowIn = 0;
    GunPose r1;
    r1.arrowIn = 1;
    return {{"_Standby", standby}, {"_Attack1", drawn}, {"_Attack3", loosed}, {"_Attack0", empty},
            {"_Reload0", r0},      {"_Reload1", r1}};
}

// The belt value moves on by about a third per attack frame, so that stepping back to _Attack1
// continues the motion, while the heat fades from 0.8 to 0.4. This list has no reload poses.
std::vector<PoseFrame> machineGunFrames() {
    GunPose a1 = pose(3);
    a1.casing = true;
    a1.heat = 0.8;
    GunPose a2 = pose(1.5);
    a2.belt = 0.33;
    a2.heat = 0.6;
    GunPose a3 = pose(0.5);
    a3.belt = 0.66;
    a3.casing = true;
    a3.heat = 0.4;
    return {{"_Standby", pose(0)}, {"_Attack1", a1}, {"_Attack2", a2}, {"_Attack3", a3}};
}

// A muzzle flash whose fire starts at (bx, by) and blows to the right.
void muzzleFlash(cairo_t* cr, double bx, double by, double length, double spread, double strength,
                 std::uint32_t seed, double smoke) {
    // The same seed feeds the bursts and the smoke, so each flash is tied to its seed number.
    Jitter j(seed);
    // Smoke is laid down first so that the fire covers it; a value of 0 leaves it out.
    if (smoke > 0) {
        cloud(cr, bx + length * 0.15, by - spread * 0.2, length * 0.8, spread * 0.9, 4, seed, hex(0xd9d2c5),
              smoke, 1.5);
    }
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // forward cone
    cairo_move_to(cr, 0, -spread * 0.35);
    cairo_curve_to(cr, length * 0.4, -spread * 0.55, length * 0.75, -spread * 0.2 * strength, length, 0);
    cairo_curve_to(cr, length * 0.75, spread * 0.2 * strength, length * 0.4, spread * 0.55, 0, spread * 0.35);
    cairo_close_path(cr);
    fillFlatOutlined(cr, pal::orange, 1.5);
    // star burst at the muzzle
    burstPath(cr, length * 0.12, 0, spread * 0.62 * strength, spread * 0.28, 7, j.range(0, 1), j, 0.35);
    fillFlatOutlined(cr, pal::orange, 1.5);
    // A smaller yellow burst over the orange one, then a yellow tongue and a white core, make the
    // fire hotter towards the middle.
    burstPath(cr, length * 0.14, 0, spread * 0.42 * strength, spread * 0.2, 6, j.range(0, 1), j, 0.3);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
    cairo_move_to(cr, 2, -spread * 0.15);
    cairo_curve_to(cr, length * 0.4, -spread * 0.2, length * 0.6, -spread * 0.05, length * 0.78, 0);
    cairo_curve_to(cr, length * 0.6, spread * 0.05, length * 0.4, spread * 0.2, 2, spread * 0.15);
    cairo_close_path(cr);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
    glowEllipse(cr, length * 0.2, 0, length * 0.25, spread * 0.22, pal::white, 0.95);
    cairo_restore(cr);
}

struct FlashFrame {
    const char* name;
    double length, spread, strength, smoke;
};

void registerFlashes(const std::vector<FlashFrame>& flashes) {
    // Counting restarts at 40 for each gun, so adding a flash to one gun leaves the seeds of the
    // others alone.
    std::uint32_t seed = 40;
    for (const auto& f : flashes) {
        // The callback captures its own copy, as the reference points into a list that lasts only
        // as long as the caller's statement.
        FlashFrame copy = f;
        std::uint32_t s = seed++;
        // The fire starts 10 px left of the centre and blows right: size the frame to fit it.
        int w = 2 * int(std::ceil(std::max(f.length - 7, f.spread * 0.62 + 13)));
        int h = 2 * int(std::ceil(f.spread * 0.66 + 3));
        frame(Sheet::Game, f.name, w, h, [copy, s](cairo_t* cr, double w, double h) {
            muzzleFlash(cr, w / 2 - 10, h / 2, copy.length, copy.spread, copy.strength, s, copy.smoke);
        });
    }
}

// Registers one picture per pose, named from the gun's stem and the suffix, such as
// shotgun_Reload0.png. The number indexes the table directly and must be 0 to 5.
void registerGun(int gun, const std::vector<PoseFrame>& frames) {
    const GunLayout& layout = layouts[gun];
    for (const auto& f : frames) {
        GunPose p = f.pose;
        // Gun and pose are captured by value, so the callback does not depend on the frame list.
        frame(Sheet::Game, std::string(layout.stem) + f.suffix + ".png", layout.width, layout.height,
              [gun, p](cairo_t* cr, double, double) { drawGun(cr, gun, p); });
    }
}
}  // namespace

// Numbers above 5 get the machine gun's layout, which agrees with the default case in drawGun.
const GunLayout& gunLayout(int gun) { return layouts[std::clamp(gun, 0, 5)]; }

void drawGun(cairo_t* cr, int gun, const GunPose& pose) {
    const GunLayout& layout = gunLayout(gun);
    cairo_save(cr);
    // Puts the origin at the muzzle, so the gun painters called below work relative to that point
    // and every pose of a gun shares it. For the shotgun that is (118, 30) within its frame.
    cairo_translate(cr, layout.muzzleX, layout.muzzleY);
    switch (gun) {
        case 0: drawShotgun(cr, pose); break;
        case 1: drawSubmachineGun(cr, pose); break;
        case 2: drawRifle(cr, pose); break;
        case 3: drawFlamethrower(cr, pose); break;
        case 4: drawBow(cr, pose); break;
        default: drawMachineGun(cr, pose); break;
    }
    cairo_restore(cr);
}

// Fits a gun at rest into any box, centred and without distortion, by scaling its whole frame and
// handing over to drawGun.
void drawGunPicture(cairo_t* cr, int gun, double x, double y, double w, double h) {
    const GunLayout& layout = gunLayout(gun);
    GunPose rest;
    cairo_save(cr);
    if (gun == 4) {
        // the tall bow is shown tilted so it fills a wide box like the other guns
        rest.string = 0.1;
        // Turned by 45 degrees, a frame needs a square of side (width + height) / sqrt 2, about
        // 165 for the bow. Taking only 0.62 of that enlarges the picture and lets the frame's
        // corners pass the edge of the box. A box of 100 gives a scale of about 0.97.
        double scale = std::min(w, h) / (0.62 * (layout.width + layout.height) / std::sqrt(2.0));
        // Cairo applies these to the drawing in reverse: the frame's centre goes to the origin, is
        // turned and scaled there, and then moves to the middle of the box. Another order would
        // swing the bow off centre.
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, scale, scale);
        cairo_rotate(cr, -M_PI / 4);
        cairo_translate(cr, -layout.width / 2.0, -layout.height / 2.0);
    } else {
        // The smaller ratio makes the whole frame fit, and the next line splits the leftover space
        // evenly. A 130 by 92 frame in a 100 by 100 box is scaled by 0.77 and sits about 14.6 from
        // the top.
        double scale = std::min(w / layout.width, h / layout.height);
        cairo_translate(cr, x + (w - layout.width * scale) / 2, y + (h - layout.height * scale) / 2);
        cairo_scale(cr, scale, scale);
    }
    drawGun(cr, gun, rest);
    cairo_restore(cr);
}

// The numbers here must match both the order of the layout table and the cases in drawGun, since
// all three identify a gun by the same index.
void registerGuns() {
    beginFamily("guns");
    registerGun(0, shotgunFrames());
    registerFlashes({{"shotgunEffect0.png", 58, 44, 1, 0}, {"shotgunEffect1.png", 50, 40, 0.75, 0.8}});
    registerGun(1, submachineGunFrames());
    registerFlashes({{"submachinegun0.png", 34, 24, 1, 0},
                     {"submachinegun1.png", 40, 20, 0.8, 0},
                     {"submachinegun2.png", 28, 22, 0.7, 0.6}});
    registerGun(2, rifleFrames());
    registerFlashes({{"rifleEffect0.png", 52, 24, 1, 0},
                     {"rifleEffect1.png", 58, 20, 0.85, 0},
                     {"rifleEffect2.png", 40, 18, 0.6, 0.6}});
    // The flamethrower and the bow register poses only, with no flash pictures after them.
    registerGun(3, flamethrowerFrames());
    registerGun(4, bowFrames());
    registerGun(5, machineGunFrames());
    registerFlashes({{"machinegunEffect0.png", 44, 32, 1, 0},
                     {"machinegunEffect1.png", 38, 28, 0.8, 0.4}});
}

}  // namespace art
