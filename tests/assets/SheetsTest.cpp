// The four sprite sheets against the name list: every frame the game asks for is in exactly
// one sheet, the lists are sound, and no sheet holds a frame nobody asks for (usually a
// misspelt name). Run tools/check-assets.sh to see the lists for another resources directory.
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "SheetIndex.h"

namespace assets {
namespace {

TEST(ResourceSheets, FrameListsAreSoundAndFitTheirPictures) {
    const SheetIndex& index = SheetIndex::shared();
    EXPECT_TRUE(index.problems().empty()) << index.problems().size() << " problems in the frame lists of "
                                          << AssetEnv::resourcesDir() << ":" << AssetEnv::lines(index.problems());
}

TEST(ResourceSheets, EveryFrameIsInExactlyOneSheet) {
    const AssetList& list = AssetEnv::list();
    const SheetIndex& index = SheetIndex::shared();
    std::vector<std::string> missing, twice;
    for (const std::string& f : list.requiredFrames())
        if (!index.has(f)) missing.push_back(f);
    for (const auto& [frame, sheets] : index.frames()) {
        if (sheets.size() < 2) continue;
        std::string where;
        for (const std::string& s : sheets) where += " " + s;
        twice.push_back(frame + " in" + where);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << list.requiredFrames().size()
                                 << " frames are in no sheet:" << AssetEnv::lines(missing);
    EXPECT_TRUE(twice.empty()) << twice.size() << " frames are in more than one sheet:" << AssetEnv::lines(twice);
}

TEST(ResourceSheets, SheetsHoldOnlyFramesTheGameAsksFor) {
    const AssetList& list = AssetEnv::list();
    std::vector<std::string> unknown;
    for (const auto& [frame, sheets] : SheetIndex::shared().frames())
        if (!list.requiredFrames().count(frame) && !list.optionalFrames().count(frame))
            unknown.push_back(frame + " (" + sheets.front() + ")");
    EXPECT_TRUE(unknown.empty()) << unknown.size() << " frames that the game never asks for (misspelt?):"
                                 << AssetEnv::lines(unknown);
}

}  // namespace
}  // namespace assets
