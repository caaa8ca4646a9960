// SheetIndex reads the four frame lists named by the asset list and records, for every frame
// name, the sheets it appears in, together with everything wrong with the lists themselves
// (unreadable, a picture too large, a rectangle outside its picture, ...).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "AssetList.h"

namespace assets {

class SheetIndex {
public:
    explicit SheetIndex(const AssetList& list);
    // Read once for all tests.
    static const SheetIndex& shared();

    // Frame name → the lists that hold it ("game.plist", ...).
    const std::map<std::string, std::vector<std::string>>& frames() const { return frames_; }
    bool has(const std::string& frame) const { return frames_.count(frame) > 0; }
    // One line per problem found in the lists, naming list and frame.
    const std::vector<std::string>& problems() const { return problems_; }

    static constexpr int kMaxSide = 4096;

private:
    void readSheet(const AssetList::Sheet& sheet);
    std::map<std::string, std::vector<std::string>> frames_;
    std::vector<std::string> problems_;
};

}  // namespace assets
