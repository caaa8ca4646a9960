// Label shows text in the game's typeface: UTF-8, any pixel size, one or more lines ("\n"),
// each line aligned left, centred or right. With a box the label has a fixed size: lines
// are broken to fit its width (see TextLayout) and start at the top of the box.
//
// Decisions:
// - The text colour is the node colour. Glyphs are rendered white and the colour multiplies
//   them like any node's, so setTextColor is setColor, tint actions recolour text, and a
//   colour change never re-renders.
// - Vertical alignment in a box is top: the first line touches the top edge, lines that do
//   not fit the box height are cut off at its bottom edge. A box height of 0 means "as high
//   as the text", keeping only the width fixed.
// - The content size is measured when the text, size or box change: without a box it is the
//   widest line by the lines' height ((lines − 1) × line skip + one line's height); with a box
//   it is the box. Empty text measures 0 × 0 and draws nothing.
// - The default anchor is the centre (0.5, 0.5).
//
// The text is rendered into a texture the first time it is drawn after a change and drawn like
// a sprite, so logic that only measures labels never renders.
#pragma once

#include <string>
#include <vector>

#include "Node.h"
#include "Texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Label : public Node {
public:
    static Ptr<Label> create(const std::string& text, float fontSize);
    // A label with a fixed box (see above).
    static Ptr<Label> create(const std::string& text, float fontSize, Size box, TextAlign align = TextAlign::Center);
    Label();
    const char* className() const override { return "Label"; }
    std::string dumpText() const override { return text_; }

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setTextColor(Color3B c) { setColor(c); }
    Color3B textColor() const { return color(); }
    void setAlignment(TextAlign a);
    TextAlign alignment() const { return align_; }
    // A box of width 0 removes it: the label then measures its text again.
    void setBox(Size box);
    Size box() const { return box_; }

    // The lines as broken for the current text, size and box.
    const std::vector<std::string>& lines() const { return lines_; }
    // The rendered text (renders it if needed); null for empty text or without a font.
    Texture* texture();

    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    void layout();
    void render();

    std::string text_;
    float fontSize_ = 20;
    Size box_;
    TextAlign align_ = TextAlign::Center;
    std::vector<std::string> lines_;
    Ptr<Texture> texture_;
    bool dirty_ = true;  // the texture is out of date
};

}  // namespace engine
