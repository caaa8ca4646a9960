// The map's pointers on level 3 until the lottery has been seen: first at the New Year button
// while the New Year battle waits, then at the lottery button, then none; a touch on the
// pointed button only takes the pointer away, and the flags that order them come back from
// the saved record after a restart.
#include <ostream>
#include <string>

#include "ShopPopups.h"
#include "StageFixture.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;
using stagetest::StageTest;

namespace {

constexpr int kNone = 0;

ShopPopups* pointer(Stage* st) {
    for (const auto& c : st->children())
        if (auto* p = dynamic_cast<ShopPopups*>(c.get())) return p;
    return nullptr;
}

Node* button(Stage* st, int tag) { return st->child(tag)->child(tag); }

struct PointerCase {
    const char* name;
    int reached;
    bool newYearPending;
    bool lotteryPending;
    int kind;  // kNone: no pointer
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class MapPointer : public StageTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(MapPointer, PointsAtTheRightButton) {
    const PointerCase& c = GetParam();
    m_saveData.newYearPending = c.newYearPending;
    m_saveData.lotteryGuidePending = c.lotteryPending;
    Stage* st = openMap(c.reached);
    ShopPopups* p = pointer(st);
    ASSERT_EQ(p != nullptr, c.kind != kNone);
    if (!p) return;
    EXPECT_EQ(p->shopPopupKind, c.kind);
    EXPECT_EQ(p->z(), kPopupZ);
    EXPECT_NE(p->child(ShopPopups::kSpotlightTag), nullptr);
    EXPECT_NE(p->child(ShopPopups::kHandTag), nullptr);
    // The rectangle it waits on is the button itself.
    Node* b = button(st, c.kind == ShopPopups::kNewYearPointer ? kNewYearButton : kLotteryButton);
    const Vec2 corner = b->toWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(p->targetRect.origin.x, corner.x);
    EXPECT_FLOAT_EQ(p->targetRect.origin.y, corner.y);
    EXPECT_FLOAT_EQ(p->targetRect.size.width, b->width());
    EXPECT_FLOAT_EQ(p->targetRect.size.height, b->height());
    seconds(1);  // the hand has moved a frame on
    shot(std::string("map-pointer-") + c.name + ".png");
}

const PointerCase kPointerCases[] = {
    {"NewYearFirst", 3, true, true, ShopPopups::kNewYearPointer},
    {"LotteryAfterTheNewYearBattle", 3, false, true, ShopPopups::kLotteryPointer},
    {"NoneOnceTheLotteryWasSeen", 3, true, false, kNone},
    {"NoneBeforeLevelThree", 2, true, true, kNone},
    {"NoneAfterLevelThree", 4, true, true, kNone},
};

INSTANTIATE_TEST_SUITE_P(Map, MapPointer, ::testing::ValuesIn(kPointerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, ThePointedButtonsFirstTouchOnlyTakesThePointerAwayAndOtherTouchesAreHeld) {
    m_saveData.battery = 6;
    Stage* st = openMap(3);
    ASSERT_NE(pointer(st), nullptr);
    tapNode(st->levelButton(3));  // beside the pointed button: held by the pointer
    tapNode(button(st, kLotteryButton));
    EXPECT_NE(pointer(st), nullptr);
    EXPECT_EQ(popup(), nullptr);
    tapNode(button(st, kNewYearButton));
    EXPECT_EQ(pointer(st), nullptr);
    EXPECT_EQ(popup(), nullptr);
    tapNode(button(st, kNewYearButton));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->popupKind, Popups::kSelection);
    EXPECT_EQ(popup()->stageId, kNewYearLevel);
}

// The order across visits and restarts: the flags are read back from the saved record.
TEST_F(StageTest, PointersFollowTheSavedFlagsNewYearThenLotteryThenNone) {
    auto afterRestart = [&] {
        EXPECT_TRUE(GameData::save());
        m_saveData = SaveRecord{};
        EXPECT_TRUE(GameData::read());
        return openMap(3);
    };
    Stage* st = afterRestart();
    ASSERT_NE(pointer(st), nullptr);
    EXPECT_EQ(pointer(st)->shopPopupKind, ShopPopups::kNewYearPointer);
    m_saveData.newYearPending = 0;  // the New Year battle has been played
    st = afterRestart();
    ASSERT_NE(pointer(st), nullptr);
    EXPECT_EQ(pointer(st)->shopPopupKind, ShopPopups::kLotteryPointer);
    m_saveData.lotteryGuidePending = 0;  // the lottery has been opened and closed
    st = afterRestart();
    EXPECT_EQ(pointer(st), nullptr);
}

}  // namespace
