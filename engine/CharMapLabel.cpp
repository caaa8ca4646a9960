#include "CharMapLabel.h"

#include <algorithm>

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
    l->setText(text);
    return l;
}

void CharMapLabel::setText(const std::string& text) {
    text_ = text;
    chars_ = TextLayout::decode(text);
    setSize(Size(static_cast<float>(chars_.size()) * static_cast<float>(cellW_), static_cast<float>(cellH_)));
}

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
        // The cell in the whole picture, cut to the part a trimmed picture kept.
        float left = static_cast<float>(cell % cols) * cw, top = static_cast<float>(cell / cols) * ch;
        float x0 = std::max(left, kept.minX()), x1 = std::min(left + cw, kept.maxX());
        float y0 = std::max(top, kept.minY()), y1 = std::min(top + ch, kept.maxY());
        if (x0 >= x1 || y0 >= y1) continue;
        float px = fr.minX() + x0 - kept.minX(), py = fr.minY() + y0 - kept.minY();
        Rect quad(static_cast<float>(i) * cw + x0 - left, top + ch - y1, x1 - x0, y1 - y0);
        ctx.rect(t, blend(), world, quad, px / tw, py / th, (px + x1 - x0) / tw, (py + y1 - y0) / th, c);
    }
}

}  // namespace engine
