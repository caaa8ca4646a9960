// Gun and bullet ids. A gun's weapon id is 54321 + its row in the gun table (0 shotgun ..
// 5 machine gun); a bullet carries the id of the gun that fired it, or one of the creature
// bullet kinds that follow the guns. Gifts and the battle's ammo labels use the same ids.
#pragma once

constexpr int kShotgunId = 54321;     // gun 0, the shotgun
constexpr int kSubMgunId = 54322;     // gun 1, the submachine gun
constexpr int kRifleId = 54323;       // gun 2, the rifle
constexpr int kFiregunId = 54324;     // gun 3, the flamethrower
constexpr int kBowArrowId = 54325;    // gun 4, the bow
constexpr int kMachinegunId = 54326;  // gun 5, the machine gun

constexpr int kSpitBullet = 54327;       // a flyer's spit
constexpr int kGunshotBullet = 54328;    // a walker's gunshot (the mouse)
constexpr int kNoBullet = 54329;         // a kind that flies nothing
constexpr int kLightningBullet = 54330;  // the New Year beast's lightning ball

constexpr int kFirstGunId = kShotgunId;
constexpr int kLastGunId = kMachinegunId;

// The weapon id of gun table row `gun`, and back.
constexpr int gunId(int gun) { return kShotgunId + gun; }
constexpr int gunOfId(int id) { return id - kShotgunId; }
// True for the six guns' ids (not the creature bullets).
constexpr bool isGunId(int id) { return id >= kFirstGunId && id <= kLastGunId; }
