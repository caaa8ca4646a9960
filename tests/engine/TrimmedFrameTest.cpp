// A sheet may keep only the part of a picture that shows. Whatever draws a frame must then lay
// that part where it lay in the whole picture: each case draws the same picture once from a
// whole frame and once from a trimmed one, on a sheet with a neighbour beside the part. At
// every pixel centre of the screen both draw lists must sample the same point of the picture
// wherever it shows, and the trimmed one never its neighbour. (The draw lists are compared,
// not the software rasteriser's pixels: its texel steps are not exact and depend on the quad.)
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CharMapLabel.h"
#include "ClipNode.h"
#include "ColorLayer.h"
#include "Files.h"
#include "Frame.h"
#include "Particles.h"
#include "PixelFixture.h"
#include "ProgressBar.h"
#include "Sprite.h"

using namespace engine;

namespace {
constexpr int kW = 40, kH = 30;        // the whole picture
constexpr int kLeft = 9, kTop = 7;     // its kept part: what shows, and a pixel around it
constexpr int kPartW = 18, kPartH = 12;  // off centre, so a mirrored part lies elsewhere
constexpr int kSheetX = 3, kSheetY = 2;  // the part's place on the trimmed sheet

// A different opaque colour for every pixel that shows (x 10..25, y 8..17), so a part laid a
// pixel off shows; transparent elsewhere.
uint32_t pictureAt(int x, int y) {
    if (x < kLeft + 1 || x >= kLeft + kPartW - 1 || y < kTop + 1 || y >= kTop + kPartH - 1) return 0;
    const uint32_t r = 40 + x * 7, g = 40 + y * 9, b = 200 - x * 3;
    return r | g << 8 | b << 16 | 0xFFu << 24;
}

struct Pictures {
    Ptr<Frame> whole, trimmed;
};

// The whole picture on a sheet of its own; the part on a sheet that holds a solid red
// neighbour right beside it, which must never show.
Pictures makePictures() {
    std::vector<uint32_t> whole(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) whole[y * kW + x] = pictureAt(x, y);
    const int sw = kSheetX + kPartW + 6, sh = kSheetY + kPartH + 4;
    std::vector<uint32_t> sheet(sw * sh, 0);
    for (int y = 0; y < sh; ++y)
        for (int x = kSheetX + kPartW + 1; x < sw; ++x) sheet[y * sw + x] = 0xFF0000FFu;
    for (int y = 0; y < kPartH; ++y)
        for (int x = 0; x < kPartW; ++x) sheet[(kSheetY + y) * sw + kSheetX + x] = pictureAt(kLeft + x, kTop + y);
    Pictures p;
    p.whole = make<Frame>(Texture::fromPixels(kW, kH, whole), Rect(0, 0, kW, kH), "whole.png");
    p.trimmed = make<Frame>(Texture::fromPixels(sw, sh, sheet), Rect(kSheetX, kSheetY, kPartW, kPartH), "trimmed.png",
                            Size(kW, kH), Vec2(kLeft, kTop));
    return p;
}

struct Case {
    const char* what;
    // Puts the picture, drawn from the given frame's name, in the scene.
    std::function<void(Scene&, const std::string& frameName)> show;
};

Ptr<Sprite> spriteOf(const std::string& name, float scale, bool flipX, bool flipY) {
    Ptr<Sprite> s = Sprite::createWithFrameName(name);
    s->setPosition(480, 320);
    s->setScale(scale);
    s->setFlippedX(flipX);
    s->setFlippedY(flipY);
    return s;
}

Ptr<ProgressBar> shownAt(Ptr<ProgressBar> bar, float percent) {
    bar->setPercentage(percent);
    bar->setPosition(480, 320);
    bar->setScale(5);
    return bar;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"a sprite", [](Scene& s, const std::string& n) { s.addChild(spriteOf(n, 5, false, false)); }},
        {"a sprite mirrored sideways", [](Scene& s, const std::string& n) { s.addChild(spriteOf(n, 5, true, false)); }},
        {"a sprite upside down", [](Scene& s, const std::string& n) { s.addChild(spriteOf(n, 5, false, true)); }},
        {"a sprite turned and stretched",
         [](Scene& s, const std::string& n) {
             Ptr<Sprite> sp = spriteOf(n, 4, true, true);
             sp->setScaleX(7);
             sp->setRotation(90);
             s.addChild(sp);
         }},
        {"a bar that shows 60 %",
         [](Scene& s, const std::string& n) { s.addChild(shownAt(ProgressBar::createVertical(n), 60)); }},
        {"a clock face at 70 %",
         [](Scene& s, const std::string& n) { s.addChild(shownAt(ProgressBar::createRadial(n), 70)); }},
        {"a digit map of four cells",
         [](Scene& s, const std::string& n) {
             Ptr<CharMapLabel> digits = CharMapLabel::create(n, 10, kH, U'0', "3120");
             digits->setPosition(480, 320);
             digits->setScale(5);
             s.addChild(digits);
         }},
        {"a stencil",
         [](Scene& s, const std::string& n) {
             Ptr<ClipNode> clip = ClipNode::create(spriteOf(n, 5, true, false));
             clip->setAlphaThreshold(0.5f);
             clip->addChild(ColorLayer::create({0, 200, 0, 255}, 960, 640));
             s.addChild(clip);
         }},
        {"particles",
         [](Scene& s, const std::string& n) {
             Particles::Settings k;
             k.texture = n;
             k.maxParticles = 6;
             k.lifespan = 5;
             k.sourceVariance = {200, 150};
             k.emissionRate = 1000;
             k.startSize = 120;
             k.startSpin = 0;
             k.startSpinVariance = 180;
             Ptr<Particles> p = Particles::create(k, 7);
             p->setPosition(480, 320);
             s.addChild(p);
         }},
    };
    return all;
}

// What the topmost picture shows at a screen point: the point of the whole picture sampled
// there, unless nothing opaque is drawn there.
struct Sample {
    bool shows = false;
    Vec2 at;                 // in the whole picture's pixels, top-left origin
    bool neighbour = false;  // the trimmed sheet was sampled outside the part
};

Sample sampleAt(const DrawList& list, const Pictures& p, Vec2 point) {
    Sample top;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (const Batch& b : list.batches()) {
        const bool trimmed = b.texture == p.trimmed->texture();
        if (!trimmed && b.texture != p.whole->texture()) continue;
        for (int i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
            const Vertex& a = v[b.firstVertex + idx[i]];
            const Vertex& c = v[b.firstVertex + idx[i + 1]];
            const Vertex& d = v[b.firstVertex + idx[i + 2]];
            const float area = (c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y);
            if (std::fabs(area) < 1e-6f) continue;
            const float wc = ((point.x - a.x) * (d.y - a.y) - (d.x - a.x) * (point.y - a.y)) / area;
            const float wd = ((c.x - a.x) * (point.y - a.y) - (point.x - a.x) * (c.y - a.y)) / area;
            if (wc < 0 || wd < 0 || wc + wd > 1) continue;
            const Vec2 uv(a.u + wc * (c.u - a.u) + wd * (d.u - a.u), a.v + wc * (c.v - a.v) + wd * (d.v - a.v));
            const Vec2 texel(uv.x * static_cast<float>(b.texture->width()), uv.y * static_cast<float>(b.texture->height()));
            Sample s;
            s.at = trimmed ? Vec2(texel.x - kSheetX + kLeft, texel.y - kSheetY + kTop) : texel;
            s.neighbour = trimmed && (texel.x < kSheetX || texel.y < kSheetY || texel.x > kSheetX + kPartW ||
                                      texel.y > kSheetY + kPartH);
            s.shows = s.neighbour || pictureAt(static_cast<int>(std::floor(s.at.x)), static_cast<int>(std::floor(s.at.y)));
            if (s.shows) top = s;
        }
    }
    return top;
}

class TrimmedFrameTest : public PixelTest, public testing::WithParamInterface<size_t> {
protected:
    // The case drawn from the named frame: its draw list, and every pixel of the screen.
    void draw(const std::string& frameName, DrawList& list, std::vector<Color4B>& screen) {
        Ptr<Scene> scene = Scene::create();
        scene->addChild(ColorLayer::create({30, 30, 60, 255}, 960, 640), -1);
        cases()[GetParam()].show(*scene, frameName);
        App::get().runScene(scene);
        frames(2);
        Renderer::buildDrawList(scene.get(), list, 960, 640);
        drawFrame(frameName + std::to_string(GetParam()));
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 960; ++x) screen.push_back(at(x, y));
        App::get().reset();
    }
};

TEST_P(TrimmedFrameTest, DrawsWhatTheWholePictureDrew) {
    // The cache keeps the first frame of a name, so every case shares the first pair.
    const Pictures made = makePictures();
    FrameCache::add(made.whole);
    FrameCache::add(made.trimmed);
    const Pictures p{Ptr<Frame>(FrameCache::peek("whole.png")), Ptr<Frame>(FrameCache::peek("trimmed.png"))};
    DrawList wholeList, trimmedList;
    std::vector<Color4B> wholeScreen, trimmedScreen;
    draw("whole.png", wholeList, wholeScreen);
    draw("trimmed.png", trimmedList, trimmedScreen);

    int shown = 0, wrong = 0;
    std::string firstWrong;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const Sample w = sampleAt(wholeList, p, centre), t = sampleAt(trimmedList, p, centre);
            shown += w.shows;
            const bool same = w.shows == t.shows && !t.neighbour &&
                              (!w.shows || (std::fabs(w.at.x - t.at.x) < 0.01f && std::fabs(w.at.y - t.at.y) < 0.01f));
            if (!same && wrong++ == 0)
                firstWrong = "at (" + std::to_string(x) + ", " + std::to_string(y) + "): whole " +
                             (w.shows ? std::to_string(w.at.x) + ", " + std::to_string(w.at.y) : "nothing") +
                             "; trimmed " + (t.neighbour ? "its neighbour" : t.shows ? std::to_string(t.at.x) + ", " +
                                                                                          std::to_string(t.at.y) : "nothing");
        }
    EXPECT_EQ(wrong, 0) << firstWrong;
    if (shown > 0) return;
    // A stencil draws no picture: the colour it lets through says whether it was cut right.
    int through = 0, differ = 0;
    for (size_t i = 0; i < wholeScreen.size(); ++i) {
        through += wholeScreen[i] == Color4B{0, 200, 0, 255};
        differ += !(wholeScreen[i] == trimmedScreen[i]);
    }
    EXPECT_GT(through, 200) << "the picture shows at all";
    EXPECT_EQ(differ, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWayToDrawAFrame, TrimmedFrameTest, testing::Range<size_t>(0, 9),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name = cases()[info.param].what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(TrimmedFrame, KnowsWhereItsPartLies) {
    const Pictures p = makePictures();
    EXPECT_TRUE(p.trimmed->trimmed());
    EXPECT_FALSE(p.whole->trimmed());
    EXPECT_EQ(p.trimmed->size(), Size(kW, kH));
    Vec2 t;
    ASSERT_TRUE(p.trimmed->texturePoint({kLeft, kTop}, t));
    EXPECT_EQ(t, Vec2(kSheetX, kSheetY));
    EXPECT_FALSE(p.trimmed->texturePoint({kLeft - 0.5f, kTop}, t));
    EXPECT_FALSE(p.trimmed->texturePoint({kLeft + kPartW, kTop}, t)) << "the part's right edge is outside";
    // In a node twice the picture's size, the part sits from the lower left.
    const Rect in = p.trimmed->partIn(Size(2 * kW, 2 * kH), false, false);
    EXPECT_EQ(in.origin, Vec2(2 * kLeft, 2 * (kH - kTop - kPartH)));
    EXPECT_EQ(in.size, Size(2 * kPartW, 2 * kPartH));
    EXPECT_EQ(p.trimmed->partIn(Size(kW, kH), true, true).origin, Vec2(kW - kLeft - kPartW, kTop));
}

TEST(TrimmedFrameList, TakesTheWholeSizeAndRefusesAPartOutsideIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("mg-trim-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto ints = [](std::initializer_list<int> v) {
        std::string out = "<array>";
        for (int i : v) out += "<integer>" + std::to_string(i) + "</integer>";
        return out + "</array>";
    };
    std::ofstream(dir / "trim.plist") << "<plist><dict><key>picture</key><string>none.png</string>"
                                         "<key>size</key>" << ints({64, 64}) << "<key>frames</key><dict>"
                                      << "<key>kept.png</key>" << ints({4, 5, 6, 7, 2, 3, 10, 12})
                                      << "<key>plain.png</key>" << ints({4, 5, 6, 7})
                                      << "<key>wider.png</key>" << ints({4, 5, 6, 7, 5, 0, 10, 12})
                                      << "<key>lower.png</key>" << ints({4, 5, 6, 7, 0, 6, 10, 12})
                                      << "<key>seven.png</key>" << ints({4, 5, 6, 7, 2, 3, 10})
                                      << "</dict></dict></plist>";
    engine::Files::setResourceDirs({dir.string()});
    ASSERT_TRUE(FrameCache::loadSheet("trim.plist"));

    const Frame* kept = FrameCache::peek("kept.png");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->trimmed());
    EXPECT_EQ(kept->size(), Size(10, 12));
    EXPECT_EQ(kept->rect().origin, Vec2(4, 5));
    EXPECT_EQ(kept->trim().origin, Vec2(2, 3));
    const Frame* plain = FrameCache::peek("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->trimmed());
    EXPECT_EQ(plain->size(), Size(6, 7));
    for (const char* bad : {"wider.png", "lower.png", "seven.png"}) EXPECT_EQ(FrameCache::peek(bad), nullptr) << bad;

    FrameCache::clear();
    engine::Files::clearMissing();
    std::filesystem::remove_all(dir);
}

}  // namespace
