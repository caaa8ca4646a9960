/*
 * Builds the property list text for a packed sheet in memory, leaving the writing to the caller.
 * Names pass through the escaping step, while numbers are written as integer arrays in a fixed
 * order.
 */
#include "FrameList.h"

#include <sstream>

namespace art {

// Replaces the five XML special characters in a single pass, so the ampersand of an inserted
// entity is not escaped again: "a&b" becomes "a&amp;b". Other bytes are copied unchanged.
std::string FrameList::escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

static std::string integers(std::initializer_list<int> values) {
    std::string out = "<array>";
    for (int v : values) out += "<integer>" + std::to_string(v) + "</integer>";
    return out + "</array>";
}

std::string FrameList::toXml(const std::string& pictureName, int width, int height,
                             const std::vector<NamedRect>& frames) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<plist version=\"1.0\">\n"
        << "<dict>\n"
        << "  <key>picture</key><string>" << escape(pictureName) << "</string>\n"
        << "  <key>size</key>" << integers({width, height}) << "\n"
        << "  <key>frames</key>\n"
        << "  <dict>\n";
    for (const NamedRect& f : frames) {
        const Rect& r = f.rect;
        // The array's length tells the two kinds apart: eight integers for a trimmed frame, four
        // for a whole one. Of the part only left and top are written, not its width and height.
        xml << "    <key>" << escape(f.name) << "</key>"
            << (f.trimmed() ? integers({r.x, r.y, r.w, r.h, f.part.x, f.part.y, f.wholeW, f.wholeH})
                            : integers({r.x, r.y, r.w, r.h}))
            << "\n";
    }
    xml << "  </dict>\n"
        << "</dict>\n"
        << "</plist>\n";
    return xml.str();
}

}  // namespace art
