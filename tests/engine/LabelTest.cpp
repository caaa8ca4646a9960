#include <string>

#include "CharMapLabel.h"
#include "EngineFixture.h"
#include "Font.h"
#include "Label.h"
#include "PixelFixture.h"
#include "TextLayout.h"

using namespace engine;

using LabelTest = EngineTest;

TEST_F(LabelTest, MeasuresWidthLinesAndSize) {
    auto shortText = Label::create("Coins", 30);
    auto longText = Label::create("Coins and more coins", 30);
    auto twoLines = Label::create("Coins\nand more coins", 30);
    auto bigger = Label::create("Coins", 45);
    ASSERT_GT(shortText->width(), 0);
    EXPECT_GT(longText->width(), shortText->width());
    EXPECT_EQ(longText->height(), shortText->height());
    // Two lines: as wide as the wider line, taller than one line by a line skip.
    Font* font = Font::get(30);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(twoLines->width(), font->width("and more coins"));
    EXPECT_EQ(twoLines->height(), shortText->height() + font->lineSkip());
    EXPECT_GT(bigger->width(), shortText->width());
    EXPECT_GT(bigger->height(), shortText->height());
    EXPECT_EQ(shortText->anchor(), Vec2(0.5f, 0.5f));

    // Setting the text measures again; empty text measures nothing.
    shortText->setText("Coins and more coins");
    EXPECT_EQ(shortText->size(), longText->size());
    EXPECT_EQ(shortText->dumpText(), "Coins and more coins");
    shortText->setText("");
    EXPECT_EQ(shortText->size(), Size());
    EXPECT_EQ(shortText->texture(), nullptr);
}

TEST_F(LabelTest, FixedBoxBreaksLinesAndKeepsItsSize) {
    const std::string text = "A gift for coming back: take these coins and go on defending the house";
    auto boxed = Label::create(text, 22, Size(148, 150));
    EXPECT_EQ(boxed->size(), Size(148, 150));
    ASSERT_GE(boxed->lines().size(), 3u);
    Font* font = Font::get(22);
    std::string joined;
    for (const auto& line : boxed->lines()) {
        EXPECT_LE(font->width(line), 148) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);  // only spaces were dropped at the breaks

    // Height 0: the width stays fixed and the height follows the lines.
    auto open = Label::create(text, 22, Size(148, 0));
    EXPECT_EQ(open->width(), 148);
    EXPECT_EQ(open->height(), (static_cast<int>(open->lines().size()) - 1) * font->lineSkip() + font->height());
    open->setFontSize(30);
    EXPECT_EQ(open->width(), 148);
    EXPECT_GT(open->lines().size(), boxed->lines().size());
}

TEST_F(LabelTest, Utf8TextMeasuresRendersAndBreaksBetweenCharacters) {
    auto one = Label::create("Ж", 30), two = Label::create("ЖЖ", 30);
    ASSERT_GT(one->width(), 0);
    EXPECT_NEAR(two->width(), 2 * one->width(), 2);  // one glyph per character, not per byte
    Texture* t = one->texture();
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->alphaAt(t->width() / 2, t->height() / 2), 128);

    // A box one glyph wide puts each character on its own line, none of them cut in half.
    auto narrow = Label::create("ЖЖЖ€€", 30, Size(one->width() + 1, 0));
    ASSERT_EQ(narrow->lines().size(), 5u);
    for (const auto& line : narrow->lines()) EXPECT_EQ(TextLayout::decode(line).size(), 1u) << line;
}

TEST_F(LabelTest, LinesAlignInTheirWidthAndStartAtTheTopOfTheBox) {
    // Full blocks: a short first line over a long second one shows where lines sit.
    struct Case {
        TextAlign align;
        float shortLineCentre;  // where the first line's block sits, in 0..1 of the width
    } cases[] = {{TextAlign::Left, 1 / 6.0f}, {TextAlign::Center, 0.5f}, {TextAlign::Right, 5 / 6.0f}};
    for (const auto& c : cases) {
        auto l = Label::create("█\n███", 40);
        l->setAlignment(c.align);
        Texture* t = l->texture();
        ASSERT_NE(t, nullptr);
        int y = t->height() / 4;  // inside the first line
        int x = static_cast<int>(c.shortLineCentre * static_cast<float>(t->width()));
        EXPECT_GT(t->alphaAt(x, y), 200) << static_cast<int>(c.align);
        for (float other : {1 / 6.0f, 0.5f, 5 / 6.0f}) {
            if (other == c.shortLineCentre) continue;
            EXPECT_EQ(t->alphaAt(static_cast<int>(other * static_cast<float>(t->width())), y), 0) << static_cast<int>(c.align);
        }
    }
    // In a box the one line touches the top; the bottom half stays empty.
    auto boxed = Label::create("███", 30, Size(200, 200), TextAlign::Left);
    Texture* t = boxed->texture();
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->alphaAt(10, 15), 200);
    EXPECT_EQ(t->alphaAt(10, 150), 0);
}

class LabelPixelTest : public PixelTest {};

TEST_F(LabelPixelTest, TextTakesTheNodeColourAndOpacity) {
    auto scene = runScene();
    auto red = Label::create("███", 40);
    red->setTextColor({255, 0, 0});
    red->setPosition(300, 320);
    auto faded = Label::create("███", 40);
    faded->setOpacity(128);
    faded->setPosition(660, 320);
    auto sample = Label::create("Marsh Guard: Grüße, Ж € 42\nsecond line, centred", 30);
    sample->setPosition(480, 500);
    auto boxed = Label::create("A box 300 wide breaks this long line of words by itself", 26, Size(300, 120),
                               TextAlign::Left);
    boxed->setPosition(480, 150);
    for (Ptr<Node> n : {Ptr<Node>(red), Ptr<Node>(faded), Ptr<Node>(sample), Ptr<Node>(boxed)}) scene->addChild(n);
    drawFrame("labels");
    EXPECT_TRUE(near(at(300, 320), 255, 0, 0)) << at(300, 320);
    EXPECT_TRUE(near(at(660, 320), 128, 128, 128)) << at(660, 320);
    EXPECT_TRUE(near(at(480, 320), 0, 0, 0)) << at(480, 320);
}
