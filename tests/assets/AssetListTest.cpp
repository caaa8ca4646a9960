// The name list's own reading: family expansion, creature frames, optional frames, and the
// errors that a mistyped line must give instead of silently dropping names.
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "AssetList.h"

namespace assets {
namespace {

using Names = std::set<std::string>;

// Covers each way to name a picture or sound in one text. numbers.png must turn up among the
// frames, the files and the names that are both, while can_Walk3.png must stay out of the required
// frames.
TEST(AssetList, ExpandsFamiliesCreaturesAndBothNames) {
    const AssetList list = AssetList::parse(
        "# a comment line\n"
        "frame Rock%d.png 0..2,5   # trailing comment\n"
        "frame House.png\n"
        "creature can walk:0..1 attack:2 dead:0 shock:0 attacked:1\n"
        "optional creature can walk:3\n"
        "both numbers.png\n"
        "file page%d.jpg 1,3\n"
        "sound Sound/%d.ogg 2..3\n");
    // The message is only built when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(list.errors().empty()) << list.errors().front();
    EXPECT_EQ(list.requiredFrames(),
              (Names{"Rock0.png", "Rock1.png", "Rock2.png", "Rock5.png", "House.png", "can_Walk0.png", "can_Walk1.png",
                     "can_Attack2.png", "can_Dead0.png", "can_EShock0.png", "can_Attacked1.png", "numbers.png"}));
    EXPECT_EQ(list.optionalFrames(), (Names{"can_Walk3.png"}));
    EXPECT_EQ(list.files(), (Names{"numbers.png", "page1.jpg", "page3.jpg"}));
    EXPECT_EQ(list.bothNames(), (Names{"numbers.png"}));
    EXPECT_EQ(list.effects(), (std::vector<std::string>{"Sound/2.ogg", "Sound/3.ogg"}));
}

// The three dict lines show the three forms: an array with chosen entries, an array without them,
// and a plain string.
TEST(AssetList, ReadsSheetsTextsAndFormats) {
    const AssetList list = AssetList::parse(
        "sheet game.plist game.png\n"
        "strings Strings.xml\n"
        "dict Guide array 8 0..2,4\n"
        "dict Login array 3\n"
        "dict Title string\n"
        "format ShopLabels 11 2\n");
    ASSERT_TRUE(list.errors().empty()) << list.errors().front();
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(list.sheets().size(), 1u);
    EXPECT_EQ(list.sheets()[0].picture, "game.png");
    EXPECT_EQ(list.stringsFile(), "Strings.xml");
    ASSERT_EQ(list.dicts().size(), 3u);
    EXPECT_EQ(list.dicts()[0].used, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(list.dicts()[1].used, (std::vector<int>{0, 1, 2}));  // all entries by default
    EXPECT_FALSE(list.dicts()[2].array);
    ASSERT_EQ(list.formats().size(), 1u);
    EXPECT_EQ(list.formats()[0].index, 11);
    EXPECT_EQ(list.formats()[0].ints, 2);
}

// Each case breaks one rule. "1,,2" has an empty part between its commas, "3..1" runs backwards,
// and "walk0..2" lacks the colon that ends the part's name.
TEST(AssetList, ReportsMalformedLinesWithTheirNumber) {
    struct Case {
        const char* line;
        // A fragment that the message must contain, not the whole text.
        const char* says;
    };
    const Case cases[] = {
        {"frame Coin%d.png", "has %d but no numbers"},
        {"frame Coin.png 1..3", "has numbers but no %d"},
        {"frame Coin%d.png 3..1", "bad numbers"},
        {"frame Coin%d.png 1..x", "bad numbers"},
        {"frame Coin%d.png 1,,2", "bad numbers"},
        {"creature can walk0..2", "bad creature part"},
        {"creature can run:0", "bad creature part"},
        {"creature can", "without parts"},
        {"optional file a.png", "only frames"},
        {"dict Guide array", "dict takes"},
        {"dict Guide array 4 6", "past the minimum length"},
        {"dict Guide list 4", "dict takes"},
        {"format ShopLabels 11", "takes 3 values"},
        {"sheet game.plist", "takes 2 values"},
        {"picture a.png", "unknown kind"},
    };
    for (const Case& c : cases) {
        const AssetList list = AssetList::parse(std::string("frame ok.png\n") + c.line + "\n");
        // Exactly one error also shows that the good line is accepted and that a bad line is not
        // reported twice.
        ASSERT_EQ(list.errors().size(), 1u) << c.line;
        EXPECT_NE(list.errors()[0].find("line 2: "), std::string::npos) << list.errors()[0];
        EXPECT_NE(list.errors()[0].find(c.says), std::string::npos) << c.line << " gave: " << list.errors()[0];
    }
}

TEST(AssetList, ReportsANameListedTwice) {
    // Coin2.png comes out of the expanded family first and is then named as optional, so the clash
    // is found between the two sets. The bear's frame is new and adds no error.
    const AssetList frames = AssetList::parse("frame Coin%d.png 1..3\ncreature bear walk:0\noptional frame Coin2.png\n");
    ASSERT_EQ(frames.errors().size(), 1u);
    EXPECT_NE(frames.errors()[0].find("\"Coin2.png\" listed twice"), std::string::npos) << frames.errors()[0];
    // As a frame a.png is new here; only its file half repeats the first line, hence one error and
    // not two.
    const AssetList files = AssetList::parse("file a.png\nboth a.png\n");
    ASSERT_EQ(files.errors().size(), 1u);
    EXPECT_NE(files.errors()[0].find("line 2"), std::string::npos) << files.errors()[0];
}

// The project's own list: it must read cleanly and name exactly what the game asks for.
TEST(AssetList, ProjectListNamesEverythingTheGameAsksFor) {
    // Throws when the list cannot be read, which fails the test before any count is compared.
    const AssetList& list = AssetEnv::list();
    ASSERT_TRUE(list.errors().empty()) << AssetEnv::lines(list.errors());
    // 457 sheet frames, plus barGreen.png and the two character maps that are files too.
    EXPECT_EQ(list.requiredFrames().size(), 460u);
    // These totals are exact, so adding or removing a name in the list means changing the number
    // here as well.
    EXPECT_EQ(list.optionalFrames().size(), 11u);
    EXPECT_EQ(list.bothNames().size(), 7u);
    EXPECT_EQ(list.files().size(), 17u);
    EXPECT_EQ(list.sheets().size(), 4u);
    EXPECT_EQ(list.effects().size(), 55u);
    EXPECT_EQ(list.music().size(), 2u);
    EXPECT_EQ(list.dicts().size(), 27u);
    int minSum = 0;
    // Only arrays add to the sum. A string entry has a minimum length of 1 too, but it is left
    // out.
    for (const AssetList::Dict& d : list.dicts()) minSum += d.array ? d.minLength : 0;
    EXPECT_EQ(minSum, 202);

    // The odd spellings and the gaps in the frame sets are the game's own and must stay.
    for (const char* name : {"pauseButtom.png", "PauseButton.png", "pageButtom.png", "LowPowewr.png",
                             "weaponTiltle.png", "Shop_WeaponIcons-23.png", "nian_Walk5.png", "nian_Attacked1.png",
                             "boss_Attack3.png", "wInsect_Dead3.png", "SelectLevel_Ep1.jpg", "5.png"})
        EXPECT_EQ(list.requiredFrames().count(name), 1u) << name;
    // These names fall into the gaps, so a range written too wide in the list would show up here.
    for (const char* name : {"4.png", "bow_Attack2.png", "submachinegun_Attack2.png", "machinegun_Attack0.png",
                             "nian_Walk4.png", "boss_Attack0.png", "tortoise_Dead0.png", "can_EShock0.png"})
        EXPECT_EQ(list.requiredFrames().count(name), 0u) << name;
    // nian_Walk4.png is missing from the required frames above because it is listed as optional.
    EXPECT_EQ(list.optionalFrames().count("nian_Walk4.png"), 1u);
}

}  // namespace
}  // namespace assets
