// Additions to the counts the save record keeps (coins, bags, potions, energy, rounds,
// items) saturate instead of wrapping: a balance near the top stays at the top, and the
// record never holds a count beyond kCountCeiling, the ceiling the repair of a loaded save
// also applies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Far above anything a player earns, and far enough below INT_MAX that the sums and products
// the screens make of a count (a price times a level, rounds per magazine) cannot overflow.
inline constexpr int32_t kCountCeiling = 999'999'999;

// value + amount, held within [INT32_MIN, ceiling].
constexpr int32_t saturatingAdd(int32_t value, int64_t amount, int32_t ceiling = kCountCeiling) {
    const int64_t sum = int64_t{value} + std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                             std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), ceiling));
}
