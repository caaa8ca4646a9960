/*
 * Checks a label that draws each character as one fixed-size cell of a picture, counting cells
 * from a first character. A generated picture gives every digit its own grey, so a pixel read from
 * the middle of a drawn cell tells which digit was picked. The fixture registers that picture
 * before each test, and the cases then check layout and cell lookup without drawing, and drawn
 * pixels with it.
 */
#include <string>
#include <vector>

#include "CharMapLabel.h"
#include "PixelFixture.h"

using namespace engine;

namespace {

// A digits picture of 10 × 10 cells, "0".."4" in the top row and "5".."9" below, each cell
// filled with its own grey (40 + 20 × digit), registered as a frame.
const char* kDigits = "test_charmap_digits.png";
void addDigitsFrame() {
    // Called before every test, so a picture already in the cache is kept and not added twice.
    if (FrameCache::peek(kDigits)) return;
    std::vector<uint32_t> px(50 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) {
            // Row times five plus column gives the digit: x = 23, y = 12 is row 1, column 2, so
            // digit 7 and grey 180. The largest, 220 for 9, still fits a byte.
            uint32_t g = 40 + 20 * static_cast<uint32_t>((y / 10) * 5 + x / 10);
            px[static_cast<size_t>(y * 50 + x)] = g << 24 | g << 16 | g << 8 | 0xFF;
        }
    FrameCache::add(make<Frame>(Texture::fromPixels(50, 20, px), Rect(0, 0, 50, 20), kDigits));
}
// Must match the formula that fills the picture; it holds for '0' to '9' only.
int greyOf(char digit) { return 40 + 20 * (digit - '0'); }

}  // namespace

class CharMapLabelTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        addDigitsFrame();
    }
};

TEST_F(CharMapLabelTest, SizeIsOneCellPerCharacterAndAnchorIsTheCorner) {
    // Width counts characters, not bytes: the euro sign takes three bytes in UTF-8 but one cell,
    // so the last text is 30 wide.
    struct Case {
        std::string text;
        float width;
    } cases[] = {{"", 0}, {"7", 10}, {"1234", 40}, {"-5", 20}, {"x€9", 30}};  // unmapped ones take a cell too
    auto l = CharMapLabel::create(kDigits, 10, 10, U'0');
    for (const auto& c : cases) {
        l->setText(c.text);
        EXPECT_EQ(l->size(), Size(c.width, 10)) << c.text;
        EXPECT_EQ(l->dumpText(), c.text);
    }
    l->setText("12");
    l->setPosition(100, 200);
    EXPECT_EQ(l->anchor(), Vec2(0, 0));
    EXPECT_EQ(l->boundingBox().origin, Vec2(100, 200));
    // Five columns by two rows make ten cells, 0 to 9, so ':' at offset 10 falls outside.
    EXPECT_EQ(l->cellOf(U'9'), 9);
    EXPECT_EQ(l->cellOf(U'/'), -1);  // just before "0"
    EXPECT_EQ(l->cellOf(U':'), -1);  // just after "9"
}

TEST_F(CharMapLabelTest, DrawsTheCellOfEachCharacterAcrossRowsOfThePicture) {
    auto scene = runScene();
    // Takes digits from both rows, with an unmapped '-' between them that leaves its cell empty
    // and shows the black behind.
    auto l = CharMapLabel::create(kDigits, 10, 10, U'0', "07-39");
    l->setPosition(100, 100);
    scene->addChild(l);
    auto tinted = CharMapLabel::create(kDigits, 10, 10, U'0', "9");
    // Zero blue in the tint clears that channel, while red and green keep the grey of the 9.
    tinted->setColor({255, 255, 0});
    tinted->setPosition(300, 100);
    scene->addChild(tinted);
    drawFrame("charmap");
    const std::string text = "07-39";
    for (size_t i = 0; i < text.size(); ++i) {
        int g = text[i] == '-' ? 0 : greyOf(text[i]);
        Color4B c = at(105 + 10 * static_cast<int>(i), 105);
        EXPECT_TRUE(near(c, g, g, g, 2)) << "cell " << i << ": " << c;
    }
    EXPECT_TRUE(near(at(150 + 5, 105), 0, 0, 0, 0));  // nothing past the last cell
    EXPECT_TRUE(near(at(305, 105), greyOf('9'), greyOf('9'), 0, 2)) << at(305, 105);
}
