// The stones, the level buttons and the episode signs of the map.
#include <cmath>

#include "Actions.h"
#include "CharMapLabel.h"
#include "Dictionary.h"
#include "Frame.h"
#include "ImageItem.h"
#include "Label.h"
#include "MyMenu.h"
#include "SaveRecord.h"
#include "Sprite.h"
#include "Stage.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;

namespace {

constexpr float kLevelStep = 250;
// With 14 levels to an episode, 13 steps take 3250 px, which leaves 650 px before the next
// episode's first level for four more stones and the sign.
constexpr float kEpisodeStep = 3900;

// A uniform draw of 0 .. n - 1, as a real in [0, 1) times n.
int pick(int n) { return static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * n); }

// At z 0 the stones lie over the background tiles (-100) and under the buttons, signs and house
// (1).
void addStone(Node* layer, const std::string& picture, float x, float y) {
    Ptr<Sprite> stone = Sprite::createWithFrameName(picture);
    stone->setPosition(x, y);
    layer->addChild(stone, 0);
}

Ptr<Sprite> padlock(float scale, Vec2 at) {
    Ptr<Sprite> lock = Sprite::createWithFrameName("Shop_WeaponIcons18.png");
    lock->setScale(scale);
    lock->setPosition(at);
    return lock;
}

}  // namespace

// Levels count from 1, so 1 is taken off before dividing. Level 14 gives 200 + 250 * 13 = 3450;
// level 15 starts the second episode at 200 + 3900 = 4100.
float Stage::levelX(int level) {
    const int e = (level - 1) / kLevelsPerEpisode;
    const int k = (level - 1) % kLevelsPerEpisode;
    return 200 + kLevelStep * k + kEpisodeStep * e;
}

// The parity is counted within the episode, so each episode starts with the same shape: its first
// button is at height 307, its second at 211, and so on in turn.
bool Stage::isLowLevel(int level) { return (level - 1) % kLevelsPerEpisode % 2 == 0; }

float Stage::buttonY(int level) { return isLowLevel(level) ? 307 : 211; }

void Stage::buildBackground() {
    for (int i = 0; i < 11; ++i) {
        for (int flipped = 0; flipped < 2; ++flipped) {
            Ptr<Sprite> tile = Sprite::createWithFrameName("SelectLevel_Ep1.jpg");
            tile->setAnchor({0, 0});
            // Each picture is followed by its mirror image, so that equal edges meet and no seam
            // shows. The second pair starts at 1920, and its mirrored half sits at 2880 with tag
            // kBackgroundTile + 3.
            tile->setPosition(1920.0f * i + 960.0f * flipped, 0);
            tile->setFlippedX(flipped == 1);
            mapLayer_->addChild(tile, -100, kBackgroundTile + 2 * i + flipped);
        }
    }
}

void Stage::buildLevels() {
    for (int e = 0; e < kEpisodes; ++e) {
        for (int k = 0; k < kLevelsPerEpisode; ++k) buildLevel(e * kLevelsPerEpisode + k + 1);
        buildEpisodeEnd(e);
    }
}

void Stage::buildLevel(int level) {
    const int reached = m_saveData.levelReached;
    const float x = levelX(level);
    const bool low = isLowLevel(level);
    // Row 1 serves the levels isLowLevel accepts. Their stones climb from 260 to 320 and the next
    // level's fall from 320 to 260, so the path joins up from one level to the next.
    const float heights[2][4] = {{320, 300, 280, 260}, {260, 280, 300, 320}};
    for (int j = 0; j < 4; ++j) {
        // The stone pictures are drawn at random on every build, so the path looks a little
        // different on each visit. The newest level already counts as reached and gets coloured
        // stones.
        const std::string picture = level <= reached ? numberedName("SelectLevel_Rocks", pick(5))
                                                     : numberedName("SelectLevel_Rocks_grey", pick(2));
        addStone(mapLayer_.get(), picture, x + 50.0f * j, heights[low][j]);
    }

    const bool unlocked = level <= reached;
    const float y = buttonY(level);
    Ptr<ImageItem> button;
    if (unlocked) {
        // The newest level shares its picture with the locked ones; the padlock and the handler
        // are what set those apart.
        button = ImageItem::fromFrames(level == reached ? "SelectLevel_Elements4.png" : "SelectLevel_Elements3.png",
                                       [this](Node* sender) { toBattleCallBack(sender); });
    } else {
        button = ImageItem::fromFrames("SelectLevel_Elements4.png", [this](Node* sender) { notReadyCallBack(sender); });
        button->addChild(padlock(0.7f, {110, 50}), 1);
    }
    if (level == reached) {
        Ptr<Sprite> light = Sprite::createWithFrameName("UnlockedIcons1.png");
        light->setPosition(x + 205, y + 70);
        light->setScale(0.8f);
        light->run(Forever(RotateBy(2.5f, 50)));
        mapLayer_->addChild(light, 0);
        // Scrolls the map so that the newest button lands at kNewestButtonX. For a button left of
        // that the offset stays 0, since a positive one would pull the map away from its left end.
        // If levelReached matches none of the levels, there is no light and the map opens at 0.
        if (x + 200 >= kNewestButtonX) initialOffset_ = std::trunc(kNewestButtonX - (x + 200));
    }
    // The number shown starts again in each episode: level 15 reads 1.
    Ptr<CharMapLabel> number = CharMapLabel::create("numbers5.png", 25, 41, U'0',
                                                    std::to_string((level - 1) % kLevelsPerEpisode + 1));
    number->setAnchor({0.5f, 0.5f});
    number->setPosition(65, unlocked ? 75 : 70);
    button->addChild(number, 5);
    button->setAnchor({0.5f, 0});
    button->setPosition(x + 200, y);
    button->setTag(level);
    // Item and menu both carry the level as their tag, which levelButton relies on. The menu stays
    // at the origin, so the item's position is directly a place on the map.
    Ptr<MyMenu> menu = MyMenu::create(button);
    menu->setShopOrStage(true);
    menu->setPosition(0, 0);
    mapLayer_->addChild(menu, 1, level);
}

void Stage::buildEpisodeEnd(int episode) {
    const int reached = m_saveData.levelReached;
    const float last = levelX((episode + 1) * kLevelsPerEpisode);
    const float heights[4] = {250, 240, 230, 220};
    for (int j = 0; j < 4; ++j) {
        // These stones turn coloured as soon as the episode's last level is reached, one level
        // before the sign's padlock goes: at levelReached 14 the first episode's stones are
        // coloured and its sign is still locked, at 15 the lock is gone.
        const std::string picture = reached < kLevelsPerEpisode * (episode + 1)
                                        ? numberedName("SelectLevel_Rocks_grey", pick(2))
                                        : numberedName("SelectLevel_Rocks", pick(10));
        addStone(mapLayer_.get(), picture, last + 250 + 50.0f * j, heights[j]);
    }
    // The sign points ahead: after the first episode (0) it takes picture 2 and text 1.
    Ptr<Sprite> sign = Sprite::createWithFrameName(numberedName("episode", episode + 2));
    sign->setScale(2);
    sign->setPosition(last + 550, 300);
    Ptr<Label> title = Label::create(dicText("Section", episode + 1), 20);
    title->setPosition(84, 21);
    // A long episode name (the texts come from the dictionary) shrinks to stay on the sign.
    const float room = sign->width() - 16;
    // With 184 px of room, a title 230 px wide is scaled to 0.8. The test for room > 0 keeps a
    // very narrow sign from giving a zero or negative scale.
    if (title->width() > room && room > 0) title->setScale(room / title->width());
    sign->addChild(title, 1);
    // The sign of an episode is locked until the next one opens; the last sign never is.
    if (episode < kEpisodes - 1 && reached < kLevelsPerEpisode * (episode + 1) + 1)
        sign->addChild(padlock(0.35f, {135, 10}), 2);
    mapLayer_->addChild(sign, 1);
}

// Stands at the left end of the map and scrolls away with it, drawn over the stones.
void Stage::addHouse() {
    Ptr<Sprite> house = Sprite::createWithFrameName("SelectLevel_House.png");
    house->setAnchor({0, 0});
    house->setPosition(0, 73);
    mapLayer_->addChild(house, 1);
}
