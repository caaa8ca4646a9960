// CharMapLabel shows text with a picture of equally sized character cells, such as the
// digits of "numbers5.png": cells run left to right, then top to bottom, and cell i shows the
// character `first` + i. The picture is a frame of a loaded sheet or, failing that, an image
// file. Its content size is (number of characters × cell width, cell height).
//
// Decisions:
// - A character the picture has no cell for (a "-" before "0", a letter after the digits)
//   draws nothing but still takes a cell, so the size rule holds for any text and a value of
//   -5 shows as a gap followed by "5".
// - The default anchor is the lower-left corner (0, 0); a centred label is set explicitly.
// - The node colour tints the picture (yellow digits from white ones).
#pragma once

#include <string>
#include <vector>

#include "Frame.h"
#include "Node.h"

namespace engine {

class CharMapLabel : public Node {
public:
    static Ptr<CharMapLabel> create(const std::string& picture, int cellWidth, int cellHeight, char32_t first,
                                    const std::string& text = "");
    CharMapLabel() = default;
    const char* className() const override { return "CharMapLabel"; }
    std::string dumpText() const override { return text_; }

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    const std::string& pictureName() const { return picture_; }
    // The cell index a character shows, or -1 when the picture has no cell for it.
    int cellOf(char32_t c) const;

    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    std::string picture_;
    Ptr<Frame> frame_;
    int cellW_ = 0, cellH_ = 0;
    char32_t first_ = U'0';
    std::string text_;
    std::vector<char32_t> chars_;
};

}  // namespace engine
