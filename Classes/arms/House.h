// House is the main house at the left edge of the battlefield, which the player defends, and
// also the road block a battle item drops onto the field: both soak up attacks, the main
// house ends the battle when it falls, a road block changes its look as it is worn down and
// leaves when destroyed. The battle keeps them in its `houses` list, sorted by x.
#pragma once

#include <string>

#include "Sprite.h"

class Battlefield;

class House : public engine::Sprite {
public:
    static constexpr int kMainHouse = -1;     // main house of a numbered level
    static constexpr int kSpecialHouse = -2;  // main house of the New Year battle
    static constexpr float kFullBar = 16;     // horizontal scale of the full health bar

    // A house showing the named frame, or null (and a log line) when the frame is missing.
    static engine::Ptr<House> createWithSpriteFrameName(const std::string& frameName);
    // A house without a picture, so a battle whose house picture is missing still runs.
    static engine::Ptr<House> createEmpty();
    const char* className() const override { return "House"; }

    // kind −1: main house of a numbered level (the battle's level gives its health), −2: main
    // house of a special battle, kRoadBlockKind: road block (owner is the road-block item).
    void houseInit(int kind, engine::Node* owner);
    void attacked(float amount);
    void changState();
    void recover(engine::Node* node);
    void removeHouse();

    // Places the owned defences around the main house of `battle` and adds the wall bonuses
    // to its health: wooden wall, fence, thorns, iron wall and the minefield's three mines.
    static void placeDefences(Battlefield* battle, House* mainHouse);

    float health = 0;
    float maxHealth = 0;
    int houseKind = -1;
    int damageLook = -1;

private:
    Battlefield* battle() const;
    void attackedAsRoadBlock(float amount);
    void attackedAsMainHouse(float amount);
};
