// The numbers of the shop that other code finds again: the tags and z-orders of its children,
// the tags inside a list row, and the places the guide points at.
#pragma once

namespace shoptags {

// On the Shop layer: the counters (digit labels and their icons).
constexpr int kCoinLabel = 0;
constexpr int kCoinIcon = 1;
constexpr int kPotionLabel = 2;
constexpr int kPotionIcon = 3;
constexpr int kBagLabel = 4;
constexpr int kBagIcon = 5;
// The energy: the partial cell and the "x%d" label.
constexpr int kPartialCell = 6;
constexpr int kBatteryLabel = 56;
// The four lists are tagged 50 + tab inside the tab pager; the tab frames 57 + tab.
constexpr int kFirstListTag = 50;
constexpr int kTabPager = 54;
constexpr int kFirstTabFrame = 57;
// The scroll hints, upper and lower.
constexpr int kUpperArrow = 61;
constexpr int kLowerArrow = 62;
// The next button to the map (item and menu).
constexpr int kNextButton = 111;

constexpr int kTabs = 4;
constexpr int kPagerZ = 5;
constexpr int kBatteryPopupZ = 50;
constexpr int kTipsPopupZ = 100;
constexpr int kGuideZ = 1000;

// Inside a row: the list view, the row's buttons (menus; their items carry the item index).
constexpr int kListViewTag = 1;
constexpr int kPackMenu = 111;
constexpr int kUpgradeMenu = 112;
constexpr int kUnlockMenu = 114;
// The icon frame's and the panel's menus.
constexpr int kIconMenu = 115;
constexpr int kPanelMenu = 116;
// The pulsing badge and the attention sprites of a row.
constexpr int kBadge = 117;
constexpr int kFlash = 118;

// The size of a list and of its rows.
constexpr float kListWidth = 736;
constexpr float kListHeight = 414;
constexpr float kListX = 114;
constexpr float kRowHeight = 155;

}  // namespace shoptags
