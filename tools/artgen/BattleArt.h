// The battle picture families and the few battle drawings other families reuse (the shop,
// the tips and the rewards show the same guns, items and defences as the battlefield).
#pragma once

#include <cairo.h>

namespace art {

// Family registration, one per Battle*.cpp file, called in this order by registerBattle().
void registerBattlefield();  // background, house, ferns, defences, music notes
void registerHud();          // coin and bag icons, pause button, health and wave bars
void registerWeaponBar();    // gun and item icons, magazine icons, big-bomb button
void registerGuns();         // the six guns and their muzzle flashes
void registerBullets();      // shots, fireballs, spit and the lightning ball
void registerBlasts();       // explosions, the saucer bomb blast, burning ground, fire
void registerItems();        // battle items, freezer, lightning, road blocks, gas, mines
void registerDrops();        // coins, gift box, gift popup, ripples
void registerRaft();         // raft and warning sign, the saucer and its bomb
void registerTutorial();     // bottles and the pointing hand
void registerWeather();      // snow and acid rain particle files and their pictures
void registerShowcase();     // guns and defences as pictures for the shop, gifts and lottery

// Guns by index: 0 shotgun, 1 submachine gun, 2 rifle, 3 flamethrower, 4 bow, 5 machine gun.
// Draws the gun at rest, pointing right, fitted into the box (x, y, w, h) and centred there.
void drawGunPicture(cairo_t* cr, int gun, double x, double y, double w, double h);

// Battle items by index: 0 grenade, 1 fire bomb, 2 freezer, 3 oil barrel, 4 lightning, 5 acid
// rain, 6 road block, 7 gas, 8 big bomb. Draws the item centred in a square of side `size`.
void drawItemPicture(cairo_t* cr, int item, double cx, double cy, double size);

}  // namespace art
