/*
 * Opens one typeface at each requested size and keeps the result in a map for the rest of the run.
 * Entries are not erased here, so a pointer from get() stays usable while the map lives, and
 * callers don't own it. Measuring and rendering go through the same TTF handle, which closes with
 * its Font.
 */
#include "Font.h"

#include <SDL_ttf.h>

#include <map>

#include "Files.h"
#include "Log.h"

namespace engine {

namespace {
constexpr const char* kResourceName = "fonts/DejaVuSans.ttf";
constexpr const char* kSystemPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::map<int, std::unique_ptr<Font>>& fonts() {
    static std::map<int, std::unique_ptr<Font>> f;
    return f;
}

std::string fontPath() {
    // exists() first: the system fallback is not a missing asset when no resources are set.
    if (Files::exists(kResourceName)) return Files::fullPath(kResourceName);
    return kSystemPath;
}
}  // namespace

struct Font::Handle {
    TTF_Font* font;
    ~Handle() { TTF_CloseFont(font); }
};

Font::Font(int size, std::unique_ptr<Handle> handle) : size_(size), handle_(std::move(handle)) {}
// Defined here because destroying the unique_ptr needs the complete Handle type.
Font::~Font() = default;

Font* Font::get(int size) {
    if (size <= 0) return nullptr;
    auto it = fonts().find(size);
    if (it != fonts().end()) return it->second.get();
    // Initialised once, at the first size not in the map; a failed TTF_Init is remembered, and
    // later sizes then fail without another attempt.
    static bool ready = TTF_WasInit() || TTF_Init() == 0;
    TTF_Font* f = nullptr;
    if (ready) f = TTF_OpenFont(fontPath().c_str(), size);
    if (!f) {
        static bool reported = false;
        if (!reported) logWarning("cannot open the font %s: %s", fontPath().c_str(), TTF_GetError());
        reported = true;
        fonts()[size] = nullptr;  // don't try this size again
        return nullptr;
    }
    auto& slot = fonts()[size];
    slot.reset(new Font(size, std::unique_ptr<Handle>(new Handle{f})));
    return slot.get();
}

int Font::width(const std::string& line) const {
    int w = 0, h = 0;
    // Zero stands both for an empty line and for a failed measurement.
    if (line.empty() || TTF_SizeUTF8(handle_->font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

int Font::height() const { return TTF_FontHeight(handle_->font); }
int Font::lineSkip() const { return TTF_FontLineSkip(handle_->font); }

// The caller owns the surface and must free it. Null comes back for an empty line, and from
// SDL_ttf when rendering fails, so check before use. The text is white, so multiplying it by a
// colour gives that colour.
SDL_Surface* Font::render(const std::string& line) const {
    if (line.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(handle_->font, line.c_str(), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine
