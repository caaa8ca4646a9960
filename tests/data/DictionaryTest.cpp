// Bounded dictionary look-ups and the checked use of dictionary texts as formats, on a small
// damaged dictionary.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "Dictionary.h"
#include "Files.h"

using namespace datatest;

namespace {

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::setResourceDirs({MG_TEST_DATA_DIR});
        Dictionary::forgetMisses();
        ASSERT_TRUE(Dictionary::load("dictionary_short.plist"));
    }
    void TearDown() override { m_Dic.reset(); }
};

}  // namespace

TEST_F(DictionaryTest, PresentTextsAreFound) {
    EXPECT_EQ(dicText("PassNames", 0), "Reedy Start");
    EXPECT_EQ(dicText("PassNames", 1), "Second & Last");
    EXPECT_EQ(dicText("newYearPassName"), "The Beast");
}

TEST_F(DictionaryTest, MissesGiveEmptyTextAndOneLogLineEach) {
    struct Miss {
        std::string key;
        int entry;  // -2: looked up as a single string
    };
    const Miss misses[] = {
        {"PassNames", 41},     // past the end of a short array
        {"PassNames", -1},     // no negative entries
        {"Guide", 0},          // no such key
        {"Guide", -2},
        {"Section", 0},        // a string asked for as an array
        {"Setting_BGM", -2},   // an array asked for as a string
        {"ShopLabels", 3},     // an integer where a text belongs
    };
    LogCapture log;
    for (int round = 0; round < 2; ++round) {
        for (const Miss& m : misses) {
            const std::string text = m.entry == -2 ? dicText(m.key) : dicText(m.key, m.entry);
            EXPECT_EQ(text, "") << m.key << " " << m.entry;
        }
    }
    // Logged on the first round only, one line per distinct miss.
    EXPECT_EQ(log.lines.size(), std::size(misses));
    EXPECT_TRUE(log.contains("\"PassNames\"[41]"));
}

TEST_F(DictionaryTest, MissingFileLeavesAnEmptyDictionary) {
    LogCapture log;
    EXPECT_FALSE(Dictionary::load("no-such-strings.xml"));
    ASSERT_TRUE(m_Dic);
    EXPECT_EQ(dicText("PassNames", 0), "");
    EXPECT_FALSE(log.lines.empty());

    m_Dic.reset();  // before any load at all
    EXPECT_EQ(dicText("Login", 2), "");
}

TEST(DictionaryFormat, ATextIsAFormatOnlyWithTheExpectedConversions) {
    struct Case {
        std::string format;
        std::initializer_list<int> values;
        std::string fallback, expected;
    };
    const Case cases[] = {
        {"Found in %d-%d", {2, 9}, "%d-%d", "Found in 2-9"},
        {"Potions: %d", {3}, "x%d", "Potions: 3"},
        {"100%% sure: %d", {4}, "x%d", "100% sure: 4"},
        {"%%d %d", {5}, "x%d", "%d 5"},
        {"%s", {5}, "x%d", "x5"},
        {"%d %d %d", {1, 2}, "%d-%d", "1-2"},
        {"%d", {1, 2}, "%d-%d", "1-2"},
        {"%5d", {7}, "x%d", "x7"},
        {"%n%d", {7}, "x%d", "x7"},
        {"ends in %", {7}, "x%d", "x7"},
        {"", {7}, "x%d", "x7"},
        {"%s", {1, 2}, "broken %s", "1 2"},  // even the fallback is checked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dictionary::format(c.format, c.values, c.fallback), c.expected) << c.format;
    }
}

TEST_F(DictionaryTest, DicFormatChecksTheDictionaryText) {
    EXPECT_EQ(dicFormat("ShopLabels", 2, {1, 1}, "%d-%d"), "Found in 1-1");
    EXPECT_EQ(dicFormat("ShopLabels", 0, {1, 1}, "%d-%d"), "1-1");
    EXPECT_EQ(dicFormat("ShopLabels", 1, {3, 9}, "%d-%d"), "3-9");
    EXPECT_EQ(dicFormat("RevivePayLabels", 4, {2}, "x%d"), "x2");
}
