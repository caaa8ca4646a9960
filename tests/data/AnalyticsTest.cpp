// Analytics events: which index sends which text and kind, the log lines, and the host
// bridge being absent or refusing.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "DataTestSupport.h"
#include "GameData.h"
#include "Host.h"

using namespace datatest;

namespace {

// Plays the host for a test and keeps what it was asked to send, so expectations compare plain
// data afterwards.
class RecordingBridge : public engine::HostBridge {
public:
    bool statistics(int kind, const std::string& text) override {
        // Stored before answering, so a refused call still counts as made.
        calls.push_back({kind, text});
        return answer;
    }
    bool gameExit(int) override { return true; }

    struct Call {
        int kind;
        std::string text;
    };
    std::vector<Call> calls;
    bool answer = true;
};

// The host is handed the address of a fixture member, so TearDown must detach it before the
// fixture is destroyed.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Host::setBridge(&bridge); }
    void TearDown() override { engine::Host::setBridge(nullptr); }
    RecordingBridge bridge;
};

}  // namespace

TEST_F(AnalyticsTest, EachRowSendsItsTextAndKind) {
    struct Case {
        int idx, value;
        std::optional<std::pair<int, std::string>> sent;
    };
    // The hundreds choose the family and the rest the item: 142 gives chapter 42 and drops its
    // value 77, while 430 is item 10 of the buy rows that follow 420. The rows with nullopt sit in
    // the gaps and just past the ends.
    const Case cases[] = {
        {101, 0, {{4, "S,ch1"}}},
        {142, 77, {{4, "S,ch42"}}},
        {215, 0, {{4, "F,ch15"}}},
        {342, 0, {{4, "E,ch42"}}},
        {403, 400, {{6, "update_prop3,1,400"}}},
        {411, 9000, {{6, "unlock_prop1,1,9000"}}},
        {430, 50, {{6, "buy_prop10,1,50"}}},
        {431, 300, {{3, "use_prop1,1,300"}}},
        {505, 12000, {{6, "update_weapon5,1,12000"}}},
        {512, 3000, {{6, "unlock_weapon2,1,3000"}}},
        {521, 800, {{6, "buy_weapon1,1,800"}}},
        {601, 1500, {{6, "update_defense1,1,1500"}}},
        {620, 2, {{6, "unlock_defense10,1,2"}}},
        {704, 100000, {{6, "buy_shopGift4,1,100000"}}},
        {701, -5, {{6, "buy_shopGift1,1,-5"}}},
        {0, 0, std::nullopt},   {100, 0, std::nullopt}, {143, 0, std::nullopt},
        {200, 0, std::nullopt}, {243, 0, std::nullopt}, {441, 0, std::nullopt},
        {500, 0, std::nullopt}, {531, 0, std::nullopt}, {621, 0, std::nullopt},
        {700, 0, std::nullopt}, {-101, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        // One bridge serves the whole table, so the calls of the previous row must go first.
        bridge.calls.clear();
        LogCapture log;
        GameData::umengs(c.idx, c.value);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.front(), "start umeng idx :" + std::to_string(c.idx));
        if (!c.sent) {
            EXPECT_TRUE(bridge.calls.empty());
            EXPECT_EQ(log.lines.size(), 1u);
            continue;
        }
        ASSERT_EQ(bridge.calls.size(), 1u);
        EXPECT_EQ(bridge.calls[0].kind, c.sent->first);
        EXPECT_EQ(bridge.calls[0].text, c.sent->second);
        // The first line was checked above and is reused here; the comparison pins that exactly
        // one more line follows.
        EXPECT_EQ(log.lines, (std::vector<std::string>{log.lines.front(), "umeng engine begin..."}));
    }
}

// The largest index and value would need 36 characters; the text stops at 31.
TEST_F(AnalyticsTest, HugeNumbersAreCutToTheBuffer) {
    GameData::umengs(INT_MAX, INT_MIN);
    ASSERT_EQ(bridge.calls.size(), 1u);
    // 12 letters, 10 digits, 3 for the middle and 11 for the value make 36, so the last five
    // digits, 83648, are lost.
    const std::string full = "buy_shopGift" + std::to_string(INT_MAX - 700) + ",1," + std::to_string(INT_MIN);
    EXPECT_EQ(bridge.calls[0].text, full.substr(0, 31));
}

TEST_F(AnalyticsTest, MissingHostCostsOnlyALogLine) {
    const char* const missing = "Can't get Java Static Method 'statistics'!";
    {
        // The bridge is still asked once, and its false answer is what brings the log line.
        bridge.answer = false;  // a host without the entry point
        LogCapture log;
        GameData::umengs(301, 0);
        EXPECT_EQ(log.lines.back(), missing);
        EXPECT_EQ(bridge.calls.size(), 1u);
    }
    {
        engine::Host::setBridge(nullptr);
        LogCapture log;
        // Called directly, past umengs, so no line with an index comes first.
        sendStatistics(6, "buy_prop1,1,10");
        EXPECT_EQ(log.lines, (std::vector<std::string>{"umeng engine begin...", missing}));
    }
}
