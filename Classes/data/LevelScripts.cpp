/*
 * Holds the fixed scripts of the battles as constant tables and decodes the characters their waves
 * are written in. The three level tables run in parallel: the same [level][wave] position gives a
 * wave's creature string, its speed and its gift token, so a wave added, removed or moved in one
 * must be matched in the other two. Row 0 is a filler that lets the level number serve as the
 * index. GameData copies waves and speeds up to a row's -1 and looks gifts up one wave at a time,
 * while the New Year lists carry no end mark and are copied whole.
 */
#include "LevelScripts.h"

namespace LevelScripts {

// Turns one wave character into a species number, like a digit in base 17: '0' to '9' give 0 to 9
// and 'a' to 'g' give 10 to 16. The level 42 wave "012a345bcf6e7" decodes to 0, 1, 2, 10, 3, 4, 5,
// 11, 12, 15, 6, 14, 7. The result depends on the character alone, so giving a species another
// number means rewriting the wave strings that use it.
int speciesOf(char c) {
    // The language guarantees consecutive codes for '0' to '9', so the subtraction yields the
    // digit's value: '7' - '0' is 7. The range test is needed because the bare subtraction gives a
    // number for other characters too; in ASCII ':' - '0' is 10, which would pass for the species
    // of 'a'.
    if (c >= '0' && c <= '9') return c - '0';
    // Letters go on where the digits stop: 'a' gives 10, 'f' gives 10 + 5 = 15 and 'g', the last
    // New Year wave, gives 16. Only lower case is accepted, so 'A' and 'h' both fall through to
    // -1. A species past 16 needs this upper bound raised before its letter can be used in a wave.
    // The arithmetic relies on 'a' to 'g' having consecutive codes, as they do in ASCII.
    if (c >= 'a' && c <= 'g') return 10 + (c - 'a');
    // Valid numbers start at 0, so -1 cannot be mistaken for a species, but a caller that indexes
    // with the result has to test for it first. The end mark "-1" is not caught here as a whole:
    // its '-' gives -1, yet its '1' decodes as species 1. It must be recognised as a string before
    // its characters are decoded, as GameData::getBattleList does with strcmp.
    return -1;
}

// Decides whether a wave character counts as a creature; it is false both for a character that
// decodes to nothing and for 'e', which is a valid species. In level 30 the waves "e" hold no
// character that passes, and in "000444555e" nine of the ten do. The length of a wave string is
// therefore not its number of creatures. GameData::distributeGifts goes by that length, so an 'e'
// takes up a gift slot like the other characters.
bool makesCreature(char c) {
    // Going through speciesOf keeps the alphabet defined in one place: a letter added there is
    // accepted here without a change, as long as its number is not 14.
    const int species = speciesOf(c);
    // Both tests are needed: -1 also differs from 14, so without the first one an unknown
    // character would count as a creature. 14 is 'e', from 10 + ('e' - 'a') = 10 + 4, while its
    // neighbour 'f' is 15 and passes. If the letters are ever renumbered in speciesOf, this
    // constant has to move with 'e'.
    return species >= 0 && species != 14;
}

}  // namespace LevelScripts

using LevelScripts::kLevelRows;
using LevelScripts::kMaxWaves;
using LevelScripts::kNewYearSpeeds;
using LevelScripts::kNewYearWaves;

// Each wave string is copied exactly as designed; a character is one creature, in order.
const char* const battleListConfig[kLevelRows][kMaxWaves] = {
    {"-1"},
    // level 1
    {"000", "000", "000000", "0000", "0000", "-1"},
    // level 2
    {"000000111", "000001111", "0000", "0000", "0000", "-1"},
    // level 3
    {"1222", "000222", "00122", "000222", "0011222", "-1"},
    // level 4
    {"000033", "001133cc", "00112223", "00011222", "1112223333", "000111222cc", "000111222333", "-1"},
    // level 5
    {"aaaaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaacc", "aaaaaaaaaaaa", "0000aaaaaaaa",
     "0002222aaaaaaaaaaaaa", "0000000aaaaaaaaaacc", "22222222aaaaaaa", "0001222aaaaaaa", "-1"},
    // level 6
    {"aaaaaaaaaaaaaacc", "12333aaaaaaaaaaaaaaaa", "22222222aaaaacc", "0001333aaaa", "aaaaaaa33333",
     "00001222aaaaacc", "aaaaaaaaaaaa33333", "-1"},
    // level 7
    {"0022222aaaa", "000111111aaaacc", "aaaaaaaaaaaaa", "222233333aaaa", "111aaaaaaaa333",
     "00001133333aaaaaa", "-1"},
    // level 8
    {"0000112222cc", "000033334444aaaaaaa", "aaaaaaaaa333344444", "111122224444", "001122aa3344",
     "2222444444", "00011333344444", "-1"},
    // level 9
    {"aaaaaaaaaaaaaaaaaa", "22222222222222", "00000000000000cc", "4444444444444444cc",
     "111111111111111", "3333333333333", "-1"},
    // level 10
    {"111111555555", "000000aaaaaaaaaaa", "5555555555555cc", "22222222aaaaaaaa",
     "aaaaaaaa3333334444444", "000011112222aaaa333344445555", "000111222aaaaaaa333444555",
     "aaaaaaa33333333444444445555555", "-1"},
    // level 11
    {"111111555555aaaaaaaa", "2222222444444aaaaaaacc", "000000000000aaaaa",
     "33333333555555aaaaaacc", "5555555555555555aaaaa", "0000011111444555aaaa",
     "333333333333333aaaaaaaaa", "-1"},
    // level 12
    {"aaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaaaacc", "22222222222222aaaaaaaaaaa", "0000000aaaaaaaaaa4444",
     "111111aaaaaaaaaaaaa", "aaaaa33333443345555", "aaaaaaaaaaaaaaa", "22222aaaaaa333334444", "-1"},
    // level 13
    {"0000000000", "11111111", "222222222", "aaaaaaaaaaaaacc", "33333333333", "44444444444",
     "555555555555cc", "-1"},
    // level 14
    {"111111122222222cc", "2222222aaaaaaaaaaaaaaaaa", "44444444445555555555",
     "aaaaaaaaaa33333333333333", "3333333334444444444cc", "0000011112222aaaa33334444555555",
     "00000000011111111aaaaaaaaaa", "33333333333333", "-1"},
    // level 15
    {"aaaaaaaaaaaaaaaaaa", "00000000222222222aaaaaa", "111111111444444555555555aaaaaaaaacc",
     "000011133333333444444aaaaaaaaaaa", "222222aaaaaaaaaaa444444", "0000000aaaaaaaaaaaaaa",
     "222222222222", "-1"},
    // level 16
    {"aaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbbbcc", "00000000aaaaaaabbbbbbbbb",
     "00000000111111aaaaaaaa", "33333333bbbbbbbbbb", "0000022222aaaaaaaabbbbbb", "44444bbbb",
     "bbbbbbbbbb", "-1"},
    // level 17
    {"00011112222aaaaaaa33", "111112222aaaaaaa33444444", "222222aaaaa33333344444555555",
     "aaaaaa33333344444555", "334334444555555aaaaaaaabbbbbbcc", "22222222222aaaaaaaaabbbbbbbbbb",
     "00000000aaaaaaabbbbbbbbbbbbb", "-1"},
    // level 18
    {"aaaaaaaaaabbbbbbb", "aaaaaabbbbbbbcccccccc", "222222aaaaaaaa2bbbbbbbbb", "00000bbbbbbccccccc",
     "aaaaaaaaaabbbb4444444444555555", "aaaaaaaaaabbbbbbbccccccc",
     "111111222222333333444444bbbbbbbbb", "00000011111115555555bbbbbccccccc",
     "000001111122222aaaaaaaaa3333344445555bbbbbbccccccc", "-1"},
    // level 19
    {"2222222222ccccc", "44444444444444aaaaaabbb", "222222244444444aaaaaabbb",
     "aaaaaaaaaaaabbbbcccccccc", "2222333334444444", "aaaaabbbbbbbbbbb",
     "3334444aaaaaaaabbbbbbbbccccc", "11111aaaaa3333bbbbbb", "-1"},
    // level 20
    {"333444444444", "fffffff", "bbbbbbbbcccffffff", "00000ffffffff", "222222ccccffffffff",
     "001444444fffffff", "222aaaaaaaaaabbbbbccccccffff", "000000004444444",
     "3333333aaaaaaaacccccffffffff", "-1"},
    // level 21
    {"0000aaaaabbbfff", "112222444aaaabbb", "aaaaabbb333555", "bbbbccccfff", "000000022aaaaaa",
     "3334445555cccff", "001122444aaaaabbbbffff", "1111222333bbbbbbcccccc", "-1"},
    // level 22
    {"fffff", "2233666666aaaaaabb", "22226666aaaaaaccc", "000111666aaaaaabbb", "333444bbcc",
     "ffff6666", "aaaaabbbbbbcccc66", "44446666bbbbbccc", "000000666666", "-1"},
    // level 23
    {"00006666bbbcccc", "11116666ccccc", "22226666aaabbb", "333334444455aaaaaaabbbb",
     "55555aaaabbbbccc", "6666aaaaaafffff", "000000ffffff", "111333444666aaaaaaaaaa", "-1"},
    // level 24
    {"aaaaaaaaaaaa", "bbbbbbbbbbbbbbb", "bbbbbbbbccccccc", "aaaaaaaaaaabbbbbbbb",
     "aaaaaaaaaaaaabbbbcccc", "4444444bbbbbbbbcccccc", "bbbbbbcccccfffffff", "aaaaaaaaaaa6666",
     "bbbbb6666", "-1"},
    // level 25
    {"000002222aaaaa", "111116666aaaaaabbbbcccccb", "333332222aaaaaaabbbb", "444446666aaaaaaaaccc",
     "55555bbbcccaaaa", "aaaaaffffffffff", "6666666666aaaaa", "22222226666666", "-1"},
    // level 26
    {"0000011111111aaaaaa", "1111122222333aaaabbbb", "000111155555bbbbb", "0000001111aaaaaaa",
     "444444555555aaaabbbbb", "111fffff", "1111fff6666", "333444555ffff666", "00011114444aaaaaaaa",
     "-1"},
    // level 27
    {"0000011111222aaaabbbb", "2222233333444aaaaacccc", "aaaaaabbbccc444444", "5555555bbbbbbb",
     "000000ffff6666", "aaaaaccccffffff", "6666666aaaafff", "0002222225555555", "-1"},
    // level 28
    {"0000011111aaaaaaaaaa", "222222aaaaaa", "11111aaaaa66666", "33333334444444aaaaaaa",
     "222222444444bbbbbccccc", "aaaaabbbbbbbbcccccccffff66666", "000111222aaa333444555bbccf6",
     "11111555555bbbbbb", "111111ccccccccffffffff", "000002222266666", "-1"},
    // level 29
    {"aaaaaaaaaa", "bbbbbbbbbb", "aaaabbbbcccc", "0000222aaaaccc", "222333555bbbccc",
     "aaaaaaaaaaaa", "2222aaaaaaaa", "000000002222cc", "33333bbbbbccc", "-1"},
    // level 30
    {"e", "e", "e", "00000000222333bbbbbb", "111122223333bbbb", "444444555555666",
     "bbbbbbffff666666", "000444555e", "222255556666bbbe", "00011133333333333333", "-1"},
    // level 31
    {"4444455555aaabbbb", "2222aaaabbbffffee", "aaaaabbbbbbccceee", "3333333444444455555555",
     "bbbbbbcccccff66666", "ffff333444466666666", "11114444466666", "aaaabbbbbbbcccccccc6666",
     "eeeeee", "-1"},
    // level 32
    {"eeeeee", "77777777", "0000022222ee77777", "aaaaaabbbbbbbbccccccc7777", "eeee777777",
     "ffff666666777777", "000033337777777aaaabbbb", "00111333344444477bbbbbccccc",
     "77777777777bbbb", "000333444ff6677", "-1"},
    // level 33
    {"0000aaaabbbbbb", "bbbbbbbbcccc", "aaaaccccccfffff", "55556666bbbbbee7777", "aaaacccc33334444",
     "000bbbbbb66666", "111222225555ee77", "ffff666eee", "44444bbbbbbcccccce77", "-1"},
    // level 34
    {"11111aaaaaa", "5555fff66aaacccee777", "444bbbbbbcccc6666", "aaaaaaffff777", "bbbbbb666677777",
     "000000000000002233444", "0000333344444aaabbbcccc", "5555ee7777",
     "001122aaaaa334455bbbbbccccccff", "6666eeee7777", "-1"},
    // level 35
    {"7777777", "666666eee", "aaaaabbbffffffee", "bbbbbbbbbbccccc", "555555555555",
     "444444444444ee", "3333333333cccccc", "aaaaaaaaaaaaabbbbbb", "0012222222222fff", "-1"},
    // level 36
    {"eeee777777", "11111222244444fffff", "666666eeeeee777777", "aaaaaabbbbbbb666666777",
     "00000033333333ccccceeeeeee", "222222226666666666bbbbcccccc", "444444777777777",
     "aaacccffffffffffeeee", "33334444466667777", "000000000000000011111", "eeeeee7777777777",
     "aaaaaaaaaaa4444444444fffff6666", "-1"},
    // level 37
    {"aaaaaaaaaaaa", "bbbbbbbbbbbbbb", "aaaaaaaaaaaccccc", "bbbbbbbbbbbbcccc", "00000ccccccc",
     "333333333bbbbbbbb", "aaaaa55555bbbbbcccc", "ffff666660aaaaa", "bbbccceee777",
     "aaaaaabbbbbbcccccccc", "-1"},
    // level 38
    {"000000111111cccc", "3333333eee77777", "777777", "4444446666666", "5555ffff77777",
     "22222222aaaaaa", "00000044444444", "ccccccffffeeee7777", "1111111117777777",
     "1111aaaa4444cccc", "222223333355555bbbb", "-1"},
    // level 39
    {"000111aaaaaa444", "111222bbbbbb333", "222aaa333333555", "aaa3334444444ccc",
     "33344455555555fff", "444555bbbbbb666", "555bbbccccccceee", "bbbcccfffffff777", "777777777",
     "ffff66666eeee7777", "-1"},
    // level 40
    {"aaaaaaaafffff", "aaaaaaaa66666", "bbbbbbbbee777", "2222cccccccc", "aaaaaaaaa444444",
     "55555bbbbbbbbb", "00000cccccc", "bbbbbbbfffff", "ccccccceeeee", "7777777777",
     "eeeee7777777777", "-1"},
    // level 41
    {"0000000000", "11111111111", "222222222222", "aaaaaaaaaaaaa", "33333333333333",
     "444444444444444", "555555555555555", "bbbbbbbbbbbbbbbbb", "cccccccccccccccccc",
     "fffff66666eeeee77777", "-1"},
    // level 42
    {"111223337777777", "666666aaaabbbbbeee", "3334455ffffffff", "bbbbbbbbccccccc",
     "5555555555666677bbbbbb", "00111114444444444", "2223333333333aaaaa", "4445555aaaaaaaaaaaa",
     "112222222224444", "111111111111", "000000000000ccc",
     "000011112222aaaa333344445555bbbbccccffff6666eee7777",
     "000011112222aaaa333344445555bbbbccccffff6666eee7777", "012a345bcf6e7", "-1"},
};

// Every wave arrives at normal speed except the last: 1 s faster in level 1, 3 s in level 2,
// 4 s from level 3 on.
const float speedListConfig[kLevelRows][kMaxWaves] = {
    {-1},
    {0, 0, 0, 0, 1.0f, -1},  // level 1
    {0, 0, 0, 0, 3.0f, -1},  // level 2
    {0, 0, 0, 0, 4.0f, -1},  // level 3
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 4
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 5
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 6
    {0, 0, 0, 0, 0, 4.0f, -1},  // level 7
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 8
    {0, 0, 0, 0, 0, 4.0f, -1},  // level 9
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 10
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 11
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 12
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 13
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 14
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 15
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 16
    {0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 17
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 18
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 19
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 20
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 21
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 22
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 23
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 24
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 25
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 26
    {0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 27
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 28
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 29
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 30
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 31
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 32
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 33
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 34
    {0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 35
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 36
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 37
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 38
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 39
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 40
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 41
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0f, -1},  // level 42
};

// Gift tokens of three characters, placed at the index of the wave that carries them. An empty
// string keeps the place of a wave without a gift; dropping it would shift the later gifts to
// earlier waves. GameData::giftTokens(3, 3) passes "d16", "" and "" and returns "a11", which
// distributeGifts then puts on one of the six characters of "000222". Several tokens for one wave
// are written one after another in the same string, and a remainder of one or two characters is
// ignored. Entries left out after "-1" are null pointers, which giftTokens also takes as the end.
const char* const giftListConfig[kLevelRows][kMaxWaves] = {
    {"-1"},
    {"d13", "d28", "", "", "", "-1"},  // level 1
    {"", "", "", "", "d15", "-1"},  // level 2
    {"d16", "", "", "a11", "", "-1"},  // level 3
    {"", "a09", "", "", "", "", "", "-1"},  // level 4
    {"", "", "", "", "", "", "a11", "", "-1"},  // level 5
    {"", "", "", "", "", "a11", "", "-1"},  // level 6
    {"", "", "", "", "", "", "-1"},  // level 7
    {"", "", "", "", "", "", "", "-1"},  // level 8
    {"", "", "", "", "a11", "", "-1"},  // level 9
    {"a09", "a10", "", "", "", "", "", "", "-1"},  // level 10
    {"", "", "", "", "", "", "", "-1"},  // level 11
    {"", "", "", "", "", "", "a11", "d14", "-1"},  // level 12
    {"", "", "", "", "d16", "", "", "-1"},  // level 13
    {"", "", "a09", "", "", "", "", "", "-1"},  // level 14
    {"", "", "", "", "", "", "d17", "-1"},  // level 15
    {"", "d12", "", "a09", "", "", "", "", "-1"},  // level 16
    {"", "a10", "", "", "", "d19", "", "-1"},  // level 17
    {"", "", "", "", "", "", "", "", "", "-1"},  // level 18
    {"", "", "", "", "", "d20", "a11", "", "-1"},  // level 19
    {"", "", "", "", "", "", "", "d18", "", "-1"},  // level 20
    {"", "", "", "", "", "", "", "d21", "-1"},  // level 21
    {"a10", "", "", "", "", "", "", "", "", "-1"},  // level 22
    {"", "", "", "", "", "d22", "", "", "-1"},  // level 23
    {"", "a09", "", "", "", "", "", "", "", "-1"},  // level 24
    {"a10", "", "", "", "", "", "", "d24", "-1"},  // level 25
    {"", "", "", "", "", "", "", "", "d25", "-1"},  // level 26
    {"", "", "", "", "", "d26", "", "", "-1"},  // level 27
    {"", "", "", "", "", "", "", "", "", "", "-1"},  // level 28
    {"", "", "", "", "a11", "", "d23", "", "", "-1"},  // level 29
    {"", "", "", "", "", "", "", "a09", "", "", "-1"},  // level 30
    {"", "", "", "a10", "", "", "", "", "", "-1"},  // level 31
    {"", "a09", "", "", "", "", "", "", "a11", "", "-1"},  // level 32
    {"", "", "", "", "", "", "", "", "", "-1"},  // level 33
    {"", "", "", "", "", "", "", "", "", "", "-1"},  // level 34
    {"", "", "a09", "", "", "", "a11", "", "", "-1"},  // level 35
    {"", "a10", "", "", "", "", "", "", "", "a09", "", "", "-1"},  // level 36
    {"", "", "a11", "", "", "", "", "d27", "", "", "-1"},  // level 37
    {"", "", "a09", "", "", "", "", "", "", "", "", "-1"},  // level 38
    {"", "", "", "", "", "a11", "", "", "a10", "", "-1"},  // level 39
    {"", "", "", "", "", "", "", "", "", "", "", "-1"},  // level 40
    {"", "", "", "", "", "", "", "a11", "", "", "-1"},  // level 41
    {"", "", "", "", "", "", "", "a09", "", "a11", "", "", "", "", "-1"},  // level 42
};

// The New Year battle: three waves of crocodiles and bears, then the nian alone.
const char* const newYearBattleList[kNewYearWaves] = {"002", "0022", "000222", "g"};
// GameData::getSpeedList copies this array from begin to end for a negative level, so a -1 added
// here would be handed out as a speed. The level rows do need their -1, because the entries left
// out after it are filled with 0, which is itself a valid speed. The list is sized apart from
// newYearBattleList and holds more entries than there are waves, so the number of waves must be
// taken from the battle list. Here the last wave gets no extra speed, unlike in the levels.
const float newYearSpeedList[kNewYearSpeeds] = {0, 0, 0, 0, 0};
