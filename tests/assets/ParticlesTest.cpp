// The particle files parse and carry every key the emitter reads; numbers are numbers, and
// the texture they name is there as a file or a frame.
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "Plist.h"
#include "SheetIndex.h"

namespace assets {
namespace {

// Each of these must be present and be a number; the two faults get different messages.
const char* const kNumberKeys[] = {
    "maxParticles", "duration", "emissionRate", "lifespan", "lifespanVariance", "sourceVarianceX",
    "sourceVarianceY", "angle", "angleVariance", "speed", "speedVariance", "gravityX", "gravityY",
    "startSize", "startSizeVariance", "endSize", "endSizeVariance", "startSpin", "startSpinVariance",
    "endSpin", "endSpinVariance",
};
// Checked for presence alone: a colour of the wrong kind passes here. The texture's value is
// looked up separately at the end of the loop.
const char* const kOtherKeys[] = {"texture", "startColor", "startColorVariance", "endColor", "endColorVariance",
                                  "additive"};

// Gathers the problems of all particle files before the single expectation, so one run shows
// everything to mend. A file that is missing or does not parse to a dictionary gets one line and
// is skipped, since its keys cannot be examined.
TEST(ResourceParticles, EmittersHaveEveryKey) {
    const AssetList& list = AssetEnv::list();
    std::vector<std::string> problems;
    for (const std::string& name : list.particles()) {
        const std::optional<std::string> text = AssetEnv::read(AssetEnv::path(name));
        if (!text) {
            problems.push_back(name + ": missing");
            continue;
        }
        const engine::PlistResult parsed = engine::parsePlist(*text, name);
        if (!parsed.root || !parsed.root->isDict()) {
            problems.push_back(name + ": unreadable: " + parsed.error);
            continue;
        }
        const engine::Value& root = *parsed.root;
        for (const char* key : kNumberKeys) {
            const engine::Value* v = root.find(key);
            if (!v) problems.push_back(name + ": no \"" + key + "\"");
            else if (!v->isNumber()) problems.push_back(name + ": \"" + key + "\" is not a number");
        }
        for (const char* key : kOtherKeys)
            if (!root.find(key)) problems.push_back(name + ": no \"" + key + "\"");
        const std::string texture = root.stringFor("texture");
        // A missing "texture" key was already reported by the loop above, hence the first
        // condition. The name is tried as a file first, and the sheets are consulted when that
        // fails; the first such lookup may build the shared index.
        if (root.find("texture") && !AssetEnv::read(AssetEnv::path(texture)) && !SheetIndex::shared().has(texture))
            problems.push_back(name + ": its texture \"" + texture + "\" is neither a file nor a frame");
    }
    EXPECT_TRUE(problems.empty()) << "particle files in " << AssetEnv::resourcesDir() << ":"
                                  << AssetEnv::lines(problems);
}

}  // namespace
}  // namespace assets
