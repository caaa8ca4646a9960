// The property-list reader and the frame-list loader: any text must parse or give an error
// (never crash), every scalar must convert to every kind, what parses must survive a write
// and a second parse, and a frame list may load any numbers.
#include <cstdint>
#include <string>

#include "Files.h"
#include "Frame.h"
#include "FuzzSupport.h"
#include "Plist.h"
#include "Value.h"

namespace {

size_t visit(const engine::Value& v, int depth) {
    (void)v.asInt();
    (void)v.asReal();
    (void)v.asBool();
    (void)v.asString();
    size_t n = 1;
    if (depth > 64) return n;
    for (const auto& [key, child] : v.entries()) {
        (void)v.intFor(key);
        (void)v.realFor(key);
        n += visit(*child, depth + 1);
    }
    for (size_t i = 0; i < v.size() && v.isArray(); ++i) n += visit(*v.at(i), depth + 1);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::PlistResult parsed = engine::parsePlist(text, "fuzz.plist");
    FUZZ_CHECK(parsed.root || !parsed.error.empty());
    if (parsed.root) {
        const size_t nodes = visit(*parsed.root, 0);
        const engine::PlistResult again = engine::parsePlist(engine::writePlist(*parsed.root), "again.plist");
        FUZZ_CHECK(again.root);
        FUZZ_CHECK(visit(*again.root, 0) == nodes);
    }

    const std::string& dir = fuzz::scratchDir();
    engine::Files::setResourceDirs({dir});
    fuzz::writeFile(dir + "sheet.plist", data, size);
    if (engine::FrameCache::loadSheet("sheet.plist")) {
        for (const char* name : {"a.png", "b.png", "frame.png"})
            if (engine::Frame* f = engine::FrameCache::peek(name)) (void)f->size();
    }
    engine::FrameCache::clear();
    engine::Files::clearMissing();
    return 0;
}
