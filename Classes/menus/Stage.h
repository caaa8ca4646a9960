// Stage is the stage map, the level-select scene: the 42 levels of three episodes as numbered
// stones along a marsh path that scrolls sideways from the house on the left. Levels up to
// levelReached can be played and the newest one turns a light; locked ones shake when touched.
// Pictures along the path announce where each creature, gun, item and defence is first met.
// A heads-up display shows coins, revive potions, bags and the energy battery. From here the
// player opens the selection popup of a level (or of the New Year battle from level 3 on),
// the battery popup, the lottery and the shop.
//
// Everything that scrolls sits on mapLayer, whose x is the scroll offset, kept within
// [-11080, 0] by the drag. The map is rebuilt from the save record on every visit.
//
// The code is split by concern: Stage.cpp (building, the refresh signal, the counters, the
// battery, the keys), StageLevels.cpp (stones, buttons and episode signs), StageMarkers.cpp
// (the announcement markers and their ripples), StageHud.cpp (arrows, shop, New Year and
// lottery buttons, foreground and snow) and StageTouch.cpp (dragging, the arrows' page moves
// and the buttons' handlers). The battery's recharge and cells are BatteryCells'.
#pragma once

#include "BatteryCells.h"
#include "Geometry.h"
#include "Input.h"
#include "Scene.h"

class Stage : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    Stage();
    const char* className() const override { return "Stage"; }

    bool initStage();
    void unlockItems();
    void update(float dt);

    // Energy: recharge, draw the cells, and keep the partial cell filling every 10 s.
    void reFreshBattary();
    // The counters show the record again (both arguments are ignored).
    void coinF(bool, int);

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    void toBattleCallBack(engine::Node* sender);
    void notReadyCallBack(engine::Node* sender);
    void arrowCallBack(engine::Node* sender);
    void shopCallBack(engine::Node* sender);
    void newYearPassCallBack(engine::Node* sender);
    void lotteryCallBack(engine::Node* sender);
    void keyCallBack(int keyCode);
    void waterWeaves(engine::Node* marker);
    void removeObject(engine::Node* node);

    // The level geometry: where level L's stones start, and whether its button sits low.
    static float levelX(int level);
    static bool isLowLevel(int level);
    static float buttonY(int level);

    engine::Node* mapLayer() const { return mapLayer_.get(); }
    // The button of level L (the item tagged L in the menu tagged L), or null.
    engine::Node* levelButton(int level) const;
    float initialOffset() const { return initialOffset_; }

private:
    void buildBackground();
    void buildLevels();
    void buildLevel(int level);
    void buildEpisodeEnd(int episode);
    void addHouse();
    void buildCounters();
    void buildArrows();
    void buildShopButton();
    void buildForeground();
    void buildSnow();
    void buildNewYearAndLottery();
    // The battery popup, grown from the battery counter.
    void openBatteryPopup();
    // The selection popup of `level`, grown from `origin`.
    void openSelection(int level, engine::Vec2 origin);
    void finishMove();

    engine::Ptr<engine::Node> mapLayer_;
    engine::Vec2 lastTouch;
    float initialOffset_ = 0;
    BatteryCells battery_;
};
