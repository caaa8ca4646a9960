/*
 * Breaks a string into lines, measures them as the node's size and paints them into a white
 * texture when one is asked for. Changes to text, font size or box go through layout(), which
 * measures at once and marks the texture stale, while setAlignment() just marks it, because
 * alignment moves pixels without changing the size. draw() gets its picture from texture(), which
 * calls render() if the stale flag is set, so several changes between two draws cost one render.
 */
#include "Label.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "DrawList.h"
#include "Font.h"
#include "TextLayout.h"

namespace engine {

namespace {
// Fonts are fetched by whole pixel size, so 19.6 and 20.4 both use size 20.
Font* fontFor(float size) { return Font::get(static_cast<int>(std::lround(size))); }
}  // namespace

Label::Label() { setAnchor({0.5f, 0.5f}); }

Ptr<Label> Label::create(const std::string& text, float fontSize) {
    Ptr<Label> l = make<Label>();
    l->fontSize_ = fontSize;
    l->setText(text);
    return l;
}

Ptr<Label> Label::create(const std::string& text, float fontSize, Size box, TextAlign align) {
    Ptr<Label> l = make<Label>();
    l->fontSize_ = fontSize;
    l->box_ = box;
    l->align_ = align;
    // Comes last because it runs layout(), which reads the font size and box set above. With empty
    // text lines_ is empty too, so setText() does not return early and the box still becomes the
    // node's size.
    l->setText(text);
    return l;
}

void Label::setText(const std::string& text) {
    // Counters set the same text every frame; that must stay cheap.
    if (text == text_ && !lines_.empty()) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    layout();
}

void Label::setAlignment(TextAlign a) {
    if (a == align_) return;
    align_ = a;
    dirty_ = true;
}

void Label::setBox(Size box) {
    if (box == box_) return;
    box_ = box;
    layout();
}

void Label::layout() {
    dirty_ = true;
    lines_.clear();
    Font* font = fontFor(fontSize_);
    if (!font || text_.empty()) {
        setSize(box_.width > 0 ? box_ : Size());
        return;
    }
    auto measure = [font](std::string_view s) { return static_cast<float>(font->width(std::string(s))); };
    lines_ = TextLayout::lines(text_, box_.width, measure);
    float widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, measure(line));
    // Three lines with a skip of 24 and a font height of 28 measure 2 × 24 + 28 = 76.
    float textHeight = static_cast<float>((static_cast<int>(lines_.size()) - 1) * font->lineSkip() + font->height());
    if (box_.width > 0) setSize(Size(box_.width, box_.height > 0 ? box_.height : textHeight));
    else setSize(Size(widest, textHeight));
}

void Label::render() {
    // Cleared before the early return below, so a label with nothing to draw is not tried again at
    // each draw. Dropping the old texture keeps the previous text from staying on screen.
    dirty_ = false;
    texture_ = nullptr;
    Font* font = fontFor(fontSize_);
    int w = static_cast<int>(std::ceil(width())), h = static_cast<int>(std::ceil(height()));
    if (!font || lines_.empty() || w <= 0 || h <= 0) return;
    // Composed by hand: only the coverage matters, the colour stays white for the tint.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFF00u);
    int top = 0;
    for (const auto& line : lines_) {
        SDL_Surface* s = font->render(line);
        if (s) {
            // In a 100-wide texture a 60-wide line starts at 0, 20 or 40 for left, centre or
            // right. A 120-wide centred line starts at -10, and the tx test below cuts both its
            // ends.
            int left = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Right ? w - s->w : (w - s->w) / 2;
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                int ty = top + y;
                if (ty < 0 || ty >= h) continue;
                // The pitch counts bytes and may include padding, so the row is found through a
                // byte pointer.
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    int tx = left + x;
                    if (tx < 0 || tx >= w) continue;
                    uint8_t r, g, b, a;
                    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
                    uint32_t& p = pixels[static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)];
                    // Taking the larger coverage keeps glyph parts of the line above where two
                    // line surfaces overlap.
                    p = 0xFFFFFF00u | std::max<uint32_t>(p & 0xFF, a);
                }
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
        top += font->lineSkip();
        if (top >= h) break;
    }
    texture_ = Texture::fromPixels(w, h, pixels);
}

Texture* Label::texture() {
    if (dirty_) render();
    return texture_.get();
}

void Label::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (opacity == 0) return;
    Texture* t = texture();
    if (!t) return;
    ctx.rect(t, blend(), world, Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())), 0, 0, 1,
             1, Color4B{color.r, color.g, color.b, opacity});
}

}  // namespace engine
