// Popups is the dimmed full-screen layer that hosts one popup over the stage map or the shop,
// chosen by its kind:
// - the battery popup (kind 1): the energy cells, the time to the next unit and, with no
//   energy left, a warning; with energy left a touch outside the board closes it;
// - the tips popup (kind 4): the picture and description of one gun, item or defence;
// - the pre-battle selection (kind 6): a weapon board, then an item board, each with the
//   choices stamped; its battle button writes weaponEquip and propEquip, spends one unit of
//   energy and replaces the scene with the battle of the chosen level.
// It swallows every touch, so nothing under it reacts. It removes itself when done, or goes
// with the scene when the battle replaces it.
//
// The code is split by popup: Popups.cpp (creation, the board animations, touches),
// PopupsBattery.cpp, PopupsTips.cpp, PopupsSelection.cpp (the two boards and the stamps)
// and PopupsBattle.cpp (closing, moving on and starting the battle).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BatteryCells.h"
#include "ColorLayer.h"
#include "Input.h"
#include "Sprite.h"

class Popups : public engine::ColorLayer {
public:
    // Where the popup was opened from (nothing here depends on it).
    static constexpr int kFromShop = 0;
    static constexpr int kFromMap = 1;
    // Kinds.
    static constexpr int kBattery = 1;
    static constexpr int kTips = 4;
    static constexpr int kSelection = 6;
    // Tags: the battery and tips board, the selection boards, their parts.
    static constexpr int kInfoBoardTag = 14;
    static constexpr int kPartialCellTag = 15;
    static constexpr int kSelectionBoardTag = 18;
    static constexpr int kCountdownTag = 20;
    static constexpr int kBatteryLabelTag = 21;
    static constexpr int kGoTag = -10;          // the next and battle buttons and their menus
    static constexpr int kChoiceMenuBase = 200;  // the menu of choice i is tagged 200 + i
    static constexpr int kMaxWeapons = 2;
    static constexpr int kMaxProps = 4;
    static constexpr int kOfferedProps = 8;  // items 0..7; the big bomb is not offered
    static constexpr int kTutorialLevel = 2;
    static constexpr int kVeilOpacity = 180;

    static engine::Ptr<Popups> create(int from, int kind, engine::Vec2 origin);
    const char* className() const override { return "Popups"; }

    void setStageId(int level) { stageId = level; }
    void setTipsName(const std::string& name) { tipsName = name; }
    // Builds the popup of popupKind; any other kind builds nothing.
    void showPopup();

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    void battary();
    void tips();
    void weaponSelection();
    void propSelection();

    void closeTheWin(engine::Node* sender);
    void timeSchedule(float dt);
    void reFreshBattary();
    void progressBar(float dt);
    void weaponSelectCallBack(engine::Node* sender);
    void propSelectCallBack(engine::Node* sender);
    void selectionNCallBack(engine::Node* sender);
    void weaponNextCallBack(engine::Node* sender);
    void weaponCloseCallBack(engine::Node* sender);
    void propToBattleCallBack(engine::Node* sender);
    void toBattle();
    void fingerBlink(float dt);

    // The countdown of the battery popup after waiting `elapsed`: minutes and seconds left,
    // and whether the wait is over (the popup then closes).
    struct Countdown {
        int minutes, seconds;
        bool over;
    };
    static Countdown countdownAt(int elapsed);

    engine::Sprite* board() const { return board_.get(); }
    engine::Sprite* hand() const { return hand_.get(); }

    int popupKind = 0;
    int popupFrom = kFromMap;
    engine::Vec2 popupOrigin;
    bool tapOutsideCloses = false;
    int stageId = 0;
    std::string tipsName;
    std::vector<engine::Ptr<engine::Sprite>> selectedWeapons;
    std::vector<engine::Ptr<engine::Sprite>> selectedProps;

private:
    void inScreen(engine::Node* board);
    void outScreen2(engine::Node* board);
    // A selection board with its title, hint, close button and go button.
    engine::Ptr<engine::Sprite> selectionBoard(const char* title, int hintEntry, int goEntry, float goY,
                                               void (Popups::*go)(engine::Node*));
    // One choice on a selection board; owned ones pulse between `small` and `big`.
    void addChoice(engine::Sprite* board, const std::string& picture, int index, engine::Vec2 at, float small,
                   float big, bool owned, int stock, engine::Vec2 stockAt, engine::Vec2 lockAt,
                   void (Popups::*chosen)(engine::Node*));
    void addHand(engine::Sprite* board, engine::Vec2 at);
    // Stamps the choices coded in `digits` (codes index + 1, 0 = empty) that are owned.
    void restoreStamps(const std::vector<int>& codes, bool weapons);
    engine::Ptr<engine::Sprite> stampAt(engine::Node* item, int index, float fromScale, float shrink);
    void choose(engine::Node* item, std::vector<engine::Ptr<engine::Sprite>>& stamps, size_t most);
    static void dropStamp(const engine::Ptr<engine::Sprite>& stamp);
    // Kills every button of a board once one of them has started its exit.
    static void disableButtons(engine::Node* board);
    bool isTutorial() const;

    engine::Ptr<engine::Sprite> board_;
    engine::Ptr<engine::Sprite> hand_;
    bool handAtStart_ = true;
    bool closing_ = false;
    std::unique_ptr<BatteryCells> cells_;
};
