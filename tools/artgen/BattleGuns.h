// The six guns, drawn in the coordinates of their frames, and the pose of each frame of their
// shot and reload animations. Each gun frame is sized so that its muzzle sits where the game
// places the muzzle flash inside the gun.
#pragma once

#include "Paint.h"

#include <cairo.h>

namespace art {

// What differs between the frames of one gun.
struct GunPose {
    double recoil = 0;     // the whole gun pushed back, in pixels
    double slide = 0;      // pump, bolt or lever travel, 0 at rest and 1 fully back
    double magazine = 1;   // 1 seated, 0 out of sight, in between on its way in
    bool casing = false;   // a spent case flying out
    double heat = 0;       // glowing muzzle or pilot flame, 0..1
    double string = 0;     // bow: 0 at rest, 1 fully drawn
    bool arrow = true;     // bow: an arrow on the string
    double arrowIn = 1;    // bow: 1 nocked, 0 still being brought in
    bool vibrate = false;  // bow: the string still shaking after the shot
    double belt = 0;       // machine gun: belt feed phase 0..1
    bool shell = false;    // shotgun: a shell at the loading port
};

struct GunLayout {
    const char* stem;   // frame name stem ("shotgun", "submachinegun", ...)
    int width, height;  // frame size
    double muzzleX, muzzleY;  // muzzle (or arrow tip / nozzle) in frame pixels, y down
};

const GunLayout& gunLayout(int gun);

// Draws gun `gun` (0..5) in its own frame with the given pose.
void drawGun(cairo_t* cr, int gun, const GunPose& pose);

// Per gun; the muzzle is at the origin and the gun lies to the left of it.
void drawShotgun(cairo_t* cr, const GunPose& pose);
void drawSubmachineGun(cairo_t* cr, const GunPose& pose);
void drawRifle(cairo_t* cr, const GunPose& pose);
void drawFlamethrower(cairo_t* cr, const GunPose& pose);
void drawBow(cairo_t* cr, const GunPose& pose);
void drawMachineGun(cairo_t* cr, const GunPose& pose);

// A rounded gun part with the outline and top light.
void gunPart(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& c, double line = 2);
// A spent case (or shotgun shell) tumbling away above the gun.
void flyingCase(cairo_t* cr, double x, double y, double angle, double length, const Rgb& body);

}  // namespace art
