// The bot on the reward screens: the New Year reward round, the lottery and the daily reward.
#include <algorithm>

#include "App.h"
#include "AutoPlayer.h"
#include "BossLayer.h"
#include "Game.h"
#include "ImageItem.h"
#include "Login.h"
#include "LotteryLayer.h"
#include "Menu.h"
#include "Page.h"
#include "SaveRecord.h"
#include "ShopPopups.h"
#include "Stage.h"
#include "StageTags.h"

namespace desktop {

using namespace engine;

namespace {

template <class T>
T* childOf(Node* parent) {
    for (const Ptr<Node>& c : parent->children())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// The first item of the menu tagged `tag` under `parent`, when that menu takes touches.
MenuItem* itemOfMenu(Node* parent, int tag) {
    auto* menu = dynamic_cast<Menu*>(parent ? parent->child(tag) : nullptr);
    if (!menu || !menu->acceptsTouches() || menu->items().empty()) return nullptr;
    MenuItem* item = menu->items().front().get();
    return item->enabled() ? item : nullptr;
}

}  // namespace

// While the round runs, one long slash back and forth across the beast, 60 px a frame: well
// over the 1000 px a second that pay the most.
bool AutoPlayer::onRewardRound(Game* game) {
    auto* round = childOf<BossLayer>(game);
    if (!round) return false;
    if (!round->slicing) {
        lift();
        return true;
    }
    if (liftDue_) return true;
    const Vec2 start = round->centre - Vec2(120, 0);
    if (!fingerDown_) {
        slashStep_ = 0;
        press(start);
        return true;
    }
    ++slashStep_;
    const int phase = slashStep_ % 8;
    moveTo(start + Vec2(60.0f * static_cast<float>(phase < 4 ? phase : 8 - phase), 0));
    return true;
}

// Opens the lottery when the bags pay for a spin, spins while they do, then closes it.
bool AutoPlayer::onLottery(Stage* stage) {
    auto* lottery = childOf<LotteryLayer>(stage);
    const bool affordable = m_saveData.bags >= LotteryLayer::kSpinCost;
    if (!lottery) {
        if (!affordable) return false;
        Node* menu = stage->child(stagetags::kLotteryButton);
        Node* button = menu ? menu->child(stagetags::kLotteryButton) : nullptr;
        auto* item = dynamic_cast<MenuItem*>(button);
        if (!item || !item->enabled()) return false;
        tap(item);
        return true;
    }
    if (lottery->spinning) return true;
    if (affordable)
        if (MenuItem* start = itemOfMenu(lottery, LotteryLayer::kStartMenuTag)) {
            tap(start);
            return true;
        }
    // The close button is the item of the other menu.
    for (const Ptr<Node>& c : lottery->children())
        if (auto* menu = dynamic_cast<Menu*>(c.get()); menu && menu->tag() != LotteryLayer::kStartMenuTag)
            if (!menu->items().empty()) {
                tap(menu->items().front().get());
                return true;
            }
    return true;
}

// Waits for the return gift's board to grow and claims it (a touch beside it would throw the
// gift away), then opens the box the day allows once the panel has swung in, and waits for
// the panel to leave.
bool AutoPlayer::onDailyReward(Page* page) {
    if (auto* gift = childOf<ShopPopups>(page)) {
        Node* board = gift->child(ShopPopups::kBoardTag);
        if (!board || board->runningActions() > 0) return true;
        claimOrTap(gift);
        return true;
    }
    auto* reward = childOf<Login>(page);
    if (!reward) return false;
    Node* panel = reward->child(Login::kPanelTag);
    if (reward->opened || !panel || panel->runningActions() > 0) return true;
    const int tag = reward->day == Login::kBigBoxDay ? Login::kBigBox : Login::kFirstSmallBox;
    if (MenuItem* box = itemOfMenu(panel, tag)) tap(box);
    return true;
}

}  // namespace desktop
