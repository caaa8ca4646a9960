// The level-script producer: any level and wave number, any wave script and gift tokens.
// The level lists must stay within their tables, and the gifts spread over a wave must land
// on distinct characters in the order of the tokens.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "GameData.h"
#include "LevelScripts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) return 0;
    int32_t level, wave, seed;
    std::memcpy(&level, data, 4);
    std::memcpy(&wave, data + 4, 4);
    std::memcpy(&seed, data + 8, 4);
    const std::string rest(reinterpret_cast<const char*>(data + 12), size - 12);
    const size_t bar = rest.find('|');
    const std::string script = rest.substr(0, bar);
    const std::string tokens = bar == std::string::npos ? "" : rest.substr(bar + 1);

    const auto waves = GameData::getBattleList(level);
    const auto speeds = GameData::getSpeedList(level);
    FUZZ_CHECK(waves.size() < LevelScripts::kMaxWaves);
    FUZZ_CHECK(speeds.size() <= LevelScripts::kMaxWaves);
    for (const std::string& w : waves)
        for (char c : w) FUZZ_CHECK(LevelScripts::speciesOf(c) >= -1 && LevelScripts::speciesOf(c) <= 16);
    (void)GameData::giftTokens(level, wave);
    for (char c : script) (void)LevelScripts::makesCreature(c);

    srand48(seed);
    const auto slots = GameData::distributeGifts(script, tokens);
    FUZZ_CHECK(slots.size() == script.size());
    size_t next = 0;  // the tokens keep their order over the characters
    for (const std::string& slot : slots) {
        if (slot.empty()) continue;
        FUZZ_CHECK(slot.size() == 3);
        const size_t at = tokens.find(slot, next);
        FUZZ_CHECK(at != std::string::npos && at % 3 == 0);
        next = at + 3;
    }
    return 0;
}
