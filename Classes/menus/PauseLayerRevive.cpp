// The revive offer shown when the house falls (a five-second countdown that gives way to the
// lose board) and the New Year result, which pays out bags and coins.
#include "Actions.h"
#include "App.h"
#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Label.h"
#include "PauseLayer.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Stage.h"
#include "Saturating.h"

using namespace engine;

namespace {

constexpr Color3B kOfferRed{105, 13, 13};

Sprite* addPicture(Node* board, const char* frame, Vec2 at, int z = 0) {
    Ptr<Sprite> s = Sprite::createWithFrameName(frame);
    s->setPosition(at);
    board->addChild(s, z);
    return s.get();
}

Label* addLabel(Node* board, const std::string& text, float size, Vec2 at, Color3B colour, int z = 1) {
    Ptr<Label> label = Label::create(text, size);
    label->setColor(colour);
    label->setPosition(at);
    board->addChild(label, z);
    return label.get();
}

}  // namespace

void PauseLayer::reviveInterface(Sprite* board) {
    addPicture(board, "RevivePotion1.png", {62, 336});
    addPicture(board, "reviveNow.png", {351, 482}, 1);
    Label* countdown = addLabel(board, "5", 150, {351, 387}, kOfferRed);
    countdown->setTag(kCountdownTag);
    rollValue = 5;
    addLabel(board, dicText("RevivePayLabels", 3), 40, {320, 300}, kOfferRed);
    addPicture(board, "BuyCoins_Icons3.png", {430, 310});
    addLabel(board, dicFormat("RevivePayLabels", 4, {m_saveData.revivePotions}, "%d"), 35, {351, 250}, kOfferRed);

    addTextButton(board, {351, 187}, dicText("selectionLayer", 0), 35, {41, 37}, false,
                  [this](Node* n) { buyReviveCallBack(n); });
    Ptr<ImageItem> close = ImageItem::fromFrames("BuyCoins_Icons6.png", [this](Node* n) { reviveClose(n); });
    close->setPosition(640, 542);
    boardMenu(board)->addChild(close);

    schedule("autoCounter", [this](float dt) { autoCounter(dt); }, 1.0f);
}

// Shows 5, 4, ... 0, and closes the offer one second after showing 0.
void PauseLayer::autoCounter(float) {
    if (rollValue > 0) {
        --rollValue;
        if (Sprite* board = resultBoard())
            if (auto* countdown = dynamic_cast<Label*>(board->child(kCountdownTag)))
                countdown->setText(std::to_string(rollValue));
        return;
    }
    unschedule("autoCounter");
    reviveClose(nullptr);
}

// A revive is granted even without a potion; a potion, when there is one, is used up.
void PauseLayer::buyReviveCallBack(Node*) {
    if (!beginExit()) return;
    unschedule("autoCounter");
    if (m_saveData.revivePotions >= 1) --m_saveData.revivePotions;
    sceneMessage = kReviveMessage;
    sceneMessageAmount = kReviveAmount;
    App::get().popScene();
}

void PauseLayer::reviveClose(Node*) {
    if (!beginExit()) return;
    Sound::playEffect(2);
    unschedule("autoCounter");
    swingOut([this] { reviveCloseCallBack(); });
}

// The lose board follows; the layer keeps the revive kind.
void PauseLayer::reviveCloseCallBack() { newBoard(&PauseLayer::loseInterface); }

void PauseLayer::nianWinInterface(Sprite* board) {
    const int bags = overlayAmount / 10000;
    const int coins = overlayAmount % 10000;
    MenuItem* go = addTextButton(board, {353, 169}, dicText("WinLabel", 3), 30, {10, 16}, true,
                                 [this](Node* n) { nianGoStageCallBack(n); });
    go->setTag(kContinueTag);
    go->parent()->setTag(kContinueTag);
    addPicture(board, "EndGameTable21.png", {322, 446});
    addPicture(board, "EndGameTable22.png", {324, 458});
    Label* title = addLabel(board, dicText("newYearPassName"), 40, {227, 511}, {122, 154, 50});
    title->setRotation(-6.71f);
    // The name is longer than "Level 1-14": it shrinks to the plate it is written on.
    constexpr float kPlateWidth = 220;
    if (title->width() > kPlateWidth) title->setScale(kPlateWidth / title->width());

    coinRow = makeRow("EndGameLabels2.png", dicText("WinLabel", 4), {86, 29}, std::to_string(bags), {309, 9});
    coinRow->setPosition(345, 314);
    board->addChild(coinRow);
    Ptr<Sprite> bag = Sprite::createWithFrameName("reds.png");
    bag->setScale(0.8f);
    bag->setPosition(345 - coinRow->width() * 0.5f + 5, 319);
    board->addChild(bag, 1);
    totalRow = makeRow("EndGameLabels1.png", dicText("WinLabel", 5), {106, 29}, std::to_string(coins), {314, 9});
    totalRow->setPosition(335, 245);
    board->addChild(totalRow);

    // The battle switched input off when the beast fell.
    App::get().setInputEnabled(true);
}

void PauseLayer::nianGoStageCallBack(Node*) {
    if (!beginExit()) return;
    m_saveData.newYearPending = 0;
    m_saveData.coins = saturatingAdd(m_saveData.coins, overlayAmount % 10000);
    m_saveData.bags = saturatingAdd(m_saveData.bags, overlayAmount / 10000);
    GameData::save();
    App::get().popScene();
    App::get().replaceScene(Stage::scene());
}
