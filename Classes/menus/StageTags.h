// The numbers of the stage map that other code finds again: the tags of its children, the
// geometry of its levels and the signal the lottery leaves for it.
#pragma once

namespace stagetags {

// On the Stage layer: the counters of the heads-up display.
constexpr int kCoinLabel = 100;
constexpr int kCoinIcon = 101;
constexpr int kPotionLabel = 102;
constexpr int kPotionIcon = 103;
constexpr int kBagLabel = 104;
constexpr int kBagIcon = 105;
// The energy: the partial cell and the "x%d" label.
constexpr int kPartialCell = 106;
constexpr int kBatteryLabel = 107;
// The arrows (item and menu), the shop button, the snow.
constexpr int kLeftArrow = 109;
constexpr int kRightArrow = 110;
constexpr int kShopButton = 111;
constexpr int kSnow = 202;
// The New Year and lottery buttons (item and menu).
constexpr int kNewYearButton = 230;
constexpr int kLotteryButton = 231;

// On mapLayer: background tiles carry 200 + 2i and 201 + 2i, foreground tiles 200 and 201;
// each level's menu and button carry the level number.
constexpr int kBackgroundTile = 200;
constexpr int kForegroundTile = 200;
constexpr int kForegroundFlipped = 201;

// z-orders that other screens rely on: popups go above everything at 200.
constexpr int kPopupZ = 200;

// The map's geometry.
constexpr float kMapWidth = 11080;
constexpr int kLevelsPerEpisode = 14;
constexpr int kEpisodes = 3;
constexpr int kLastLevel = kLevelsPerEpisode * kEpisodes;
constexpr int kNewYearLevel = -1;
constexpr float kNewestButtonX = 500;  // the map opens with the newest button here

// The battery counter's tap rectangle and the place its popup grows from.
constexpr float kBatteryLeft = 40, kBatteryRight = 230, kBatteryBottom = 565, kBatteryTop = 620;
constexpr float kBatteryPopupX = 180, kBatteryPopupY = 562;

}  // namespace stagetags
