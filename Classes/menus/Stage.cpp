/*
 * Builds the map scene from the save record and keeps its display current. initStage puts
 * everything that scrolls on mapLayer_ and the fixed controls on the Stage itself, then schedules
 * update every 0.01 s. update hides or shows the page arrows by the scroll offset and picks up the
 * lottery's message, while coinF redraws the counters from m_saveData. The build order matters,
 * since later steps use what earlier ones created.
 */
#include "Stage.h"

#include <string>

#include "App.h"
#include "CharMapLabel.h"
#include "Label.h"
#include "Log.h"
#include "Menu.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Shop.h"
#include "Sound.h"
#include "Sprite.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;

namespace {

// The map's cells sit along the top left, the label after them; the partial cell fills from
// the bottom.
const BatteryCells::Layout kMapCells{{38, 592}, 10, kPartialCell, 11, {0.5f, 0}, kBatteryLabel, 10, {250, 592}, false};

}  // namespace

Ptr<Scene> Stage::scene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<Stage> stage = make<Stage>();
    // On failure the caller still gets a scene, only an empty one, so the result can be shown
    // without a null check.
    if (!stage->initStage()) return scene;
    scene->addChild(stage);
    return scene;
}

Stage::Stage() : battery_(this, kMapCells) {}

bool Stage::initStage() {
    Ptr<TouchListener> touch = TouchListener::create(false);
    touch->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    touch->onMoved = [this](Touch& t) { onTouchMoved(t); };
    touch->onEnded = [this](Touch& t) { onTouchEnded(t); };
    addListener(touch);
    // Has to exist before the build calls below, which hang their nodes on it.
    mapLayer_ = Layer::create();

    buildBackground();
    buildLevels();
    unlockItems();
    addHouse();
    // buildLevels works out initialOffset_, so this line cannot move above it.
    mapLayer_->setX(initialOffset_);
    mapLayer_->setSize({kMapWidth, 640});
    addChild(mapLayer_, 0);

    reFreshBattary();
    buildCounters();
    buildArrows();
    buildShopButton();
    buildForeground();
    buildSnow();
    buildNewYearAndLottery();

    // Scheduled after buildArrows, because update uses both arrows without checking for null.
    schedule("update", [this](float dt) { update(dt); }, 0.01f);
    Ptr<KeyListener> keys = KeyListener::create();
    keys->onPressed = [this](int code) { keyCallBack(code); };
    addListener(keys);
    return true;
}

void Stage::reFreshBattary() { battery_.refresh(); }

void Stage::update(float) {
    Node* left = child(kLeftArrow);
    Node* right = child(kRightArrow);
    const float x = mapLayer_->x();
    // At an end its arrow goes; a page move still running there stops.
    if (x >= 0 || x < -kMapWidth) {
        Node* ending = x >= 0 ? left : right;
        // The arrow's visibility also serves as a latch: actions are stopped only on the first
        // tick at an end. Without it, a page move starting from that end would be stopped again on
        // the next tick.
        if (ending->visible()) {
            mapLayer_->stopAllActions();
            ending->setVisible(false);
        }
    } else {
        left->setVisible(true);
        right->setVisible(true);
    }

    // The message is cleared once handled, so the next tick does not repeat it. coinF only
    // redraws, so the amount must already be in the save record by now.
    if (sceneMessage == kLotteryMessage && sceneMessageDetail == kLotteryDetail) {
        coinF(true, sceneMessageAmount);
        sceneMessage = kNoMessage;
        sceneMessageDetail = sceneMessageAmount = 0;
    }
}

void Stage::buildCounters() {
    const struct {
        int labelTag, iconTag;
        const char* icon;
        float iconScale, y;
    } counters[] = {{kCoinLabel, kCoinIcon, "Shop_Images6.png", 1, 590},
                    {kPotionLabel, kPotionIcon, "Shop_Images5.png", 1, 590},
                    {kBagLabel, kBagIcon, "reds.png", 0.8f, 590}};
    for (const auto& c : counters) {
        Ptr<CharMapLabel> label = CharMapLabel::create("numbers5.png", 25, 41, U'0');
        // Anchored at its right edge, so a longer number grows to the left; the spacing in coinF
        // depends on this.
        label->setAnchor({1, 0.5f});
        addChild(label, 10, c.labelTag);
        Ptr<Sprite> icon = Sprite::createWithFrameName(c.icon);
        icon->setScale(c.iconScale);
        addChild(icon, 10, c.iconTag);
    }
    coinF(false, 0);
}

void Stage::coinF(bool, int) {
    // Each counter's icon sits 50 px left of its label, and the next counter 90 px left of
    // that icon.
    const int values[] = {m_saveData.coins, m_saveData.revivePotions, m_saveData.bags};
    const int labels[] = {kCoinLabel, kPotionLabel, kBagLabel};
    const int icons[] = {kCoinIcon, kPotionIcon, kBagIcon};
    // Laid out from right to left. A coin label 100 px wide puts its icon at 930 - 100 - 50 = 780,
    // and the potion label then ends at 690. The text is set before the width is read, so a number
    // gaining a digit pushes everything left of it along.
    float right = 930;
    for (int i = 0; i < 3; ++i) {
        auto* label = static_cast<CharMapLabel*>(child(labels[i]));
        Node* icon = child(icons[i]);
        // A missing label or icon ends the whole redraw, including the battery text below.
        if (!label || !icon) return;
        label->setText(std::to_string(values[i]));
        label->setPosition(right, 590);
        icon->setPosition(right - label->width() - 50, 590);
        right = icon->x() - 90;
    }
    if (auto* battery = dynamic_cast<Label*>(child(kBatteryLabel)))
        battery->setText("x" + std::to_string(m_saveData.battery));
}

void Stage::keyCallBack(int keyCode) {
    if (keyCode != kKeyBack) return;
    Sound::playEffect(2);
    App::get().replaceScene(Shop::scene());
}

// Null before initStage has made mapLayer_, and for a number that no menu on the map carries.
Node* Stage::levelButton(int level) const {
    if (!mapLayer_) return nullptr;
    // The creature markers share the small tags, so the menu is told apart by its kind.
    for (const Ptr<Node>& c : mapLayer_->children())
        if (c->tag() == level && dynamic_cast<Menu*>(c.get())) return c->child(level);
    return nullptr;
}

void Stage::removeObject(Node* node) { node->removeFromParent(); }
