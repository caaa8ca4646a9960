// The shipped "Strings.xml": it parses, every key the screens use is there with the right
// kind and enough entries, the formats take the numbers the game passes, and the long
// descriptions are laid out for 30-byte wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Dictionary.h"
#include "GameData.h"
#include "Plist.h"

namespace {

const std::string kStringsFile = std::string(MG_TEST_DATA_DIR) + "/../../assets/Strings.xml";

engine::Ptr<engine::Value> loadShipped() {
    std::ifstream in(kStringsFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    engine::PlistResult result = engine::parsePlist(text.str(), kStringsFile);
    EXPECT_TRUE(result.root) << result.error;
    return result.root;
}

std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(StringsXml, EveryUsedTextIsThere) {
    const auto dic = loadShipped();
    ASSERT_TRUE(dic && dic->isDict());
    struct Key {
        const char* key;
        std::vector<int> used;
    };
    const Key arrays[] = {
        {"Section", range(0, 6)},
        {"PassNames", range(0, 41)},
        {"Guide", {0, 1, 2, 4, 5, 6, 7}},
        {"GuideGame", range(0, 4)},
        {"Login", range(0, 2)},
        {"Battary", range(0, 2)},
        {"selectionLayer", range(0, 3)},
        {"WeaponsTips", range(0, 5)},
        {"PropsTips", range(0, 8)},
        {"DefenseTips", range(0, 5)},
        {"Weapons", range(0, 5)},
        {"Props", range(0, 8)},
        {"Defense", range(0, 5)},
        {"Gifts", range(0, 3)},
        {"GiftsContent", range(0, 3)},
        {"ShopLabels", {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {"PauseLayer", range(0, 2)},
        {"WinLabel", range(0, 5)},
        {"RevivePayLabels", {3, 4}},
        {"UnlockGiftTitleLabel", range(0, 16)},
        {"UnlockGiftLabel", range(0, 16)},
        {"GiftsPayTitleLabels", {3, 4, 5}},
        {"GamePayLabels", {3, 4, 5}},
        {"fuckTheGift_8", {6, 7}},
    };
    for (const Key& k : arrays) {
        SCOPED_TRACE(k.key);
        const engine::Value* array = dic->find(k.key);
        ASSERT_TRUE(array && array->isArray());
        for (size_t i = 0; i < array->size(); ++i) EXPECT_TRUE(array->at(i)->isString()) << i;
        for (int entry : k.used) EXPECT_NE(Dictionary::text(dic.get(), k.key, entry), "") << entry;
    }
    for (const char* key : {"newYearPassName", "Setting_BGM", "Setting_SystemVoice"}) {
        EXPECT_NE(Dictionary::text(dic.get(), key), "") << key;
    }
}

TEST(StringsXml, FormatsTakeTheGamesNumbers) {
    const auto dic = loadShipped();
    ASSERT_TRUE(dic);
    EXPECT_EQ(Dictionary::intConversions(Dictionary::text(dic.get(), "ShopLabels", 11)), 2);
    EXPECT_EQ(Dictionary::intConversions(Dictionary::text(dic.get(), "RevivePayLabels", 4)), 1);
    // Texts the program passes as "%s" or shows as they are hold no format at all.
    for (const char* key : {"Login", "Battary", "PassNames", "Section"}) {
        const engine::Value* array = dic->find(key);
        ASSERT_TRUE(array);
        for (size_t i = 0; i < array->size(); ++i)
            EXPECT_EQ(array->at(i)->asString().find('%'), std::string::npos) << key << " " << i;
    }
}

// Descriptions are cut every 30 bytes; each cut must fall after the padding of a line, and
// the last line stays short so no empty line follows.
TEST(StringsXml, DescriptionsWrapBetweenWords) {
    const auto dic = loadShipped();
    ASSERT_TRUE(dic);
    for (const char* key : {"WeaponsTips", "PropsTips", "DefenseTips"}) {
        const engine::Value* array = dic->find(key);
        ASSERT_TRUE(array);
        for (size_t i = 0; i < array->size(); ++i) {
            SCOPED_TRACE(std::string(key) + " " + std::to_string(i));
            const std::string text = array->at(i)->asString();
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text.size() % 30, 0u);
            for (size_t cut = 30; cut < text.size(); cut += 30) {
                EXPECT_EQ(text[cut - 1], ' ') << "cut " << cut;
                EXPECT_NE(text[cut], ' ') << "cut " << cut;
            }
            const std::string wrapped = GameData::myWrap(text, 30);
            EXPECT_EQ(wrapped.find("\n\n"), std::string::npos);
            EXPECT_LE(std::count(wrapped.begin(), wrapped.end(), '\n'), 4);
        }
    }
}
