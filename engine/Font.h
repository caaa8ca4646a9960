// Font is the game's typeface, DejaVu Sans, opened once per pixel size and kept for the whole
// run. It is looked up as "fonts/DejaVuSans.ttf" in the resources, falling back to the
// system copy so tests run without a resource directory. Labels measure and render through
// it; nothing else touches the font library.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Font {
public:
    // The font at `size` pixels, or null when no font file can be opened (logged once).
    static Font* get(int size);
    ~Font();

    int size() const { return size_; }
    // Width in pixels of one line of UTF-8 text.
    int width(const std::string& line) const;
    int height() const;    // of one line of glyphs
    int lineSkip() const;  // from one baseline to the next

    // One line in white, its coverage in the alpha channel; null for empty text. The caller
    // frees the surface.
    SDL_Surface* render(const std::string& line) const;

private:
    struct Handle;
    Font(int size, std::unique_ptr<Handle> handle);
    int size_;
    std::unique_ptr<Handle> handle_;
};

}  // namespace engine
