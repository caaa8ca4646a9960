// AssetEnv tells the asset tests where to look: the resources directory (the build's own, or
// the one named by MG_ASSET_RESOURCES, which tools/check-assets.sh sets) and the name list
// in the repository. It also reads files and joins name lists for failure messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AssetList.h"

namespace assets {

class AssetEnv {
public:
    static std::string resourcesDir();
    // The expanded assets/asset-names.txt, read once.
    static const AssetList& list();
    static std::optional<std::string> read(const std::string& path);
    // "dir/name" in the resources directory.
    static std::string path(const std::string& name) { return resourcesDir() + "/" + name; }
    // One name a line, indented, for a failure message.
    static std::string lines(const std::vector<std::string>& names);
};

}  // namespace assets
