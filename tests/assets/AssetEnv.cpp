/*
 * Finds and reads the files that the asset tests work on. The name list goes through read() and
 * then AssetList::parse on first use, and later calls share that result.
 */
#include "AssetEnv.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assets {

std::string AssetEnv::resourcesDir() {
    const char* dir = std::getenv("MG_ASSET_RESOURCES");
    // A variable that is set but empty counts as unset.
    return dir && *dir ? dir : MG_RESOURCES_DIR;
}

const AssetList& AssetEnv::list() {
    // The list sits in the repository's assets/, two levels above the test data directory.
    static const AssetList parsed = [] {
        const std::string file = std::string(MG_TEST_DATA_DIR) + "/../../assets/asset-names.txt";
        const std::optional<std::string> text = read(file);
        // Throwing leaves the static unset, so a later call tries again instead of returning an
        // empty list.
        if (!text) throw std::runtime_error("cannot read " + file);
        return AssetList::parse(*text);
    }();
    return parsed;
}

std::optional<std::string> AssetEnv::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string AssetEnv::lines(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += "\n    " + n;
    return out;
}

}  // namespace assets
