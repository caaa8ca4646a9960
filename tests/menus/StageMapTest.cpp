// The stage map: what it builds for a record, where it opens, how it scrolls and what its
// buttons open.
#include <cmath>
#include <ostream>

#include "CharMapLabel.h"
#include "ImageItem.h"
#include "Menu.h"
#include "StageFixture.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;
using stagetest::spritesOn;
using stagetest::StageTest;
using stagetest::spriteShowing;
using stagetest::walk;

namespace {

// A case pairs a saved level with the map it should give, and MapBuild checks the whole build
// against it. The later tests open the same map through openMap and then place the layer with
// setX, tap, drag or set the record and the scene message, so a start position written after
// opening replaces the arrival offset. Buttons, signs, stones and markers sit on mapLayer and
// scroll with it, while arrows, counters and popups belong to the stage and keep their screen
// place.
struct MapCase {
    const char* name;
    int reached;
    float offset;          // the map's x on arrival
    bool firstSignLocked;  // the sign after episode 1
    bool secondSignLocked;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name and not
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const MapCase& c) { return os << c.name; }

class MapBuild : public StageTest, public ::testing::WithParamInterface<MapCase> {};

// The level button's picture.
std::string pictureOf(Node* button) {
    // The static cast trusts the caller to pass a level button, which must be an ImageItem. A
    // normal image that is not a sprite gives an empty name, so the comparison fails and nothing
    // is dereferenced.
    auto* normal = dynamic_cast<Sprite*>(static_cast<ImageItem*>(button)->normalImage());
    return normal ? normal->pictureName() : "";
}

// On arrival the middle of the newest button stands at screen x 500, unless that would pull the
// map past its left end. Level 1 would need a positive offset, so it stays at 0 and the check for
// 500 is skipped. Level 15 has its middle at 200 + 3900 + 200 = 4300, which gives -3800.
TEST_P(MapBuild, UnlocksUpToTheNewestLevelLightsItAndOpensWithItAt500) {
    const MapCase& c = GetParam();
    Stage* stage = openMap(c.reached);
    ASSERT_NE(stage, nullptr);
    EXPECT_FLOAT_EQ(stage->mapLayer()->x(), c.offset);
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        Node* button = stage->levelButton(level);
        ASSERT_NE(button, nullptr);
        const bool locked = level > c.reached;
        // The newest level shares its picture with the locked ones, since only levels below it
        // count as beaten here. The padlock checked next is what tells the two apart: with 15
        // reached, level 14 has Elements3, level 15 has Elements4 alone and level 16 has Elements4
        // with a padlock.
        EXPECT_EQ(pictureOf(button), level < c.reached ? "SelectLevel_Elements3.png" : "SelectLevel_Elements4.png");
        EXPECT_EQ(spriteShowing(button, "Shop_WeaponIcons18.png") != nullptr, locked);
        // The number within the episode, not the level.
        CharMapLabel* number = nullptr;
        for (const auto& ch : button->children())
            if (auto* l = dynamic_cast<CharMapLabel*>(ch.get())) number = l;
        ASSERT_NE(number, nullptr);
        // Episodes have 14 levels, so level 14 shows 14, level 15 starts again at 1 and level 42
        // shows 14.
        EXPECT_EQ(number->text(), std::to_string((level - 1) % 14 + 1));
        EXPECT_EQ(number->y(), locked ? 70 : 75);
    }
    // One light, over the newest button.
    std::vector<Sprite*> lights = spritesOn(stage->mapLayer(), "UnlockedIcons1.png");
    ASSERT_EQ(lights.size(), 1u);
    Node* newest = stage->levelButton(c.reached);
    // The light is a child of the map layer and not of the button, so its place is given in layer
    // coordinates, offset from the button's own.
    EXPECT_EQ(lights[0]->position(), Vec2(newest->x() + 5, newest->y() + 70));
    if (c.offset != 0) {
        EXPECT_FLOAT_EQ(newest->toWorldSpace({newest->width() / 2, 0}).x, 500);
    }

    std::vector<Sprite*> signs;
    for (const char* name : {"episode2.png", "episode3.png", "episode4.png"}) {
        std::vector<Sprite*> s = spritesOn(stage->mapLayer(), name);
        ASSERT_EQ(s.size(), 1u) << name;
        signs.push_back(s[0]);
    }
    EXPECT_EQ(spriteShowing(signs[0], "Shop_WeaponIcons18.png") != nullptr, c.firstSignLocked);
    EXPECT_EQ(spriteShowing(signs[1], "Shop_WeaponIcons18.png") != nullptr, c.secondSignLocked);
    // The last sign carries no padlock in any of the three cases, whatever level is reached, so it
    // has no field in MapCase.
    EXPECT_EQ(spriteShowing(signs[2], "Shop_WeaponIcons18.png"), nullptr);
    // The New Year and lottery buttons only from level 3.
    EXPECT_EQ(stage->child(kNewYearButton) != nullptr, c.reached > 2);
    EXPECT_EQ(stage->child(kLotteryButton) != nullptr, c.reached > 2);
    shot(std::string("map_") + c.name + ".png");
}

// Offsets are written as sums to show the layout: neighbouring levels are 250 apart and an episode
// takes 3900. Level 42 is the 14th of the third episode, so it lies 7800 + 13 * 250 = 11050 beyond
// level 1, and the map arrives at -10950. The case names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stage, MapBuild,
                         ::testing::Values(MapCase{"Reached1", 1, 0, true, true},
                                           MapCase{"Reached15", 15, 500 - (200 + 3900 + 200), false, true},
                                           MapCase{"Reached42", 42, 500 - (200 + 250 * 13 + 7800 + 200), false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, ReachedStonesAreColouredAndLockedOnesGrey) {
    Stage* stage = openMap(15);
    int coloured = 0, grey = 0;
    for (const auto& c : stage->mapLayer()->children()) {
        auto* s = dynamic_cast<Sprite*>(c.get());
        // rfind with position 0 can match only at the start, so this keeps the sprites whose
        // picture name begins with the prefix and skips the rest.
        if (!s || s->pictureName().rfind("SelectLevel_Rocks", 0) != 0) continue;
        (s->pictureName().find("grey") != std::string::npos ? grey : coloured)++;
    }
    // 15 levels of 4 stones and the 4 path stones after episode 1 are coloured.
    EXPECT_EQ(coloured, 15 * 4 + 4);
    // The 27 locked levels have 4 stones each, and the paths after episodes 2 and 3 have 4 each,
    // so 116 are grey beside the 64 coloured ones.
    EXPECT_EQ(grey, 27 * 4 + 2 * 4);
}

// The map moves 1.2 times the finger travel and is then held between -11080 and 0. A finger going
// left by 100 moves it by -120; from -11000 a travel of -300 would reach -11360, so it ends at
// -11080.
struct DragCase {
    const char* name;
    int reached;
    float startX;  // placed before the drag
    float dx;      // finger travel
    float endX;
};

std::ostream& operator<<(std::ostream& os, const DragCase& c) { return os << c.name; }

class MapDrag : public StageTest, public ::testing::WithParamInterface<DragCase> {};

// The travel is split over four moves, so the end position also shows that the steps add up
// without loss. Setting x after opening makes the start independent of the level reached.
TEST_P(MapDrag, FollowsTheFingerFasterAndStaysWithinTheEnds) {
    const DragCase& c = GetParam();
    Stage* stage = openMap(c.reached);
    stage->mapLayer()->setX(c.startX);
    drag({600, 300}, {600 + c.dx, 300});
    EXPECT_FLOAT_EQ(stage->mapLayer()->x(), c.endX);
    EXPECT_EQ(popup(), nullptr);  // a drag over the buttons presses none
}

INSTANTIATE_TEST_SUITE_P(Stage, MapDrag,
                         ::testing::Values(DragCase{"RightAtTheLeftEnd", 1, 0, 200, 0},
                                           DragCase{"LeftByOneHundred", 1, 0, -100, -120},
                                           DragCase{"RightPastTheLeftEnd", 1, -100, 300, 0},
                                           DragCase{"LeftPastTheRightEnd", 42, -11000, -300, -11080},
                                           DragCase{"LeftAtTheRightEnd", 42, -11080, -300, -11080},
                                           DragCase{"RightFromTheRightEnd", 42, -11080, 100, -10960}),
                         [](const auto& info) { return std::string(info.param.name); });

// A page is 960 wide: from -2000 the left arrow leads to -1040, while from -500 it would reach 460
// and is stopped at 0.
struct ArrowCase {
    const char* name;
    int arrow;
    float startX;
    float endX;
};

std::ostream& operator<<(std::ostream& os, const ArrowCase& c) { return os << c.name; }

class MapArrows : public StageTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(MapArrows, PageByAScreenAndStopAtTheEnds) {
    const ArrowCase& c = GetParam();
    Stage* stage = openMap(42);
    stage->mapLayer()->setX(c.startX);
    // Arrow visibility follows the map's position only as frames run, so the new x needs them
    // before the arrow is looked at and tapped.
    frames(2);
    // One tag finds both the node on the stage and the button inside it. The outer node is the one
    // shown or hidden, the inner one takes the tap.
    Node* arrow = stage->child(c.arrow)->child(c.arrow);
    ASSERT_TRUE(arrow->visibleInTree());
    tapNode(arrow);
    seconds(1);
    // The page glides over several frames, so its end is accepted within 20 and not compared
    // exactly.
    EXPECT_NEAR(stage->mapLayer()->x(), c.endX, 20);
}

INSTANTIATE_TEST_SUITE_P(Stage, MapArrows,
                         ::testing::Values(ArrowCase{"LeftByAPage", kLeftArrow, -2000, -1040},
                                           ArrowCase{"LeftToTheStart", kLeftArrow, -500, 0},
                                           ArrowCase{"RightByAPage", kRightArrow, -3000, -3960},
                                           ArrowCase{"RightAtTheEndMovesNothing", kRightArrow, -11080, -11080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, ArrowsHideAtTheirEndsAndAPagePastTheRightEndStops) {
    Stage* stage = openMap(42);
    Node* left = stage->child(kLeftArrow);
    Node* right = stage->child(kRightArrow);
    stage->mapLayer()->setX(0);
    frames(3);
    EXPECT_FALSE(left->visible());
    EXPECT_TRUE(right->visible());
    // A full page from here would end at -11910, so the limits below can tell a stopped glide from
    // a finished one.
    stage->mapLayer()->setX(-10950);
    frames(2);
    EXPECT_TRUE(left->visible());
    tapNode(right->child(kRightArrow));
    seconds(1);
    // Stopped within an update of passing the end, far short of a whole page.
    EXPECT_LT(stage->mapLayer()->x(), -kMapWidth);
    EXPECT_GT(stage->mapLayer()->x(), -kMapWidth - 100);
    EXPECT_FALSE(right->visible());
}

TEST_F(StageTest, ALockedLevelShakesAndOpensNothing) {
    Stage* stage = openMap(1);
    Node* locked = stage->levelButton(2);
    // The journal keeps earlier effects too, so the refusal sound is counted as a difference from
    // this point.
    const int refusals = effectsPlayed(4);
    tapNode(locked);
    frames(3);
    // The shake is caught in the middle after three frames; half a second later the button must
    // stand straight again.
    EXPECT_NE(locked->skewX(), 0);
    EXPECT_EQ(effectsPlayed(4), refusals + 1);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(locked->skewX(), 0);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(StageTest, AnUnlockedLevelOpensItsSelectionFromItsButton) {
    m_saveData.lotteryGuidePending = 0;  // no pointer over the map
    Stage* stage = openMap(3);
    Node* button = stage->levelButton(2);
    tapNode(button);
    Popups* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->popupKind, Popups::kSelection);
    EXPECT_EQ(p->stageId, 2);
    EXPECT_EQ(p->z(), kPopupZ);
    // The button's x is relative to the scrolled layer while the popup is a child of the stage, so
    // the layer's x is added to get the place on the screen.
    EXPECT_EQ(p->popupOrigin, Vec2(button->x() + stage->mapLayer()->x(), button->y() + button->height() / 2 + 10));
}

TEST_F(StageTest, WithoutEnergyALevelOrTheNewYearButtonOpensTheBatteryPopup) {
    m_saveData.battery = 0;
    // The time is set together with the empty charge, so the record holds no time elapsed since
    // then.
    m_saveData.batteryTime = now();
    m_saveData.lotteryGuidePending = 0;  // no pointer over the map
    Stage* stage = openMap(3);
    tapNode(stage->levelButton(3));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->popupKind, Popups::kBattery);
    // popup() returns the first popup it finds, so one left open would satisfy the next check
    // without the second button having worked.
    popup()->removeFromParent();
    tapNode(stage->child(kNewYearButton)->child(kNewYearButton));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->popupKind, Popups::kBattery);
}

TEST_F(StageTest, TheNewYearButtonOpensTheSelectionOfTheNewYearBattle) {
    Stage* stage = openMap(5);
    Node* button = stage->child(kNewYearButton)->child(kNewYearButton);
    tapNode(button);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->popupKind, Popups::kSelection);
    EXPECT_EQ(popup()->stageId, kNewYearLevel);
    // The origin is a fixed point, as this button does not scroll with the map.
    EXPECT_EQ(popup()->popupOrigin, Vec2(600, 70));
}

// The touch starts on the map, scrolls it and is released on the battery counter. Both effects
// must appear: the popup is decided by where the finger lifts, and the scroll made on the way is
// kept.
TEST_F(StageTest, TheBatteryCounterOpensItsPopupWhereATouchEndsEvenAfterADrag) {
    Stage* stage = openMap(5);
    const float x = stage->mapLayer()->x();
    down({500, 300});
    move({300, 400});
    move({120, 590});
    up({120, 590});
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->popupKind, Popups::kBattery);
    EXPECT_EQ(popup()->popupOrigin, Vec2(kBatteryPopupX, kBatteryPopupY));
    EXPECT_NE(stage->mapLayer()->x(), x);
    popup()->removeFromParent();
    tap({300, 590});  // the coin and potion counters open nothing
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(StageTest, CountersShowTheRecordAndTheLotterySignalRedrawsThem) {
    m_saveData.coins = 1234;
    m_saveData.revivePotions = 3;
    m_saveData.bags = 15;
    Stage* stage = openMap(3);
    auto digits = [&](int tag) { return static_cast<CharMapLabel*>(stage->child(tag))->text(); };
    EXPECT_EQ(digits(kCoinLabel), "1234");
    Node* coins = stage->child(kCoinLabel);
    EXPECT_EQ(coins->position(), Vec2(930, 590));
    // The number grows leftwards from x 930, so the icon's place depends on the label's width, and
    // the potion label follows the icon 90 further left.
    EXPECT_FLOAT_EQ(stage->child(kCoinIcon)->x(), 930 - coins->width() - 50);
    EXPECT_FLOAT_EQ(stage->child(kPotionLabel)->x(), stage->child(kCoinIcon)->x() - 90);

    m_saveData.coins = 99999;
    m_saveData.bags = 2;
    sceneMessage = kLotteryMessage;
    // With an unknown detail the message must stay pending and the labels must keep the old
    // values, although the record has already changed.
    sceneMessageDetail = -7;  // another signal is left alone
    frames(2);
    EXPECT_EQ(digits(kCoinLabel), "1234");
    EXPECT_EQ(sceneMessage, kLotteryMessage);
    sceneMessageDetail = kLotteryDetail;
    // The amount is not added to the coins: the label must show the record's 99999, and the signal
    // only says when to read it again.
    sceneMessageAmount = 40;
    frames(2);
    EXPECT_EQ(digits(kCoinLabel), "99999");
    EXPECT_EQ(digits(kBagLabel), "2");
    EXPECT_FLOAT_EQ(stage->child(kCoinIcon)->x(), 930 - coins->width() - 50);
    // A handled signal is cleared in all three fields, so it cannot be acted on again in a later
    // frame.
    EXPECT_EQ(sceneMessage, kNoMessage);
    EXPECT_EQ(sceneMessageDetail, 0);
    EXPECT_EQ(sceneMessageAmount, 0);
}

TEST_F(StageTest, TheShopButtonAndTheBackKeyLeadToTheShop) {
    Stage* stage = openMap(2);
    tapNode(stage->child(kShopButton)->child(kShopButton));
    frames(1);
    EXPECT_STREQ(top()->children().front()->className(), "Shop");
    // The tap has already left the map, so it is opened afresh to try the key from the same state.
    openMap(2);
    App::get().queueKey({kKeyBack, true});
    frames(2);
    EXPECT_STREQ(top()->children().front()->className(), "Shop");
}

TEST_F(StageTest, MarkersStandAtTheLevelsWhereThingsAreFirstMet) {
    Stage* stage = openMap(42);
    Node* layer = stage->mapLayer();
    // A missing or repeated marker gives (-1, -1), which matches no expected place, so the
    // position check also proves there is exactly one.
    auto at = [&](const char* picture) {
        std::vector<Sprite*> s = spritesOn(layer, picture);
        return s.size() == 1 ? s[0]->position() : Vec2(-1, -1);
    };
    const float b16 = stage->levelButton(16)->x();
    EXPECT_EQ(at("WeaponIconsN2.png"), Vec2(b16 + 150, 351));
    EXPECT_EQ(at("Defense1.png"), Vec2(stage->levelButton(15)->x() + 150, 240));
    // The crocodile of level 1 (a low button) walks below it and makes ripples; the fly of
    // level 4 (a high one) above it makes none.
    Node* crocodile = layer->child(0);
    ASSERT_NE(crocodile, nullptr);
    EXPECT_EQ(crocodile->position(), Vec2(stage->levelButton(1)->x(), 221));
    const size_t before = spritesOn(layer, "WaterRipples2.png").size();
    EXPECT_GE(before, 1u);
    Node* fly = nullptr;
    // Other kinds of node may carry tag 9 as well, so the cast keeps only sprites.
    for (const auto& c : layer->children())
        if (c->tag() == 9 && dynamic_cast<Sprite*>(c.get())) fly = c.get();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->position(), Vec2(stage->levelButton(4)->x(), 437));
    // Thirteen wading markers ripple every 2 s; each ripple lasts 4 s.
    seconds(4.5f);
    // By now the first ripples have outlived their 4 s and two later ones are still alive per
    // source. The number checked is 22, from eleven sources.
    EXPECT_EQ(spritesOn(layer, "WaterRipples2.png").size(), 11u * 2);
}

}  // namespace
