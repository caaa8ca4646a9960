// The reward layers are tested as the player meets them: the lottery over the real stage map,
// the daily reward over a scene of its own or after the title page's return gift, fingers
// through the App's touch queue, the fixed step, fixed seeds and a fixed clock.
#pragma once

#include <cstring>
#include <string>

#include "../menus/StageFixture.h"
#include "GameData.h"
#include "Label.h"
#include "SaveRecord.h"

namespace rewardstest {

// The record as the file holds it now.
inline SaveRecord savedRecord() {
    SaveRecord r{};
    const auto bytes = datatest::readBytes(GameData::saveFile());
    EXPECT_EQ(bytes.size(), sizeof(SaveRecord));
    if (bytes.size() == sizeof(SaveRecord)) std::memcpy(&r, bytes.data(), sizeof r);
    return r;
}

// The text of the first label (of either kind) under `root` tagged `tag`, or "".
inline std::string labelText(engine::Node* root, int tag) {
    std::string text;
    gametest::walk(root, [&](engine::Node* n) {
        if (n->tag() == tag && !n->dumpText().empty()) text = n->dumpText();
        return !text.empty();
    });
    return text;
}

// A seed after which the next three draws lrand48() % 100 satisfy `pick`.
template <class Pick>
long seedFor(Pick pick, int draws) {
    for (long s = 1; s < 5'000'000; ++s) {
        srand48(s);
        bool all = true;
        for (int i = 0; i < draws && all; ++i) all = pick(lrand48());
        if (all) return s;
    }
    return -1;
}

}  // namespace rewardstest
