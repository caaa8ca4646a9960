/*
 * Draws a string by cutting one equally sized cell per character out of a picture. setText decodes
 * the string and sizes the node from the character count; draw then looks up each decoded
 * character through cellOf and emits one quad for it, placed by its position in the string. A cell
 * width or height of zero makes both cellOf and draw give up early.
 */
#include "CharMapLabel.h"

#include "DrawList.h"
#include "PictureFrame.h"
#include "TextLayout.h"

namespace engine {

Ptr<CharMapLabel> CharMapLabel::create(const std::string& picture, int cellWidth, int cellHeight, char32_t first,
                                       const std::string& text) {
    Ptr<CharMapLabel> l = make<CharMapLabel>();
    l->picture_ = picture;
    l->frame_ = pictureFrame(picture);
    l->cellW_ = std::max(0, cellWidth);
    l->cellH_ = std::max(0, cellHeight);
    l->first_ = first;
    // Comes last because setText works out the content size from the cell size set above.
    l->setText(text);
    return l;
}

void CharMapLabel::setText(const std::string& text) {
    text_ = text;
    chars_ = TextLayout::decode(text);
    setSize(Size(static_cast<float>(chars_.size()) * static_cast<float>(cellW_), static_cast<float>(cellH_)));
}

// A character below first_ is turned away before the unsigned subtraction could wrap. Only whole
// cells count: with 10 × 20 cells a 105 × 20 picture has 10 of them, so with first_ '0' a '7'
// gives 7 and a ':' gives -1.
int CharMapLabel::cellOf(char32_t c) const {
    if (!frame_ || cellW_ <= 0 || cellH_ <= 0 || c < first_) return -1;
    int cols = static_cast<int>(frame_->size().width) / cellW_;
    int rows = static_cast<int>(frame_->size().height) / cellH_;
    char32_t index = c - first_;
    return index < static_cast<char32_t>(cols * rows) ? static_cast<int>(index) : -1;
}

void CharMapLabel::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (!frame_ || !frame_->texture() || opacity == 0 || cellW_ <= 0 || cellH_ <= 0) return;
    Texture* t = frame_->texture();
    float tw = static_cast<float>(t->width()), th = static_cast<float>(t->height());
    if (tw <= 0 || th <= 0) return;
    int cols = static_cast<int>(frame_->size().width) / cellW_;
    const Rect& fr = frame_->rect();
    const Rect& kept = frame_->trim();
    auto cw = static_cast<float>(cellW_), ch = static_cast<float>(cellH_);
    Color4B c{color.r, color.g, color.b, opacity};
    for (size_t i = 0; i < chars_.size(); ++i) {
        int cell = cellOf(chars_[i]);
        if (cell < 0) continue;
        // The cell in the whole picture (rows top-down), cut to the part a trimmed picture kept.
        const Rect whole(static_cast<float>(cell % cols) * cw, static_cast<float>(cell / cols) * ch, cw, ch);
        const Rect shown = whole.overlap(kept);
        if (shown.size.width <= 0 || shown.size.height <= 0) continue;
        float px = fr.minX() + shown.minX() - kept.minX(), py = fr.minY() + shown.minY() - kept.minY();
        // What trimming removed stays as a gap inside the cell, and y is turned over because
        // picture rows run down. If a cell 20 high keeps rows 4 to 16, the quad starts 20 - 16 = 4
        // above the cell's bottom.
        Rect quad(static_cast<float>(i) * cw + shown.minX() - whole.minX(), whole.maxY() - shown.maxY(), shown.size.width,
                  shown.size.height);
        ctx.rect(t, blend(), world, quad, px / tw, py / th, (px + shown.size.width) / tw, (py + shown.size.height) / th, c);
    }
}

}  // namespace engine
