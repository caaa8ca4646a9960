// The battle's head-up display (coins, bags, pause button, house health, wave progress) and
// the level titles shown at the start.
#include <string>

#include "Actions.h"
#include "BattleTags.h"
#include "CharMapLabel.h"
#include "Dictionary.h"
#include "Game.h"
#include "House.h"
#include "ImageItem.h"
#include "Label.h"
#include "Menu.h"
#include "SaveRecord.h"
#include "Sprite.h"

using namespace engine;

namespace {

constexpr int kHudZ = 100;

// Returns a raw pointer for further setup, such as a chained setScale; it stays good while the
// sprite is a child of the battle.
Sprite* place(Game* battle, Ptr<Sprite> s, Vec2 p, int z, int tag = kNoTag) {
    s->setPosition(p);
    battle->addChild(s, z, tag);
    return s.get();
}

// The yellow digits of the coin and bag counters.
void addCounter(Game* battle, int value, Vec2 p, int tag) {
    Ptr<CharMapLabel> label = CharMapLabel::create("numbers5.png", 25, 41, U'0', std::to_string(value));
    // Anchored at the left edge, so a longer number grows to the right, away from the icon.
    label->setAnchor({0, 0.5f});
    label->setScale(0.7f);
    label->setColor({255, 255, 0});
    label->setPosition(p);
    battle->addChild(label, kHudZ, tag);
}

}  // namespace

void Game::buildHud() {
    place(this, Sprite::createWithFrameName("CoinIcon.png"), {535, 599}, kHudZ)->setScale(0.75f);
    addCounter(this, 0, {555, 599}, kCoinLabelTag);
    place(this, Sprite::createWithFrameName("reds.png"), {415, 599}, kHudZ)->setScale(0.6f);
    // Coins start from 0 in each battle, while the bags start from the saved total.
    addCounter(this, m_saveData.bags, {435, 599}, kBagLabelTag);

    Ptr<ImageItem> pause = ImageItem::fromFrames("PauseButton.png", [this](Node* sender) { pauseCallBack(sender); });
    pause->setScale(1.2f);
    pause->setPosition(39, 595);
    pause->setTag(kPauseTag);
    Ptr<Menu> menu = Menu::create({pause});
    menu->setPosition(0, 0);
    addChild(menu, 110, kPauseTag);

    Ptr<Sprite> healthFrame = Sprite::createWithFrameName("EnergyBars3.png");
    healthFrame->setAnchor({0, 0.5f});
    healthFrame->setScaleX(0.85f);
    // The left edge goes where the unscaled picture, centred on x 253, would have it; the 0.85
    // scale then shortens only the right end.
    place(this, healthFrame, {253 - healthFrame->width() / 2, 599}, kHudZ);
    Sprite* health = place(this, Sprite::createWithFile("barGreen.png"), {64, 599}, 101, kHealthBarTag);
    health->setAnchor({0, 0.5f});
    health->setScaleX(House::kFullBar);

    place(this, Sprite::createWithFrameName("EnergyBars2.png"), {789, 599}, kHudZ);
    Sprite* waves = place(this, Sprite::createWithFile("barGreen.png"), {931, 599}, 101, kWaveBarTag);
    waves->setColor({255, 0, 0});
    // Anchored on the right, so the bar grows leftwards from x 931 as setProgress stretches it.
    // With half of the waves out it heads for a scale of 7.15, and the marker for x 790.
    waves->setAnchor({1, 0.5f});
    waves->setScaleX(0.1f);
    place(this, Sprite::createWithFrameName("EnergyBars1.png"), {930, 609}, 102, kWaveMarkerTag);
}

// The episode name and the level name fade in after a second and go again.
void Game::showTitles() {
    // Fourteen levels make an episode: level 15 gives section 1 and the number 1, level 14 still
    // section 0 and the number 14.
    const std::string section = dicText("Section", (level_ - 1) / 14);
    const std::string name =
        std::to_string((level_ - 1) % 14 + 1) + ". " + dicText("PassNames", level_ - 1);
    const struct {
        std::string text;
        Vec2 p;
        float size;
    } titles[] = {{section, {480, 470}, 40}, {name, {480, 420}, 30}};
    for (const auto& t : titles) {
        Ptr<Label> label = Label::create(t.text, t.size);
        label->setPosition(t.p);
        // Starts invisible, or the title would show during the one-second wait. The whole sequence
        // takes 3.8 s before the label is removed.
        label->setOpacity(0);
        label->run(Sequence({Wait(1), FadeIn(0.5f), Wait(2), FadeOut(0.3f),
                             Call([this](Node* n) { removeObject(n); })}));
        addChild(label, kHudZ);
    }
}
