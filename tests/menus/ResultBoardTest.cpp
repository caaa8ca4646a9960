// The win and lose boards: the code decoding and the swing, the count-up, the bonus rows, and
// what continue pays and where it leads.
#include <cstring>
#include <ostream>

#include "OverlayCodes.h"
#include "OverlayFixture.h"
#include "Shop.h"
#include "Saturating.h"
#include "Stage.h"

using namespace engine;
using overlaytest::OverlayTest;

namespace {

class ResultBoardTest : public OverlayTest {};

TEST_F(ResultBoardTest, CodeGivesTheKindAndLevelAndTheBoardSwingsIn) {
    struct Case {
        int code, kind, level;
    };
    // Codes below 0 keep a kind of 0..99; their level is what the division leaves.
    const Case cases[] = {{boardCode(7, kPauseBoard), kPauseBoard, 7},   {boardCode(14, kWinBoard), kWinBoard, 14},
                          {boardCode(3, kReviveBoard), kReviveBoard, 3}, {boardCode(5, kLoseBoard), kLoseBoard, 5},
                          {boardCode(-1, kPauseBoard), kPauseBoard, -1}, {boardCode(-1, kWinBoard), kWinBoard, 0},
                          {boardCode(-1, kReviveBoard), kReviveBoard, 0}, {boardCode(0, kNewYearBoard), kNewYearBoard, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        App::get().reset();
        runBelow();
        PauseLayer* layer = push(c.code, 100);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->overlayKind, c.kind);
        EXPECT_EQ(layer->overlayLevel, c.level);

        // The snapshot upright at the back, the veil over it, the board swinging up.
        auto* picture = dynamic_cast<Sprite*>(layer->children().front().get());
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->flippedY());
        EXPECT_EQ(picture->z(), -100);
        EXPECT_EQ(picture->position(), Vec2(480, 320));
        Node* veil = layer->child(PauseLayer::kVeilTag);
        ASSERT_NE(veil, nullptr);
        EXPECT_EQ(veil->z(), -50);
        EXPECT_EQ(veil->opacity(), 150);
        Sprite* board = layer->resultBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->pictureName(), "EndGameTable1.png");
        EXPECT_EQ(board->position(), Vec2(480, -10));
        EXPECT_LT(board->rotation(), -80);
        seconds(0.1f);
        EXPECT_GT(board->rotation(), -60);
        EXPECT_LT(board->rotation(), -30);
        seconds(0.15f);
        EXPECT_NEAR(board->rotation(), 0, 1e-3);
    }
}

TEST_F(ResultBoardTest, UnknownKindsGiveABareBoardOrNone) {
    runBelow();
    PauseLayer* bare = push(boardCode(3, 7), 0);
    ASSERT_NE(bare->resultBoard(), nullptr);
    EXPECT_TRUE(bare->resultBoard()->children().empty());
    App::get().popScene();
    frames(1);
    PauseLayer* none = push(boardCode(3, 12), 0);
    EXPECT_EQ(none->resultBoard(), nullptr);
}

TEST_F(ResultBoardTest, WinCountUpNeverPassesTheValueAndEndsAtIt) {
    m_saveData.levelReached = 5;
    runBelow();
    PauseLayer* layer = push(boardCode(3, kWinBoard), 437);  // an older level: no bonus row
    ASSERT_NE(layer->totalLabel, nullptr);
    EXPECT_LE(std::stoi(layer->totalLabel->text()), 4);  // the count starts from 0
    EXPECT_EQ(digitsOf(layer->coinRow.get()), "437");
    EXPECT_TRUE(layer->rowsSettled);
    const float totalY = layer->totalRow->y();
    int last = 0;
    for (int f = 0; f < 102; ++f) {  // up to 1.72 s
        frames(1);
        const int shown = std::stoi(layer->totalLabel->text());
        EXPECT_GE(shown, last);
        EXPECT_LT(shown, 437);
        last = shown;
    }
    EXPECT_GT(last, 300);  // it did roll
    seconds(0.1f);
    EXPECT_EQ(layer->totalLabel->text(), "437");
    EXPECT_EQ(layer->coinRow, nullptr);  // the coin row goes once nothing more will land
    seconds(0.6f);
    EXPECT_NEAR(layer->totalRow->y(), totalY + 40, 1e-3);
}

struct RowCase {
    const char* name;
    int code, value, reached;
    bool bundle;
    // What the coin row shows after each landing, and the final total.
    std::vector<std::pair<int, int>> rows;  // {WinLabel entry, amount}
    int total;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class BonusRows : public OverlayTest, public testing::WithParamInterface<RowCase> {};

TEST_P(BonusRows, LandOneAfterAnotherAndTheTotalEndsAtTheSettledAmount) {
    const RowCase& c = GetParam();
    m_saveData.levelReached = c.reached;
    if (c.bundle) buyDoubleCoin();
    runBelow();
    PauseLayer* layer = push(c.code, c.value);
    if (layer->overlayKind == kReviveBoard) {
        seconds(0.25f);
        tap(button("BuyCoins_Icons6.png"));  // decline the revive: the lose board follows
        seconds(0.3f);
    }
    EXPECT_EQ(layer->settledAmount(), c.total);
    // Rows land about 2.0 s apart, each 0.2 s after its 1.8 s wait.
    for (const auto& [entry, amount] : c.rows) {
        seconds(2.0f);
        ASSERT_NE(layer->coinRow, nullptr);
        EXPECT_EQ(textOf(layer->coinRow.get()), dicText("WinLabel", entry));
        EXPECT_EQ(digitsOf(layer->coinRow.get()), std::to_string(amount));
        EXPECT_EQ(layer->bonusAmount, amount);
    }
    seconds(2.0f);
    EXPECT_TRUE(layer->rowsSettled);
    EXPECT_EQ(layer->totalLabel->text(), std::to_string(c.total));
    EXPECT_EQ(layer->overlayAmount, c.total);
    EXPECT_EQ(layer->coinRow, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Overlay, BonusRows,
    testing::Values(RowCase{"NewestLevel14", boardCode(14, kWinBoard), 300, 14, false, {{1, 2000}}, 2300},
                    RowCase{"NewestWithBundle", boardCode(5, kWinBoard), 120, 5, true, {{0, 120}, {1, 300}}, 540},
                    RowCase{"OlderWithBundle", boardCode(3, kWinBoard), 120, 5, true, {{0, 120}}, 240},
                    RowCase{"OlderLevel", boardCode(3, kWinBoard), 120, 5, false, {}, 120},
                    RowCase{"LoseAfterRevive", boardCode(5, kReviveBoard), 120, 5, true, {{0, 120}}, 240},
                    RowCase{"LoseBoard", boardCode(5, kLoseBoard), 80, 5, false, {}, 80}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

struct ContinueCase {
    const char* name;
    int code, value, reached;
    bool bundle;
    int gained, reachedAfter;
    const char* next;
    int marker, lastResult;
    const char* event;  // "" for none
};

void PrintTo(const ContinueCase& c, std::ostream* os) { *os << c.name; }

class Continue : public OverlayTest, public testing::WithParamInterface<ContinueCase> {};

// Continue pressed as soon as the board is in place pays the whole settled total: the rows
// that have not landed yet are only a show.
TEST_P(Continue, AtOncePaysTheSettledTotalAndLeadsOn) {
    const ContinueCase& c = GetParam();
    m_saveData.levelReached = c.reached;
    m_saveData.coins = 1000;
    m_saveData.lastBattleResult = 9;
    if (c.bundle) buyDoubleCoin();
    runBelow();
    PauseLayer* layer = push(c.code, c.value);
    if (layer->overlayKind == kReviveBoard) {
        seconds(0.25f);
        tap(button("BuyCoins_Icons6.png"));
        seconds(0.25f);
    }
    seconds(0.25f);
    MenuItem* go = button("pauseButtom.png", dicText("WinLabel", 3));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag(), PauseLayer::kContinueTag);
    const Vec2 at = go->toWorldSpace({go->width() / 2, go->height() / 2});
    tapAt(at);
    tapAt(at);  // a second press must not pay again
    frames(2);

    EXPECT_EQ(m_saveData.coins, 1000 + c.gained);
    EXPECT_EQ(m_saveData.levelReached, c.reachedAfter);
    EXPECT_EQ(sceneMessageDetail, c.marker);
    // The shop takes the first win's marker at once: it blocks its back key for the guide.
    if (std::string(c.next) == "Shop") {
        auto* shop = dynamic_cast<Shop*>(top()->children().front().get());
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->backBlocked, 100);
    }
    EXPECT_EQ(m_saveData.lastBattleResult, c.lastResult);
    ASSERT_EQ(App::get().scenes().size(), 1u);
    EXPECT_STREQ(top()->children().front()->className(), c.next);
    EXPECT_TRUE(App::get().inputEnabled());
    EXPECT_EQ(Audio::currentMusic(), "Sound/2.mp3");
    if (*c.event) {
        ASSERT_EQ(host.events.size(), 1u);
        EXPECT_EQ(host.events[0].second, c.event);
    } else {
        EXPECT_TRUE(host.events.empty());
    }
    // The file holds the same.
    SaveRecord inMemory = m_saveData;
    std::memset(&m_saveData, 0, sizeof m_saveData);
    ASSERT_TRUE(GameData::read());
    EXPECT_EQ(m_saveData.coins, inMemory.coins);
    EXPECT_EQ(m_saveData.levelReached, inMemory.levelReached);
}

INSTANTIATE_TEST_SUITE_P(
    Overlay, Continue,
    testing::Values(
        ContinueCase{"FirstWinOfLevel1", boardCode(1, kWinBoard), 90, 1, false, 190, 2, "Shop", 0, 0, "E,ch1"},
        ContinueCase{"LaterWinOfLevel1", boardCode(1, kWinBoard), 90, 6, false, 90, 6, "Stage", 0, 0, "E,ch1"},
        ContinueCase{"NewestLevel14", boardCode(14, kWinBoard), 300, 14, false, 2300, 15, "Stage", 0, 0, "E,ch14"},
        ContinueCase{"NewestWithBundle", boardCode(5, kWinBoard), 120, 5, true, 540, 6, "Stage", 0, 0, "E,ch5"},
        ContinueCase{"Level42StaysAt42", boardCode(42, kWinBoard), 50, 42, false, 1250, 42, "Stage", 0, 0, "E,ch42"},
        ContinueCase{"OlderLevelWithBundle", boardCode(3, kWinBoard), 120, 5, true, 240, 5, "Stage", 0, 0, "E,ch3"},
        ContinueCase{"LevelPastTheNewest", boardCode(7, kWinBoard), 60, 5, false, 60, 5, "Stage", 0, 0, "E,ch7"},
        ContinueCase{"LoseBoard", boardCode(5, kLoseBoard), 120, 5, true, 240, 5, "Stage", 0, 1, "F,ch5"},
        ContinueCase{"LoseAfterDeclinedRevive", boardCode(5, kReviveBoard), 70, 5, false, 70, 5, "Stage", 0, 9, ""}),
    [](const testing::TestParamInfo<ContinueCase>& info) { return std::string(info.param.name); });

// The rows still land after a late continue, but they change only the display.
TEST_F(ResultBoardTest, ContinueAfterTheRowsLandedPaysTheSameTotal) {
    m_saveData.levelReached = 5;
    m_saveData.coins = 0;
    buyDoubleCoin();
    runBelow();
    push(boardCode(5, kWinBoard), 120);
    seconds(6.5f);
    shot("board-win.png");
    EXPECT_EQ(overlay()->totalLabel->text(), "540");
    tap(button("pauseButtom.png", dicText("WinLabel", 3)));
    frames(2);
    EXPECT_EQ(m_saveData.coins, 540);
}

// A balance at the top stays at the top when a win pays: the coins saturate at the ceiling
// instead of wrapping to a negative balance that would then be saved.
TEST_F(ResultBoardTest, PayingNearTheCeilingSaturates) {
    m_saveData.levelReached = 5;
    m_saveData.coins = kCountCeiling - 10;
    runBelow();
    push(301, 120);
    seconds(0.25f);
    tap(button("pauseButtom.png", dicText("WinLabel", 3)));
    frames(2);
    EXPECT_EQ(m_saveData.coins, kCountCeiling);
    std::memset(&m_saveData, 0, sizeof m_saveData);
    ASSERT_TRUE(GameData::read());
    EXPECT_EQ(m_saveData.coins, kCountCeiling);
}

// The first win's marker leads to the shop once: replaying level 1 after it, before any
// other level is won, goes to the map.
TEST_F(ResultBoardTest, SecondWinOfLevelOneGoesToTheMap) {
    m_saveData.levelReached = 2;
    sceneMessageDetail = kFirstWinDetail;  // left by the first win
    runBelow();
    push(boardCode(1, kWinBoard), 90);
    seconds(0.25f);
    tap(button("pauseButtom.png", dicText("WinLabel", 3)));
    frames(2);
    ASSERT_EQ(App::get().scenes().size(), 1u);
    EXPECT_STREQ(top()->children().front()->className(), "Stage");
    EXPECT_EQ(m_saveData.levelReached, 2);
}

}  // namespace
