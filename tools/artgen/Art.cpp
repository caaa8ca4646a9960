/*
 * Turns each registration call into one entry of the shared registry, where two flags separate
 * sheet frames from plain image files and both() sets the two.
 */
#include "Art.h"

#include "Registry.h"

namespace art {

void beginFamily(const std::string& name) { Registry::instance().beginFamily(name); }

void frame(Sheet sheet, const std::string& name, int w, int h, DrawFn draw) {
    Registry::instance().add({"", name, w, h, true, false, sheet, std::move(draw)});
}

void file(const std::string& name, int w, int h, DrawFn draw) {
    // The sheet is a mere filler here, since the first flag keeps the picture out of the sheets.
    Registry::instance().add({"", name, w, h, false, true, Sheet::Game, std::move(draw)});
}

void both(Sheet sheet, const std::string& name, int w, int h, DrawFn draw) {
    Registry::instance().add({"", name, w, h, true, true, sheet, std::move(draw)});
}

void textFile(const std::string& name, std::string content) {
    Registry::instance().addText({name, std::move(content)});
}

}  // namespace art
