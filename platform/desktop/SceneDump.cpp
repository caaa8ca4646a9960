/*
 * Builds JSON by appending to one string that is handed down through the recursion. Both public
 * functions settle a tree before write() reads it; write() takes a const node and leaves that step
 * to its callers, so a new entry point has to settle first. Text goes through quote() and
 * fractional values through num(), which keep the result parseable.
 */
#include "SceneDump.h"

#include <cmath>
#include <cstdio>

#include "App.h"
#include "Scene.h"
#include "Sprite.h"

namespace desktop {

namespace {

void quote(std::string& out, const std::string& s) {
    out += '"';
    // Bytes are read as unsigned so that those from 0x80 up (UTF-8) are copied unchanged; as
    // negative chars they would pass the test for control characters below.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void num(std::string& out, double v) {
    // JSON has no infinity or NaN, so either is written as 0.
    if (!std::isfinite(v)) {
        out += "0";
        return;
    }
    char buf[32];
    // Keeps six significant digits: 1.4285714 becomes 1.42857, and 1234567 becomes 1.23457e+06,
    // which is still a JSON number.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}

void write(std::string& out, const engine::Node& n) {
    out += "{\"class\":";
    quote(out, n.className());
    out += ",\"tag\":";
    if (n.tag() == engine::kNoTag) out += "null";
    else out += std::to_string(n.tag());
    out += ",\"z\":" + std::to_string(n.z());
    out += ",\"x\":"; num(out, n.x());
    out += ",\"y\":"; num(out, n.y());
    out += ",\"anchor\":["; num(out, n.anchor().x); out += ","; num(out, n.anchor().y); out += "]";
    out += ",\"scaleX\":"; num(out, n.scaleX());
    out += ",\"scaleY\":"; num(out, n.scaleY());
    out += ",\"rotation\":"; num(out, n.rotation());
    out += std::string(",\"visible\":") + (n.visible() ? "true" : "false");
    out += ",\"opacity\":" + std::to_string(n.opacity());
    out += ",\"w\":"; num(out, n.width());
    out += ",\"h\":"; num(out, n.height());
    engine::Rect box = n.worldBox();
    out += ",\"box\":[";
    num(out, box.minX()); out += ","; num(out, box.minY()); out += ",";
    num(out, box.maxX()); out += ","; num(out, box.maxY()); out += "]";
    // The key is left out for other nodes and for sprites with an empty picture name, so a reader
    // must allow for its absence, as with "text" below.
    if (auto* s = dynamic_cast<const engine::Sprite*>(&n); s && !s->pictureName().empty()) {
        out += ",\"frame\":";
        quote(out, s->pictureName());
    }
    std::string text = n.dumpText();
    if (!text.empty()) {
        out += ",\"text\":";
        quote(out, text);
    }
    // A leaf still gets an empty array.
    out += ",\"children\":[";
    bool first = true;
    for (const auto& c : n.children()) {
        if (!first) out += ",";
        first = false;
        write(out, *c);
    }
    out += "]}";
}

}  // namespace

std::string dumpNode(engine::Node& node) {
    node.settleTree();
    std::string out;
    write(out, node);
    return out;
}

std::string dumpScenes() {
    std::string out = "{\"scenes\":[";
    bool first = true;
    for (const auto& s : engine::App::get().scenes()) {
        if (!first) out += ",";
        first = false;
        s->settleTree();
        write(out, *s);
    }
    out += "]}\n";
    return out;
}

}  // namespace desktop
