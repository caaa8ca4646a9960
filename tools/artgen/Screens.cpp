// The screens: title page, stage map, shop, popups, overlays, lottery and daily reward.
#include "Art.h"
#include "ScreenDigits.h"
#include "ScreenMap.h"
#include "ScreenOverlays.h"
#include "ScreenPopups.h"
#include "ScreenRewards.h"
#include "ScreenShop.h"
#include "ScreenTitle.h"

namespace art {

// Each family is opened before the register calls that belong to it, so a new call has to go below
// the right `beginFamily`. Families are not sheets: the title's backdrop and sprites both add
// frames to the Game sheet, the shop's scene and rows to the Shop sheet.
void registerScreens() {
    beginFamily("title");
    title::registerBackdrop();
    title::registerSprites();
    title::registerComic();
    beginFamily("stage-map");
    map::registerBackdrop();
    map::registerPath();
    map::registerHud();
    beginFamily("popups");
    popups::registerBoards();
    popups::registerNamePlates();
    beginFamily("shop");
    shop::registerScene();
    shop::registerRows();
    beginFamily("overlays");
    overlays::registerBoards();
    overlays::registerResults();
    beginFamily("rewards");
    rewards::registerLottery();
    rewards::registerDaily();
    beginFamily("digits");
    digits::registerDigits();
}

}  // namespace art
