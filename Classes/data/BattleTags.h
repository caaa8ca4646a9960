// The tags of the battle layer's children that more than one place looks up: the head-up
// display, the house, the weapon and item bars, the magazine display, the raft and the guide.
// Tags a class uses only inside itself stay with that class.
#pragma once

constexpr int kFrogTag = 100;         // the frog defence
constexpr int kHouseTag = 101;        // the main house
constexpr int kHealthBarTag = 102;    // the house health bar's fill (horizontal scale 16 when full)
constexpr int kWaveBarTag = 103;      // the wave bar's fill
constexpr int kWaveMarkerTag = 104;   // the marker riding the wave bar
constexpr int kGuideBottlesTag = 105; // the level-1 guide's bottles, 105..107
constexpr int kGuideHandTag = 108;    // the guide's pointing hand
constexpr int kGuideTextTag = 109;    // the guide's hint text
constexpr int kBagLabelTag = 110;     // the bag counter
constexpr int kPauseTag = 111;        // the pause button, and its menu
constexpr int kCoinLabelTag = 112;    // the coin counter

constexpr int kMagazineSpareTag = 999;   // the spare-ammunition text beside the magazine
constexpr int kMagazineFirstTag = 1000;  // the magazine's pictures, 1000..1039
constexpr int kMagazineLastTag = 1039;

constexpr int kRaftTag = 2001;         // the raft before the last wave, and its menu
constexpr int kRaftBoardTag = 2002;    // the warning board that comes with the raft
constexpr int kDraggedPropTag = 2003;  // the picture of an item being dragged to the field
constexpr int kSaucerTag = 2004;       // a saucer of the UFO strike

// The weapon bar: the gun of code c (its table row + 1, 1..6) has its button and the button's
// menu at kGunIconTag + c and its ammunition label at kGunLabelTag + c. The item bar likewise
// for item codes 1..8; the big bomb (code 9) has a button of its own.
constexpr int kGunIconTag = 53320;
constexpr int kGunLabelTag = 53420;
constexpr int kPropIconTag = 43320;
constexpr int kPropLabelTag = 43420;
constexpr int kBigBombTag = 43329;       // the big bomb's button, and its menu
constexpr int kBigBombLabelTag = 43429;  // how many big bombs are left
constexpr int kEmptyBigBombTag = 43330;  // the shade over the big bomb when none is left

// The bar label of a weapon id or an item kind lies 900 below it (the rifle's is kGunLabelTag + 3).
constexpr int barLabelTagOf(int idOrKind) { return idOrKind - 900; }
