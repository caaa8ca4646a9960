// AutoPlayer is the runner's bot (--autoplay). It plays one battle the way a player would,
// through the real touch path only: it looks at the screen before every frame and queues
// finger events on the App, never calling into the game's handlers.
//
// On the title page it taps start; in the battle it holds a finger
// on the nearest live creature in the firing zone (the one closest to the house) and follows
// it, lifts the finger when there is nothing to shoot, takes another gun from the weapon bar
// when the one in hand has run dry, taps the raft, and claims gift popups and unlock gifts.
// On the revive offer it spends a potion when it has one and declines otherwise. On the first
// result board it presses continue; once the board has paid and left, the run is over: the
// exit code is 0 for a win and 1 for a loss, and summary() gives one line about the run.
//
// A run that reaches no result board within kGiveUpSeconds of game time ends as a loss.
#pragma once

#include <string>
#include <vector>

#include "Geometry.h"
#include "Object.h"

class Bullet;
class Game;
class PauseLayer;

namespace engine {
class Node;
}

namespace desktop {

class AutoPlayer {
public:
    static constexpr double kGiveUpSeconds = 1800;

    AutoPlayer();
    ~AutoPlayer();

    // Queues this frame's finger events; call before App::step().
    void beforeFrame();
    // Counts the shots of the frame just run; call after App::step().
    void afterFrame();

    bool finished() const { return finished_; }
    int exitCode() const { return won_ ? 0 : 1; }
    // "autoplay: level 1 win, 83.2 game s, coins 230, shots 57"
    std::string summary() const;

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
    void onBattle(Game* game);
    bool claimOrTap(engine::Node* root);
    bool switchDryGun(Game* game);
    void aim(Game* game);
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
    int coinsPaid_ = 0;
    int shots_ = 0;
    unsigned long frame_ = 0;
    const engine::Node* tappedRaft_ = nullptr;  // compared only, never followed
    unsigned long nextLook_ = 0;  // overlays and buttons are looked for ten times a second
    std::vector<engine::Ptr<Bullet>> seenBullets_;
};

}  // namespace desktop
