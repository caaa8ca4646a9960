// The pictures along the path that announce where each creature, gun, item and defence is
// first met, and the ripples of the creatures that wade.
#include <iterator>
#include <string>
#include <vector>

#include "Actions.h"
#include "Frame.h"
#include "Sprite.h"
#include "Stage.h"

using namespace engine;

namespace {

// One row per creature. The row's index is also its marker's tag, and waterWeaves uses that tag to
// find the ripple offset again.
struct CreatureMarker {
    const char* name;
    // A row with a level needs at least one frame, because unlockItems takes the first name of the
    // list it builds.
    int frames;
    int level;  // 0: no marker
    Vec2 ripple;  // the ripple's offset under a wading creature
    bool flies;
};

const CreatureMarker kCreatures[] = {
    {"crocodile", 3, 1, {10, 10}, false},      {"tortoise", 3, 2, {0, 5}, false},
    {"bear", 4, 3, {0, 18}, false},            {"mosquito", 2, 5, {}, true},
    {"otter", 3, 6, {25, 20}, false},          {"mouse", 3, 8, {10, 10}, false},
    {"tortoiseNoCrust", 3, 10, {8, 5}, false}, {"otterBoss", 3, 14, {10, 18}, false},
    {"insect", 2, 16, {}, true},               {"fly", 2, 4, {}, true},
    {"piranha", 4, 20, {10, 0}, false},        {"hedgehog", 3, 22, {0, 5}, false},
    {"mosquitoBoss", 2, 28, {}, true},         {"barrel", 0, 0, {}, false},
    {"can", 3, 32, {5, 10}, false},            {"boss", 3, 42, {-5, 43}, false},
};
// This is a position in kCreatures, counted from 0. Inserting or moving a row above mosquitoBoss
// means changing it too, or another creature gets the larger scale.
constexpr int kMosquitoBoss = 12;

struct ThingMarker {
    const char* stem;
    int number;
    int level;
    float scale;
    float y;
};

const ThingMarker kThings[] = {
    {"WeaponIconsN", 2, 16, 1, 351}, {"WeaponIconsN", 3, 20, 1, 351}, {"WeaponIconsN", 4, 29, 1, 351},
    {"WeaponIconsN", 5, 37, 1, 351}, {"PropIconN", 1, 1, 1, 351},     {"PropIconN", 2, 12, 1, 351},
    {"PropIconN", 3, 3, 1, 351},     {"PropIconN", 4, 17, 1, 351},    {"PropIconN", 5, 19, 1, 351},
    {"PropIconN", 6, 23, 1, 351},    {"PropIconN", 7, 27, 1, 351},    {"Defense", 0, 2, 0.7f, 351},
    {"Defense", 1, 15, 0.7f, 240},   {"Defense", 2, 21, 0.7f, 351},   {"Defense", 3, 25, 0.7f, 351},
    {"Defense", 4, 26, 0.7f, 351},
};

}  // namespace

// Each marker takes its x from its level's button, so the buttons must exist before this runs. A
// row whose button is not found is skipped.
void Stage::unlockItems() {
    for (int i = 0; i < static_cast<int>(std::size(kCreatures)); ++i) {
        const CreatureMarker& c = kCreatures[i];
        Node* button = levelButton(c.level);
        // The barrel row has level 0 and no frames. Skipping it here keeps names.front() from
        // being called on an empty list.
        if (c.level == 0 || !button) continue;
        std::vector<std::string> names;
        // For crocodile, with 3 frames, this gives crocodile_Walk0.png to crocodile_Walk2.png.
        for (int j = 0; j < c.frames; ++j) names.push_back(std::string(c.name) + "_Walk" + std::to_string(j) + ".png");
        Ptr<Sprite> marker = Sprite::createWithFrameName(names.front());
        marker->run(Forever(PlayFrames(FrameList::fromNames(names, 0.15f))));
        marker->setPosition(button->x(), isLowLevel(c.level) ? 221 : 437);
        if (i == kMosquitoBoss) marker->setScale(1.7f);
        // A new ripple starts every 2 seconds and lives for 4, so two from one creature overlap.
        if (!c.flies) marker->run(Forever(Sequence({Call([this](Node* n) { waterWeaves(n); }), Wait(2)})));
        // The tag must be the row index i, since waterWeaves looks the creature up by it.
        mapLayer_->addChild(marker, 1, i);
    }
    for (const ThingMarker& t : kThings) {
        Node* button = levelButton(t.level);
        if (!button) continue;
        Ptr<Sprite> marker = Sprite::createWithFrameName(numberedName(t.stem, t.number));
        marker->setScale(t.scale);
        // The shift of 150 keeps the picture beside the creature when a level has both, as level
        // 16 does with insect and a WeaponIconsN picture.
        marker->setPosition(button->x() + 150, t.y);
        mapLayer_->addChild(marker, 1);
    }
}

void Stage::waterWeaves(Node* marker) {
    const int index = marker->tag();
    if (index < 0 || index >= static_cast<int>(std::size(kCreatures))) return;
    const Vec2 d = kCreatures[index].ripple;
    Ptr<Sprite> ripple = Sprite::createWithFrameName("WaterRipples2.png");
    // Measured from the marker's lower edge: for a crocodile at y 221 and, say, 60 high, the
    // ripple sits at 221 - 30 + 10 = 201.
    ripple->setPosition(marker->x() + d.x, marker->y() - marker->height() / 2 + d.y);
    ripple->setScale(0.3f);
    ripple->setBlend(Blend::Additive);
    ripple->run(Together({Sequence({ScaleTo(4, 2.7f, 2.2f), Call([this](Node* n) { removeObject(n); })}),
                          Sequence({Wait(2.7f), FadeOut(1.3f)})}));
    mapLayer_->addChild(ripple, 0);
}
