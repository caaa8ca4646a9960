// AutoPlayer is the runner's bot (--autoplay). It plays the way a player would, through the
// real touch path only: it looks at the screen before every frame and queues finger events on
// the App, never calling into the game's handlers.
//
// On the title page it taps start (a new player's first start goes straight into level 1). On
// the stage map it taps the newest level's button, and on the selection popup it stamps the
// best guns and items it has (AutoPlayerSelection.cpp) and presses next and then the battle
// button. When the battery is empty it
// moves the clock on, as a player would wait, until the map has recharged a unit. In the
// battle it holds a finger on the creature that most threatens the house, led by its
// movement, or with the shotgun where the blast catches the most threat (AutoPlayerAim.cpp),
// lifts the finger when there is nothing to shoot, takes
// another gun from the weapon bar when the one in hand has run dry, taps the raft, and claims
// gift popups and unlock gifts. It drags the items it carries onto the thickest crowd and
// fires the big bomb when the house is in danger. On the revive offer it spends a potion when it has one and
// declines otherwise. On each result board it presses continue; once the board has paid and
// left, that battle is over and its summary line is kept. After `battles` battles the run is
// over: the exit code is 0 when every battle was won and 1 otherwise.
//
// In the shop it follows the first-visit guide, then spends coins by a fixed policy, one
// purchase at a time and at most kShopPurchases a visit: rounds for an owned gun that is
// below half, the cheapest gun not yet owned when the coins cover it, the cheapest upgrade
// of a gun or defence (a dear one only when it leaves the next gun affordable), grenades and
// carried items in stock, the wooden wall and then the other defences, then shotgun shells
// up to a full tube. Then it presses next to the map (AutoPlayerShop.cpp).
// After a battle, the map sends it to the shop first when the policy has something to buy.
//
// A battle that reaches no result board within kGiveUpSeconds of game time ends the run as a
// loss.
//
// The reward screens (AutoPlayerRewards.cpp): in the New Year reward round it slashes back and
// forth across the beast; on the map it spins the lottery while it has the bags for a spin and
// then closes it; on the title page it opens the daily reward's box.
//
// The first battle's tutorial (AutoPlayerGuide.cpp): it touches the screen guide away, taps
// the bottles, drags the grenade when shown how, and fires the big bomb through its guide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Object.h"

class Bullet;
class Monster;
class Game;
class PauseLayer;
class Popups;
class Shop;
class Stage;
class Page;

namespace engine {
class Node;
class Scene;
}

namespace desktop {

class AutoPlayer {
public:
    static constexpr double kGiveUpSeconds = 1800;
    static constexpr int kShopPurchases = 8;

    explicit AutoPlayer(int battles = 1);
    ~AutoPlayer();

    // Queues this frame's finger events; call before App::step().
    void beforeFrame();
    // Counts the shots of the frame just run; call after App::step().
    void afterFrame();

    bool finished() const { return finished_; }
    int exitCode() const { return battlesDone_ > 0 && allWon_ && !gaveUp_ ? 0 : 1; }
    // The line of the battle under way or, between battles, of the last one:
    // "autoplay: level 1 win, 83.2 game s, coins 230, shots 57"
    std::string summary() const;
    // One line per battle finished so far, in order.
    const std::vector<std::string>& summaries() const { return summaries_; }
    int battlesDone() const { return battlesDone_; }
    // The run ended without its battles done (no result board in time).
    bool gaveUp() const { return gaveUp_; }
    // Times the bot moved the clock on to wait for energy.
    int clockJumps() const { return clockJumps_; }
    // The run as a whole: "autoplay: campaign 6 battles, 6 won, 0 lost, highest level 6,
    // reached 7, 0.2 game h, 41.0 wall s, 5 shop visits, 9 purchases".
    std::string campaignSummary(double wallSeconds) const;
    int shopVisits() const { return shopVisits_; }
    int purchases() const { return purchases_; }

    // What the run has seen so far (tests).
    int level() const { return level_; }
    bool won() const { return won_; }
    int coinsPaid() const { return coinsPaid_; }
    int shotsFired() const { return shots_; }

private:
    // One finger: a tap is a press on one frame and a lift on the next; the trigger finger
    // stays down and follows its target.
    void press(engine::Vec2 at);
    void moveTo(engine::Vec2 at);
    void lift();

    void onPauseLayer(PauseLayer* layer);
    // Between battles: the title page, the shop, the map and its popups.
    void onMenus(engine::Scene* top);
    void onMap(Stage* stage);
    void onShop(Shop* shop);
    // Stamps the best guns and items on the selection boards (AutoPlayerSelection.cpp); true
    // while that takes a tap.
    bool onSelection(Popups* popup);
    // Whether the spending policy has something to buy with the coins held.
    static bool wantsToShop();
    // Scrolls the shop's list by dragging until the point `rowY` of the content shows.
    void dragList(float delta);
    void endBattle();
    void onBattle(Game* game);
    bool claimOrTap(engine::Node* root);
    // The reward screens; each returns true when it handled the frame.
    bool onRewardRound(Game* game);
    bool onLottery(Stage* stage);
    bool onDailyReward(Page* page);
    bool switchDryGun(Game* game);
    // Drags a carried item onto the thickest crowd, or fires the big bomb for the house
    // (AutoPlayerItems.cpp); true while that takes the finger.
    bool useItems(Game* game);
    // The first-battle tutorial and its guide scene (AutoPlayerGuide.cpp); true while it
    // takes the frame.
    bool onGuides(engine::Scene* top);
    static constexpr unsigned long kLookEveryGuide = 6;  // frames between taps on a guide
    // Where the trigger finger holds (AutoPlayerAim.cpp).
    void aim(Game* game);
    // Remembers where each creature stands and how it has been moving.
    void trackCreatures(Game* game);
    engine::Vec2 velocityOf(const Monster* creature) const;
    // Taps the middle of the node (a menu item or a picture) as the screen shows it.
    void tap(engine::Node* item);
    void tapAt(engine::Vec2 at);

    bool fingerDown_ = false;
    bool liftDue_ = false;
    engine::Vec2 finger_;
    int level_ = 0;
    bool continued_ = false;  // continue pressed on a result board
    bool finished_ = false;
    bool won_ = false;
    int battles_ = 1;
    int battlesDone_ = 0;
    bool allWon_ = true;
    bool gaveUp_ = false;
    double legStart_ = 0;  // game time when the bot set out for the battle under way
    unsigned long nextClockJump_ = 0;
    int clockJumps_ = 0;
    std::vector<std::string> summaries_;
    int wins_ = 0;
    int highestWon_ = 0;
    bool inShop_ = false;
    bool shopDue_ = false;  // a battle ended since the last shop visit
    int shopActions_ = 0;
    int shopVisits_ = 0;
    int purchases_ = 0;
    int lastCoins_ = -1;
    int coinsPaid_ = 0;
    int shots_ = 0;
    unsigned long frame_ = 0;
    engine::Ptr<engine::Node> tappedRaft_;  // held, so a later raft never shares its address
    unsigned long nextLook_ = 0;  // overlays and buttons are looked for ten times a second
    std::vector<engine::Ptr<Bullet>> seenBullets_;
    int slashStep_ = 0;  // frames into the current slash
    int dragStep_ = 0;              // frame of an item drag under way (0: none)
    engine::Vec2 dragFrom_, dragTo_;
    unsigned long nextItem_ = 0;    // no item before this frame
    int itemTurn_ = 0;              // the item slot tried first next time
    unsigned long dragPause_ = 0;   // frames after the drag under way before the next
    struct Tracked {
        const Monster* creature;  // compared only, never followed
        uint64_t arrival;         // with the address: a creature made where a gone one lay is another
        engine::Vec2 at, velocity;
    };
    std::vector<Tracked> tracks_;
    double trackedAt_ = 0;
};

}  // namespace desktop
