/*
 * Plays the game with one simulated finger by reading the scene tree and queueing touches and
 * keys. Before a frame, beforeFrame releases a finished tap or hands the top scene to the handler
 * for an overlay, battle or menu; after it, afterFrame counts newly fired bullets. A tap spans two
 * frames: tapAt presses and sets liftDue_, and the next beforeFrame lifts. The result board's
 * handler stores the outcome and sets continued_; when that overlay is gone, endBattle books the
 * battle and resets the counters. nextLook_ spaces out the button searches, while aiming runs
 * between them.
 */
#include "AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "App.h"
#include "BattleTags.h"
#include "BatteryCells.h"
#include "Bullet.h"
#include "Clock.h"
#include "GameData.h"
#include "Game.h"
#include "GunIds.h"
#include "ImageItem.h"
#include "Input.h"
#include "Menu.h"
#include "MenuItem.h"
#include "Monster.h"
#include "OverlayCodes.h"
#include "Page.h"
#include "PauseLayer.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "Shop.h"
#include "Sprite.h"
#include "Stage.h"
#include "StageTags.h"
#include "Weapon.h"

namespace desktop {

using namespace engine;

namespace {

constexpr int kFinger = 0;
constexpr unsigned long kLookEvery = 6;  // frames between looks for buttons and popups

// Depth first; `visit` returns true to stop.
bool walk(Node* root, const std::function<bool(Node*)>& visit) {
    if (visit(root)) return true;
    for (const Ptr<Node>& c : root->children())
        if (walk(c.get(), visit)) return true;
    return false;
}

// The direct child of the top scene that is a T.
template <class T>
T* layerOf(Scene* scene) {
    for (const Ptr<Node>& c : scene->children())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Nothing above the node is still moving it into place (a board swinging in, a popup growing).
bool settled(Node* node) {
    // The walk starts at the parent, so an animation on the node itself does not hold up a tap.
    for (Node* n = node->parent(); n; n = n->parent())
        if (n->runningActions() > 0) return false;
    return true;
}

// A menu item a finger could press now.
bool pressable(Node* node) {
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!item || !item->enabled() || !item->visibleInTree()) return false;
    // The nearest Menu above the item decides; an item with no Menu above it counts as pressable.
    for (Node* n = item->parent(); n; n = n->parent())
        if (auto* menu = dynamic_cast<Menu*>(n)) return menu->enabled();
    return true;
}

// The first pressable picture button showing `picture`.
MenuItem* buttonShowing(Node* root, const std::string& picture) {
    MenuItem* found = nullptr;
    walk(root, [&](Node* n) {
        auto* item = dynamic_cast<ImageItem*>(n);
        if (!item || !pressable(item)) return false;
        auto* normal = dynamic_cast<Sprite*>(item->child(ImageItem::kNormalTag));
        if (!normal || normal->pictureName() != picture) return false;
        found = item;
        return true;
    });
    return found;
}

// The cast is valid because pressable has already refused whatever is not a MenuItem.
MenuItem* buttonTagged(Node* root, int tag) {
    MenuItem* found = nullptr;
    walk(root, [&](Node* n) {
        if (n->tag() != tag || !pressable(n)) return false;
        found = static_cast<MenuItem*>(n);
        return true;
    });
    return found;
}

Vec2 middleOf(Node* node) { return node->toWorldSpace({node->width() / 2, node->height() / 2}); }

// Keeps a margin of 5 points inside the 960 × 640 area, so a button centred at x = 957 is left
// alone.
bool onScreen(Vec2 p) { return p.x > 5 && p.x < 955 && p.y > 5 && p.y < 635; }

}  // namespace

// A count below 1 becomes 1: both 0 and -3 play a single battle.
AutoPlayer::AutoPlayer(int battles) : battles_(battles < 1 ? 1 : battles) {}
AutoPlayer::~AutoPlayer() = default;

void AutoPlayer::press(Vec2 at) {
    App::get().queueTouch({TouchEvent::Began, kFinger, at});
    fingerDown_ = true;
    finger_ = at;
}

// finger_ follows the move, so that a later lift ends the touch where the finger really is.
void AutoPlayer::moveTo(Vec2 at) {
    App::get().queueTouch({TouchEvent::Moved, kFinger, at});
    finger_ = at;
}

// Does nothing when no finger is down, so callers need not check first.
void AutoPlayer::lift() {
    if (!fingerDown_) return;
    App::get().queueTouch({TouchEvent::Ended, kFinger, finger_});
    fingerDown_ = false;
}

void AutoPlayer::tap(Node* item) {
    tapAt(middleOf(item));
}

void AutoPlayer::tapAt(Vec2 at) {
    if (fingerDown_) {
        lift();  // one finger: the trigger comes up first, the tap follows on the next frame
        // Overrides the wait of kLookEvery frames a caller may have set, so the search that found
        // the button runs again on the next frame.
        nextLook_ = frame_ + 1;
        return;
    }
    press(at);
    liftDue_ = true;
}

void AutoPlayer::beforeFrame() {
    ++frame_;
    if (finished_) return;
    App& app = App::get();
    // legStart_ is reset by endBattle, so the limit covers one battle with the menus leading to
    // it, not the whole run.
    if (app.gameTime() - legStart_ > kGiveUpSeconds) {
        lift();
        finished_ = true;
        gaveUp_ = true;
        won_ = false;
        return;
    }
    // The press has now lasted one frame. Returning after the lift keeps a new press out of the
    // same frame.
    if (liftDue_) {
        liftDue_ = false;
        lift();
        return;
    }
    Scene* top = app.runningScene();
    if (!top || app.hasPendingSceneChange()) return;

    // The overlay is tested before the battle because both can be children of the same scene, and
    // the overlay must get the touches.
    if (auto* overlay = layerOf<PauseLayer>(top)) {
        onPauseLayer(overlay);
        return;
    }
    if (onGuides(top)) return;
    if (continued_) {
        // The board has paid and handed over to the map or the shop.
        lift();
        endBattle();
        if (finished_) return;
    }
    // Battles come before the nextLook_ test because aiming must run on every frame; onBattle
    // applies the wait to its button searches itself.
    if (auto* game = layerOf<Game>(top)) {
        onBattle(game);
        return;
    }
    if (frame_ < nextLook_) return;
    nextLook_ = frame_ + kLookEvery;
    if (fingerDown_) {
        lift();
        return;
    }
    onMenus(top);
}

void AutoPlayer::endBattle() {
    // The line must be made first: summary reads continued_, won_, coinsPaid_ and shots_, and with
    // continued_ already cleared it would say "none".
    summaries_.push_back(summary());
    ++battlesDone_;
    if (won_) ++wins_, highestWon_ = std::max(highestWon_, level_);
    allWon_ = allWon_ && won_;
    continued_ = false;
    shopDue_ = true;
    legStart_ = App::get().gameTime();
    // After the last battle the result fields keep their values; they are cleared only when
    // another battle follows.
    if (battlesDone_ >= battles_) {
        finished_ = true;
        return;
    }
    won_ = false;
    coinsPaid_ = 0;
    shots_ = 0;
    tappedRaft_ = nullptr;
}

void AutoPlayer::onMenus(Scene* top) {
    auto* shop = layerOf<Shop>(top);
    if (!shop) inShop_ = false;
    if (shop) {
        onShop(shop);
    } else if (auto* page = layerOf<Page>(top)) {
        if (onDailyReward(page) || claimOrTap(page)) return;
        if (MenuItem* start = buttonShowing(page, "2.png")) tap(start);
    } else if (auto* stage = layerOf<Stage>(top)) {
        onMap(stage);
    }
}

void AutoPlayer::onMap(Stage* stage) {
    using namespace stagetags;
    if (onLottery(stage)) return;
    for (const Ptr<Node>& c : stage->children()) {
        auto* popup = dynamic_cast<Popups*>(c.get());
        if (!popup) continue;
        Sprite* board = popup->board();
        // A board still moving, or not there yet, stops the whole map handler, so nothing behind
        // the popup is tapped.
        if (!board || board->runningActions() > 0) return;
        // The selection: stamp what to carry, go on, then to battle. Any other popup closes.
        if (popup->popupKind == Popups::kSelection && onSelection(popup)) return;
        MenuItem* go = popup->popupKind == Popups::kSelection ? buttonTagged(board, Popups::kGoTag)
                                                               : buttonShowing(board, "BuyCoins_Icons6.png");
        if (go) tap(go);
        return;
    }
    if (shopDue_) {
        // Cleared before the button is tested: a visit that is not wanted or not possible now is
        // dropped until the next battle ends.
        shopDue_ = false;
        // The menu and the item inside it carry the same tag, hence the two look-ups.
        Node* menu = stage->child(kShopButton);
        if (Node* shop = menu ? menu->child(kShopButton) : nullptr; shop && wantsToShop() && pressable(shop)) {
            tap(shop);
            return;
        }
    }
    if (m_saveData.battery < 1) {
        // Wait as a player would: the clock moves on to the end of the unit, and the map's
        // 10 s refresh of the battery picks it up.
        if (frame_ >= nextClockJump_) {
            const int waited = BatteryCells::waited(GameData::getTimeNow());
            // Jumps to one second past the end of the current unit. With a unit of 600 s, say, and
            // 1450 s waited, 1450 % 600 = 250, so the jump is 600 - 250 + 1 = 351 s, reaching
            // 1801.
            engine::Clock::jump(BatteryCells::kUnitTime - waited % BatteryCells::kUnitTime + 1);
            ++clockJumps_;
            // 720 frames are 12 s at 60 frames a second, longer than the map's 10 s refresh, so
            // the refresh can act before another jump is made.
            nextClockJump_ = frame_ + 12 * 60;
        }
        return;
    }
    // A fresh record with levelReached 0 gives level 1, and values past kLastLevel give the last
    // level.
    const int newest = std::min(std::max(m_saveData.levelReached, 1), kLastLevel);
    Node* button = stage->levelButton(newest);
    if (button && pressable(button) && onScreen(middleOf(button))) tap(button);
}

void AutoPlayer::onPauseLayer(PauseLayer* layer) {
    if (frame_ < nextLook_) return;
    nextLook_ = frame_ + kLookEvery;
    if (fingerDown_) {
        lift();
        return;
    }
    // The continue button has been tapped already; a second tap while the layer is still there
    // could land on something else.
    if (continued_) return;
    if (Node* gift = layer->child(PauseLayer::kGiftBoardTag)) {
        if (gift->runningActions() == 0)
            if (MenuItem* take = buttonShowing(gift, "getGift.png")) tap(take);
        return;
    }
    Sprite* board = layer->resultBoard();
    if (!board || board->runningActions() > 0) return;
    if (MenuItem* go = buttonTagged(board, PauseLayer::kContinueTag)) {
        won_ = layer->overlayKind == kWinBoard || layer->overlayKind == kNewYearBoard;
        // The New Year board's amount keeps the coins in its last four digits: 30500 % 10000 gives
        // 500.
        coinsPaid_ = layer->overlayKind == kNewYearBoard ? layer->overlayAmount % 10000 : layer->settledAmount();
        tap(go);
        // The finger is up at this point, so the tap really was pressed and the battle can be
        // marked for endBattle.
        continued_ = true;
        return;
    }
    if (board->child(PauseLayer::kCountdownTag)) {
        // The revive offer: a potion is worth spending; without one the bot lets the battle go.
        MenuItem* choice = m_saveData.revivePotions >= 1 ? buttonShowing(board, "pauseButtom.png")
                                                         : buttonShowing(board, "BuyCoins_Icons6.png");
        if (choice) tap(choice);
        return;
    }
    if (layer->overlayKind == kPauseBoard || layer->overlayKind == kSettingsBoard) {
        // Not asked for by the bot (the window lost focus, say): back to the battle.
        App::get().queueKey({kKeyBack, true});
        App::get().queueKey({kKeyBack, false});
    }
}

void AutoPlayer::onBattle(Game* game) {
    level_ = game->level();
    // A reward round that is handled here takes the whole frame; otherwise buttons, then items,
    // then aiming get their turn, and the first to act ends it.
    if (onRewardRound(game)) return;
    if (frame_ >= nextLook_) {
        nextLook_ = frame_ + kLookEvery;
        if (claimOrTap(game) || switchDryGun(game)) return;
    }
    if (!liftDue_ && useItems(game)) return;
    aim(game);
}

// Reward popups of gift boxes (the boxes open by themselves) and the raft.
bool AutoPlayer::claimOrTap(Node* root) {
    if (MenuItem* take = buttonShowing(root, "getGift.png"); take && settled(take)) {
        tap(take);
        return true;
    }
    if (Node* menu = root->child(kRaftTag)) {
        Node* raft = menu->child(kRaftTag);
        if (raft && raft != tappedRaft_.get() && pressable(raft) && onScreen(middleOf(raft))) {
            tappedRaft_ = raft;  // once: it sinks 0.2 s after the tap
            tap(raft);
            return true;
        }
    }
    return false;
}

// A gun that has fired its last round is put away for one that still has ammunition; the
// shotgun never runs out.
bool AutoPlayer::switchDryGun(Game* game) {
    const int id = game->weaponInHand();
    if (id == kShotgunId || !game->gunInHand() || !isGunId(id)) return false;
    // A gun is dry only when both the loaded rounds and the stored ammunition are gone.
    if (game->gunInHand()->bulletNum > 0 || m_saveData.weaponStates[gunOfId(id)].ammo >= 1) return false;
    const int equip = m_saveData.weaponEquip;
    // The last two decimal digits are the carried guns, each one more than its index in
    // weaponStates. With 153 the digits are 5 and 3: if gun index 4 is dry, code 5 is skipped and
    // 3 is picked if it has ammunition. The highest usable code wins, and 1 remains when neither
    // qualifies.
    const int codes[2] = {equip / 10 % 10, equip % 10};
    int pick = 1;
    for (int code : codes)
        if (code > 1 && code <= 6 && code != gunOfId(id) + 1 && code > pick &&
            m_saveData.weaponStates[code - 1].ammo >= 1)
            pick = code;
    Node* menu = game->child(kGunIconTag + pick);
    MenuItem* icon = menu ? buttonTagged(menu, kGunIconTag + pick) : nullptr;
    if (!icon) return false;
    tap(icon);
    return true;
}

void AutoPlayer::afterFrame() {
    Game* game = Game::current();
    // Outside the running battle the list is emptied, so bullets of one battle are not compared
    // with those of the next.
    if (!game || App::get().runningScene() != game->runningScene()) {
        seenBullets_.clear();
        return;
    }
    std::vector<Ptr<Bullet>> now;
    for (const Ptr<Bullet>& b : game->bullets()) {
        if (!isGunId(b->kind)) continue;
        bool old = false;
        for (const Ptr<Bullet>& s : seenBullets_)
            if (s == b) old = true;
        // A shot is a gun bullet absent from the previous frame's list: with a and b seen before
        // and b, c and d now, shots_ grows by 2. Bullets of other kinds are skipped.
        if (!old) ++shots_;
        now.push_back(b);
    }
    seenBullets_ = std::move(now);
}

std::string AutoPlayer::summary() const {
    // Once the run has ended normally, endBattle has cleared continued_, so the stored line is
    // returned instead of a new one saying "none". After giving up, the line is built from the
    // current state.
    if (finished_ && !continued_ && !gaveUp_ && !summaries_.empty()) return summaries_.back();
    char line[160];
    std::snprintf(line, sizeof line, "autoplay: level %d %s, %.1f game s, coins %d, shots %d", level_,
                  !continued_ ? "none" : won_ ? "win" : "loss", App::get().gameTime(), coinsPaid_, shots_);
    return line;
}

}  // namespace desktop
