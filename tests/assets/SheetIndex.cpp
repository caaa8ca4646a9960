/*
 * Loads each frame list with its picture and checks one against the other. The constructor calls
 * readSheet once per sheet, and all calls add to the same two members: the map from frame to
 * lists, and the problem lines. Faults are recorded and not thrown, so reading goes on to the next
 * sheet. A list that cannot be read or has no frames dictionary adds no frames, which makes its
 * names look absent to has().
 */
#include "SheetIndex.h"

#include "AssetEnv.h"
#include "ImageHeader.h"
#include "Plist.h"

namespace assets {

SheetIndex::SheetIndex(const AssetList& list) {
    for (const AssetList::Sheet& s : list.sheets()) readSheet(s);
}

// The index is built on the first call and kept for the rest of the run, so later changes to the
// files are not seen.
const SheetIndex& SheetIndex::shared() {
    static const SheetIndex index(AssetEnv::list());
    return index;
}

void SheetIndex::readSheet(const AssetList::Sheet& sheet) {
    const std::string& name = sheet.list;
    const std::optional<std::string> text = AssetEnv::read(AssetEnv::path(name));
    if (!text) return problems_.push_back(name + ": missing");
    const engine::PlistResult parsed = engine::parsePlist(*text, name);
    if (!parsed.root || !parsed.root->isDict()) return problems_.push_back(name + ": unreadable: " + parsed.error);
    const engine::Value& root = *parsed.root;

    const std::string picture = root.stringFor("picture");
    // A wrong name is reported, but checking goes on with the picture the asset list expects.
    if (picture != sheet.picture) problems_.push_back(name + ": \"picture\" is \"" + picture + "\", not \"" + sheet.picture + "\"");
    // Zero stands for an unknown picture size: the rectangle check at the end of the loop is then
    // skipped, so a missing picture does not produce a line for every frame.
    int width = 0, height = 0;
    const std::optional<std::string> png = AssetEnv::read(AssetEnv::path(sheet.picture));
    if (!png) {
        problems_.push_back(name + ": its picture " + sheet.picture + " is missing");
    } else if (const ImageHeader::Result img = ImageHeader::inspect(sheet.picture, *png); !img.ok) {
        problems_.push_back(sheet.picture + ": " + img.error);
    } else {
        width = img.width;
        height = img.height;
        // A side of exactly 4096 is accepted; 4097 is reported.
        if (width > kMaxSide || height > kMaxSide)
            problems_.push_back(sheet.picture + ": " + std::to_string(width) + " x " + std::to_string(height) +
                                " is larger than 4096 x 4096");
    }
    const engine::Value* size = root.find("size");
    // The kind and count are tested first because at(0) and at(1) are dereferenced right after.
    if (!size || !size->isArray() || size->size() != 2 || size->at(0)->asInt() != width || size->at(1)->asInt() != height)
        problems_.push_back(name + ": \"size\" does not match the picture's " + std::to_string(width) + " x " +
                            std::to_string(height));

    const engine::Value* frames = root.find("frames");
    if (!frames || !frames->isDict()) return problems_.push_back(name + ": no \"frames\" dictionary");
    for (const auto& [frame, rect] : frames->entries()) {
        // Recorded before the rectangle is checked, so a frame with a bad rectangle is reported
        // for that and not also as missing.
        frames_[frame].push_back(name);
        if (!rect->isArray() || (rect->size() != 4 && rect->size() != 8)) {
            problems_.push_back(name + ": " + frame + ": not an array of x, y, w, h (and left, top, whole w, whole h)");
            continue;
        }
        const int64_t x = rect->at(0)->asInt(), y = rect->at(1)->asInt();
        const int64_t w = rect->at(2)->asInt(), h = rect->at(3)->asInt();
        if (rect->size() == 8) {
            // The stored part must fit inside the whole image: left 3 with w 10 needs a whole
            // width of at least 13, so 12 is reported.
            const int64_t left = rect->at(4)->asInt(), top = rect->at(5)->asInt();
            const int64_t wholeW = rect->at(6)->asInt(), wholeH = rect->at(7)->asInt();
            if (left < 0 || top < 0 || left + w > wholeW || top + h > wholeH)
                problems_.push_back(name + ": " + frame + ": its part at " + std::to_string(left) + ", " +
                                    std::to_string(top) + " does not fit its whole " + std::to_string(wholeW) + " x " +
                                    std::to_string(wholeH));
        }
        // The far edge may touch the picture's border: in a width of 100, x 90 with w 10 fits and
        // w 11 does not.
        if (width > 0 && (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height))
            problems_.push_back(name + ": " + frame + ": rectangle " + std::to_string(x) + ", " + std::to_string(y) +
                                ", " + std::to_string(w) + ", " + std::to_string(h) + " is not inside " +
                                std::to_string(width) + " x " + std::to_string(height));
    }
}

}  // namespace assets
