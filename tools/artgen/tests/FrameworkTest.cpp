// Checks of the generator's framework that the build itself would not catch: packed frames
// never touch or leave the sheet, a sheet that cannot fit fails loudly, name clashes are
// refused, and frame lists escape their names.
#include <algorithm>
#include "FrameList.h"
#include "Image.h"
#include "Generator.h"
#include "SheetLayout.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace art;

// Raised only by check; main turns it into the exit status.
static int failures = 0;

// Reports a failed condition and goes on, so one run can show several failures.
static void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        ++failures;
    }
}

// Joins message parts (string chains of temporaries trip a false -Wrestrict in GCC 12).
static std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out.append(p);
    return out;
}

// Returns the message of the std::exception that `f` throws, or an empty string when `f` returns
// normally. Callers read empty as accepted, so an exception without a message would count as
// success; other thrown types pass through.
static std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Every frame keeps kBorder + kPadding + kBorder = 4 px to its neighbours and 1 px to the edge.
static void packedFramesKeepApart() {
    std::vector<FrameSize> frames;
    // Both remainders depend on `i` alone, so each run packs the same frames, 3 to 152 wide and 2
    // to 171 high. Frame 5 is 3 + 185 % 150 = 38 wide and 2 + 265 % 170 = 97 high.
    for (int i = 0; i < 300; ++i) frames.push_back({join({"f", std::to_string(i)}), 3 + (i * 37) % 150, 2 + (i * 53) % 170});
    frames.push_back({"tiny", 1, 1});
    PackedSheet layout = SheetLayout::pack("mixed", frames);
    check((layout.width & (layout.width - 1)) == 0 && layout.height % 8 == 0 && layout.height <= layout.width,
          "the sheet's width is a power of two and its height a multiple of 8 up to the width");
    // Fifty 100 px squares fill a little more than 1024 x 512: the sheet takes the next 8 rows,
    // not twice the height.
    PackedSheet squares = SheetLayout::pack("squares", std::vector<FrameSize>(50, FrameSize{"square", 100, 100}));
    int lowest = 0;
    for (const Rect& a : squares.frames) lowest = std::max(lowest, a.y + a.h);
    // Below the lowest square there may be its 1 px border and less than one step of 8. Laid nine
    // to a row, fifty squares take six rows and end at 1 + 6 * 100 + 5 * 4 = 621. A height of 624
    // then passes, as 621 + 9 = 630 is above it; 632 would fail.
    check(squares.width == 1024 && squares.height < 1024 && lowest + 1 + 8 > squares.height,
          join({"fifty squares on a sheet no taller than they need, not ", std::to_string(squares.width), " x ",
                std::to_string(squares.height)}));
    for (size_t i = 0; i < frames.size(); ++i) {
        const Rect& a = layout.frames[i];
        check(a.w == frames[i].w && a.h == frames[i].h, join({frames[i].name, " keeps its size"}));
        check(a.x >= 1 && a.y >= 1 && a.x + a.w <= layout.width - 1 && a.y + a.h <= layout.height - 1,
              join({frames[i].name, " lies inside the sheet with its border"}));
        for (size_t j = 0; j < i; ++j) {
            const Rect& b = layout.frames[j];
            // A gap of 4 px along one axis is enough, on either side. A frame at x = 1 that is 10
            // wide lets its right neighbour start at 15 or later.
            bool apart = a.x + a.w + 4 <= b.x || b.x + b.w + 4 <= a.x || a.y + a.h + 4 <= b.y || b.y + b.h + 4 <= a.y;
            check(apart, join({frames[i].name, " and ", frames[j].name, " are 4 px apart"}));
        }
    }
    PackedSheet again = SheetLayout::pack("mixed", frames);
    bool same = again.width == layout.width && again.height == layout.height;
    // Stops at the first frame that moved, and compares none when the sheet sizes already differ.
    for (size_t i = 0; same && i < frames.size(); ++i)
        same = again.frames[i].x == layout.frames[i].x && again.frames[i].y == layout.frames[i].y;
    check(same, "the same frames pack the same way twice");
}

static void sheetLimits() {
    struct Case {
        const char* what;
        std::vector<FrameSize> frames;
        bool fits;
    };
    // A lone frame still pays for two border pixels and 2 px of padding: 4092 + 2 + 2 is exactly
    // 4096, while 4093 makes 4097. The 200 big frames cover 32,000,000 pixels, more than the
    // 16,777,216 of a full sheet.
    const std::vector<Case> cases = {
        {"a frame as wide as the sheet minus its margins", {{"wide", 4092, 10}}, true},
        {"a frame one pixel wider", {{"wide", 4093, 10}}, false},
        {"more frames than 4096 x 4096 holds", std::vector<FrameSize>(200, FrameSize{"big", 400, 400}), false},
        {"an empty sheet", {}, true},
    };
    for (const Case& c : cases) {
        std::string error = errorOf([&] { SheetLayout::pack("shop", c.frames); });
        check(c.fits == error.empty(), c.what);
        if (!c.fits) check(error.find("\"shop\"") != std::string::npos, join({c.what, ": message names the sheet"}));
    }
}

static Picture picture(const std::string& family, const std::string& name, bool isFrame, bool isFile, Sheet sheet) {
    Picture p;
    p.family = family;
    p.name = name;
    p.width = p.height = 4;
    p.isFrame = isFrame;
    p.isFile = isFile;
    p.sheet = sheet;
    p.draw = [](cairo_t*, double, double) {};
    return p;
}

static void nameClashes() {
    struct Case {
        const char* what;
        std::vector<Picture> pictures;
        std::vector<TextFile> texts;
        std::string expected;  // part of the error, empty when accepted
    };
    // Frames and files are separate sets of names, so one picture may be in both. Text files share
    // the set of the picture files, and a file may not take a sheet's name either.
    const std::vector<Case> cases = {
        {"one name as a frame and as a file",
         {picture("hud", "barGreen.png", true, true, Sheet::Game)}, {}, ""},
        {"the same frame in two sheets",
         {picture("guns", "Coin1.png", true, false, Sheet::Game),
          picture("shop", "Coin1.png", true, false, Sheet::Shop)},
         {}, "duplicate frame name \"Coin1.png\" (families \"guns\" and \"shop\")"},
        {"the same file twice",
         {picture("a", "pageBg.jpg", false, true, Sheet::Game), picture("b", "pageBg.jpg", false, true, Sheet::Game)},
         {}, "duplicate file name \"pageBg.jpg\""},
        {"a text file over a picture file",
         {picture("a", "snow.plist", false, true, Sheet::Game)}, {{"snow.plist", "x"}}, "duplicate file name"},
        {"a file over a sheet picture", {picture("a", "game.png", false, true, Sheet::Game)}, {}, "overwrite a sheet"},
        {"a nameless frame", {picture("a", "", true, false, Sheet::Game)}, {}, "has no name"},
    };
    for (const Case& c : cases) {
        std::string error = errorOf([&] { Generator::checkNames(c.pictures, c.texts); });
        // An empty string is found in any text, so accepted cases need their own branch: the
        // search below would pass them whatever the error.
        if (c.expected.empty())
            check(error.empty(), join({c.what, " is accepted (got: ", error, ")"}));
        else
            check(error.find(c.expected) != std::string::npos, join({c.what, " is refused (got: ", error, ")"}));
    }
}

static std::string integers(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += "<integer>" + std::to_string(v) + "</integer>";
    return out;
}

static void frameListEntries() {
    std::string xml = FrameList::toXml("game.png", 64, 32,
                                       {{"a&b<c>\"d'.png", {1, 2, 3, 4}, {}, 0, 0},
                                        {"whole.png", {5, 6, 7, 8}, {0, 0, 7, 8}, 7, 8},
                                        {"trimmed.png", {9, 10, 11, 12}, {2, 3, 11, 12}, 20, 16}});
    check(xml.find("<key>a&amp;b&lt;c&gt;&quot;d&apos;.png</key>") != std::string::npos, "frame names are escaped");
    check(xml.find("<array>" + integers({1, 2, 3, 4}) + "</array>") != std::string::npos, "rectangles are x, y, w, h");
    // The closing tag right after the fourth number makes this fail if the place and whole size
    // were added here too.
    check(xml.find("<array>" + integers({5, 6, 7, 8}) + "</array>") != std::string::npos,
          "a frame that kept its whole picture is x, y, w, h");
    // Of the part {2, 3, 11, 12} only 2 and 3 are written, since its size repeats the frame's 11 x
    // 12.
    check(xml.find("<array>" + integers({9, 10, 11, 12, 2, 3, 20, 16}) + "</array>") != std::string::npos,
          "a trimmed frame adds its part's place and the whole size");
}

// Pictures with one opaque pixel, or none, or all: the part a sheet keeps of each.
static void opaqueBoundsKeepAMargin() {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> dots;  // opaque pixels of a 10 x 8 picture
        bool full;
        Rect expected;
    };
    // The pixels (3, 2) and (6, 5) with a margin of 1 give columns 2 to 7 and rows 1 to 6, hence 6
    // x 6. A blank picture keeps its full size instead of shrinking to an empty rectangle.
    const std::vector<Case> cases = {
        {"nothing shows: the whole picture", {}, false, {0, 0, 10, 8}},
        {"one pixel inside, with a pixel around", {{3, 2}}, false, {2, 1, 3, 3}},
        {"two pixels span their box", {{3, 2}, {6, 5}}, false, {2, 1, 6, 6}},
        {"the margin stops at the corner", {{0, 0}}, false, {0, 0, 2, 2}},
        {"and at the far corner", {{9, 7}}, false, {8, 6, 2, 2}},
        {"all shows: the whole picture", {}, true, {0, 0, 10, 8}},
    };
    for (const Case& c : cases) {
        Image image(10, 8);
        cairo_t* cr = image.context();
        // Half-transparent paint, so a pixel need not be fully opaque to count as showing.
        cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
        if (c.full) cairo_paint(cr);
        for (auto [x, y] : c.dots) cairo_rectangle(cr, x, y, 1, 1);
        // One fill paints all dots gathered in the path; without dots the path is empty and
        // nothing is drawn.
        cairo_fill(cr);
        cairo_destroy(cr);
        Rect r = image.opaqueBounds(1);
        check(r.x == c.expected.x && r.y == c.expected.y && r.w == c.expected.w && r.h == c.expected.h,
              join({c.what, ": got ", std::to_string(r.x), ",", std::to_string(r.y), " ", std::to_string(r.w), "x",
                    std::to_string(r.h)}));
    }
}

int main() {
    packedFramesKeepApart();
    sheetLimits();
    nameClashes();
    frameListEntries();
    opaqueBoundsKeepAMargin();
    // The count itself is not returned: where a status keeps only its low 8 bits, 256 failures
    // would read as success.
    return failures == 0 ? 0 : 1;
}
