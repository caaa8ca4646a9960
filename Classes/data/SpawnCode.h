// The spawn code a wave hands each of its creatures: level + 10,000 × the wave's speed (whole
// seconds the creatures cut from their walk), + 1,000,000 for the elite of the last wave. A
// bare level is a valid code: no cut, not elite.
#pragma once

#include <algorithm>

constexpr int kSpawnSpeedUnit = 10000;     // one second of walk cut
constexpr int kSpawnEliteBonus = 1000000;  // added for an elite

struct SpawnCode {
    int level;          // 1..42 (a level part of 0 or past 42 takes the nearest end)
    float walkTimeCut;  // whole seconds
    bool elite;
};

// Worked in floats as the waves always did, so a fractional speed rounds the same way.
constexpr int encodeSpawnCode(int level, float speed, bool elite) {
    return static_cast<int>(static_cast<float>(level) + speed * 10000.0f + (elite ? 1000000.0f : 0.0f));
}

constexpr SpawnCode decodeSpawnCode(int code) {
    const int levelPart = code % kSpawnSpeedUnit;
    return {std::clamp(levelPart, 1, 42),
            static_cast<float>((code % kSpawnEliteBonus - levelPart) / kSpawnSpeedUnit),
            code >= kSpawnEliteBonus && code <= 2 * kSpawnEliteBonus - 1};
}
