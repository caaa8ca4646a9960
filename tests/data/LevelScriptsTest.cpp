// The level data as designed, and the spreading of a wave's gift tokens over its creatures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "GameData.h"
#include "LevelScripts.h"

using Waves = std::vector<std::string>;

TEST(LevelScripts, SampleLevelsMatchTheDesign) {
    // One string per wave and one character per place in it, so level 1 has five waves and, below,
    // five speeds.
    EXPECT_EQ(GameData::getBattleList(1), (Waves{"000", "000", "000000", "0000", "0000"}));
    EXPECT_EQ(GameData::getSpeedList(1), (std::vector<float>{0, 0, 0, 0, 1.0f}));

    EXPECT_EQ(GameData::getBattleList(30),
              (Waves{"e", "e", "e", "00000000222333bbbbbb", "111122223333bbbb", "444444555555666",
                     "bbbbbbffff666666", "000444555e", "222255556666bbbe",
                     "00011133333333333333"}));
    // Waves count from 0, so 7 is the eighth, "000444555e".
    EXPECT_EQ(GameData::giftTokens(30, 7), "a09");

    const Waves level42{"111223337777777",
                        "666666aaaabbbbbeee",
                        "3334455ffffffff",
                        "bbbbbbbbccccccc",
                        "5555555555666677bbbbbb",
                        "00111114444444444",
                        "2223333333333aaaaa",
                        "4445555aaaaaaaaaaaa",
                        "112222222224444",
                        "111111111111",
                        "000000000000ccc",
                        "000011112222aaaa333344445555bbbbccccffff6666eee7777",
                        "000011112222aaaa333344445555bbbbccccffff6666eee7777",
                        "012a345bcf6e7"};
    EXPECT_EQ(GameData::getBattleList(42), level42);
    const auto speeds42 = GameData::getSpeedList(42);
    ASSERT_EQ(speeds42.size(), 14u);
    EXPECT_EQ(speeds42.back(), 4.0f);

    // Level -1 is a real entry, the New Year battle, whose last wave is the single 'g'. Its speed
    // list has five entries for four waves, so the one-speed-per-wave check further down covers
    // levels 1 to 42 only.
    EXPECT_EQ(GameData::getBattleList(-1), (Waves{"002", "0022", "000222", "g"}));
    EXPECT_EQ(GameData::getSpeedList(-1), (std::vector<float>(5, 0.0f)));
    EXPECT_EQ(GameData::giftTokens(-1, 0), "");
}

TEST(LevelScripts, LevelsOutsideTheMapHaveNoWaves) {
    // 0 and 43 lie directly beside the valid range 1 to 42; the answer must be empty rather than a
    // neighbour's data.
    for (int level : {0, 43, 1000}) {
        EXPECT_TRUE(GameData::getBattleList(level).empty()) << level;
        EXPECT_TRUE(GameData::getSpeedList(level).empty()) << level;
        EXPECT_EQ(GameData::giftTokens(level, 0), "") << level;
    }
    EXPECT_EQ(GameData::giftTokens(1, -1), "");
    EXPECT_EQ(GameData::giftTokens(1, 5), "");   // past level 1's five waves
    EXPECT_EQ(GameData::giftTokens(1, 19), "");
}

// Waves, speeds and token rows run in step, speeds are 0 but for the last wave, and every
// character and token is one the battle knows.
TEST(LevelScripts, EveryLevelIsWellFormed) {
    // Filled across all levels, since the uses of a token can only be judged once the last level
    // has been read.
    std::map<std::string, int> tokenUses;
    for (int level = 1; level <= 42; ++level) {
        SCOPED_TRACE(level);
        const auto waves = GameData::getBattleList(level);
        const auto speeds = GameData::getSpeedList(level);
        // Counts the rows before the "-1" end mark in the raw table, which giftTokens does not
        // show.
        int tokenRow = 0;
        while (std::string(giftListConfig[level][tokenRow]) != "-1") ++tokenRow;
        ASSERT_FALSE(waves.empty());
        EXPECT_EQ(speeds.size(), waves.size());
        EXPECT_EQ(tokenRow, static_cast<int>(waves.size()));

        const float last = level == 1 ? 1.0f : level == 2 ? 3.0f : 4.0f;
        for (size_t w = 0; w < speeds.size(); ++w) {
            EXPECT_EQ(speeds[w], w + 1 == speeds.size() ? last : 0.0f) << "wave " << w;
        }
        for (size_t w = 0; w < waves.size(); ++w) {
            EXPECT_LE(waves[w].size(), 100u);
            for (char c : waves[w]) EXPECT_GE(LevelScripts::speciesOf(c), 0) << waves[w];
            EXPECT_EQ(waves[w].find('g'), std::string::npos);  // the nian only in the New Year
            const std::string tokens = GameData::giftTokens(level, static_cast<int>(w));
            // Stops the test here because the number is cut out and parsed below: "d16" splits
            // into the letter 'd' and 16. A wave therefore holds at most one token in this data.
            ASSERT_TRUE(tokens.empty() || tokens.size() == 3) << tokens;
            if (tokens.empty()) continue;
            ++tokenUses[tokens];
            const int number = std::stoi(tokens.substr(1));
            EXPECT_TRUE((tokens[0] == 'a' && number >= 9 && number <= 11) ||
                        (tokens[0] == 'd' && number >= 12 && number <= 28))
                << tokens;
            // A token may be drawn onto an 'e', which makes no creature. With a creature in first
            // place there is one at or before whatever place is drawn.
            EXPECT_TRUE(LevelScripts::makesCreature(waves[w][0])) << "a token needs a carrier";
        }
    }
    // Every unlock gift can be found exactly once; 49 tokens in all.
    int total = 0;
    for (auto& [token, uses] : tokenUses) {
        total += uses;
        if (token[0] == 'd') {
            // d16 is the one unlock token that appears twice.
            EXPECT_EQ(uses, token == "d16" ? 2 : 1) << token;
        }
    }
    // The loop above sees only tokens that occur, so one missing altogether has to be looked for
    // by number.
    for (int n = 12; n <= 28; ++n) {
        std::string token = "d";
        token += std::to_string(n);
        EXPECT_TRUE(tokenUses.count(token)) << n;
    }
    // The 17 unlock tokens with d16 doubled make 18, which leaves 31 for a09 to a11.
    EXPECT_EQ(total, 49);
}

TEST(LevelScripts, ScriptCharactersDecodeToSpecies) {
    const std::pair<char, int> cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'d', 13}, {'e', 14},
                                          {'f', 15}, {'g', 16}, {'h', -1}, {'A', -1}, {' ', -1}};
    for (auto [c, species] : cases) EXPECT_EQ(LevelScripts::speciesOf(c), species) << c;
    // 'e' decodes to species 14 and still makes no creature, so a valid species number alone does
    // not promise a walker.
    EXPECT_FALSE(LevelScripts::makesCreature('e'));
    EXPECT_FALSE(LevelScripts::makesCreature('x'));
    EXPECT_TRUE(LevelScripts::makesCreature('g'));
}

TEST(GiftDistribution, OneTokenLandsAnywhereInTheWave) {
    const std::string wave = "000444555e";
    std::set<size_t> seen;
    // Fixed seeds make the run repeatable, and 400 of them are enough to reach each of the ten
    // places.
    for (long seed = 0; seed < 400; ++seed) {
        srand48(seed);
        const auto slots = GameData::distributeGifts(wave, "a09");
        ASSERT_EQ(slots.size(), wave.size());
        size_t filled = 0, at = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].empty()) continue;
            ++filled;
            at = i;
            EXPECT_EQ(slots[i], "a09");
        }
        // Exactly one filled slot is required before its position is recorded, otherwise the place
        // would be meaningless.
        ASSERT_EQ(filled, 1u);
        seen.insert(at);
    }
    EXPECT_EQ(seen.size(), wave.size());  // the final 'e' too; the battle moves it back
}

// The last token is drawn first, from the characters after the first n - 1; each earlier
// token then takes a character before the one after it.
TEST(GiftDistribution, DrawsInOrderAndKeepsTokensApart) {
    const std::string wave = "0123456789";
    for (long seed = 1; seed <= 50; ++seed) {
        srand48(seed);
        // Reads the three numbers this seed will give, then seeds again so that distributeGifts
        // draws the same ones.
        const long first = lrand48();
        const long second = lrand48();
        const long third = lrand48();
        srand48(seed);
        const auto slots = GameData::distributeGifts(wave, "a09d13a11");
        // With ten characters and three tokens the last lands on 2 to 9, leaving room for two
        // before it. If first % 8 is 3, p2 is 5; second % 4 being 2 gives p1 = 3; third % 3 being
        // 1 gives p0 = 1. As p2 is at least 2 and p1 at least 1, no remainder is taken by zero.
        const size_t p2 = 2 + first % 8;
        const size_t p1 = 1 + second % (p2 - 1);
        const size_t p0 = third % p1;
        EXPECT_EQ(slots[p2], "a11");
        EXPECT_EQ(slots[p1], "d13");
        EXPECT_EQ(slots[p0], "a09");
        EXPECT_LT(p0, p1);
        EXPECT_LT(p1, p2);
        // The next number must equal the fourth of a fresh run; a draw too many or too few would
        // shift it.
        const long next = lrand48();
        srand48(seed);
        for (int i = 0; i < 3; ++i) lrand48();
        EXPECT_EQ(next, lrand48()) << "exactly three draws were used";
    }
}

TEST(GiftDistribution, TokensWithoutACharacterAreDropped) {
    srand48(3);
    // When there are more tokens than characters the earlier ones stay. A single place leaves
    // nothing to chance, so the seed does not affect the result.
    EXPECT_EQ(GameData::distributeGifts("0", "a09a10"), (Waves{"a09"}));
    EXPECT_TRUE(GameData::distributeGifts("", "a09").empty());
    // Without tokens there is still one empty slot per character, so slots and wave can be walked
    // by the same index.
    EXPECT_EQ(GameData::distributeGifts("00", ""), (Waves{"", ""}));
    // A trailing fragment is not a token.
    const auto slots = GameData::distributeGifts("0", "a09a1");
    // "a09a1" holds one whole token of three characters and two left over, which must neither fill
    // the slot nor push a09 out.
    EXPECT_EQ(slots, (Waves{"a09"}));
}
