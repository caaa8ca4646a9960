// Plain files named by the list exist and are the picture format their names say. (Names
// shipped both ways are in the frame check too, see SheetsTest.)
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "ImageHeader.h"

namespace assets {
namespace {

TEST(ResourceFiles, EveryFileExistsInItsFormat) {
    const AssetList& list = AssetEnv::list();
    std::vector<std::string> problems;
    for (const std::string& name : list.files()) {
        const std::optional<std::string> bytes = AssetEnv::read(AssetEnv::path(name));
        if (!bytes) {
            problems.push_back(name + ": missing");
        } else if (const ImageHeader::Result img = ImageHeader::inspect(name, *bytes); !img.ok) {
            problems.push_back(name + ": " + img.error);
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << list.files().size() << " files in "
                                  << AssetEnv::resourcesDir() << " are missing or wrong:" << AssetEnv::lines(problems);
}

}  // namespace
}  // namespace assets
