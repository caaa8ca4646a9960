/*
 * Runs particle systems in a headless scene and checks how many particles live, where they move,
 * what a property list sets and which pixels are drawn. Systems come from Settings built in the
 * test or from files the fixture writes into its own resource directory. They are added to a
 * running scene, stepped at 60 frames a second, then read through count() and particles() or as
 * pixels. Tables that run a scene reset the App before each case, so systems do not mix.
 */
#include "Particles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Files.h"
#include "Frame.h"
#include "Log.h"
#include "PixelFixture.h"
#include "Plist.h"
#include "Texture.h"

using namespace engine;

namespace {

// Particle files go to a fresh resource directory of their own.
class ParticlesTest : public PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        savedDirs_ = Files::resourceDirs();
        dir_ = std::filesystem::temp_directory_path() / ("mg_particles_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Files::setResourceDirs({dir_.string()});
    }
    void TearDown() override {
        // The saved directories go back before the temporary one is deleted, so the resource list
        // does not name a directory that is gone. Cached frames are dropped while the renderer is
        // still open; PixelTest::TearDown closes it.
        Files::setResourceDirs(savedDirs_);
        std::filesystem::remove_all(dir_);
        FrameCache::clear();
        PixelTest::TearDown();
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
    }
    // Adds a system to a running scene and runs `seconds` of frames.
    Ptr<Particles> run(const Particles::Settings& s, float seconds) {
        auto p = Particles::create(s);
        runScene()->addChild(p);
        // The half rounds to the nearest frame, since the cast alone cuts: a product of 23.99
        // would lose a frame, and 0.4 s gives 24.
        frames(static_cast<int>(seconds * 60 + 0.5f));
        return p;
    }
    static Particles::Settings basic(int maxParticles, float rate, float lifespan) {
        Particles::Settings s;
        s.maxParticles = maxParticles;
        s.emissionRate = rate;
        s.lifespan = lifespan;
        s.startSize = 4;
        return s;
    }

private:
    std::vector<std::string> savedDirs_;
    std::filesystem::path dir_;
};

}  // namespace

// Expected counts are rate × time until the cap or the lifespan limits them: 30 × 0.5 = 15, 20 / 2
// = 10 a second, 60 × 0.5 = 30 alive at once. One particle either way is allowed for an emission
// that falls on a frame's edge.
TEST_F(ParticlesTest, EmitsAtTheRateUpToTheCapAndRemovesTheDead) {
    struct Case { const char* what; int max; float rate, lifespan, seconds; int expected; };
    for (const Case& c : std::vector<Case>{{"one second", 1000, 30, 10, 1.0f, 30},
                                           {"half a second", 1000, 30, 10, 0.5f, 15},
                                           {"no rate: maxParticles / lifespan", 20, -1, 2, 1.0f, 10},
                                           {"capped", 25, 1000, 10, 1.0f, 25},
                                           {"still capped later", 25, 1000, 10, 3.0f, 25},
                                           {"steady: rate × lifespan", 1000, 60, 0.5f, 2.0f, 30},
                                           {"a lifespan of zero never shows", 1000, 60, 0, 1.0f, 0}}) {
        App::get().reset();
        auto p = run(basic(c.max, c.rate, c.lifespan), c.seconds);
        EXPECT_NEAR(static_cast<int>(p->count()), c.expected, 1) << c.what;
        for (const auto& part : p->particles()) EXPECT_GT(part.life, 0) << c.what;
    }
}

TEST_F(ParticlesTest, DurationEndsEmissionAndTheRestDieOut) {
    Particles::Settings s = basic(1000, 60, 0.25f);
    s.duration = 0.5f;
    auto p = run(s, 0.4f);
    EXPECT_TRUE(p->emitting());
    // Past the first 0.25 s births and deaths balance: 60 × 0.25 = 15.
    EXPECT_NEAR(static_cast<int>(p->count()), 15, 1);
    frames(12);  // 0.6 s
    EXPECT_FALSE(p->emitting());
    frames(24);  // 1.0 s: the last ones, sent out at 0.5 s, lived 0.25 s
    EXPECT_EQ(p->count(), 0u);
    p->restart();
    frames(6);
    EXPECT_TRUE(p->emitting());
    EXPECT_GT(p->count(), 0u);
}

TEST_F(ParticlesTest, MotionFollowsAngleSpeedAndGravity) {
    // The oldest particle after one second: sent out in the first update, then moved by 59.
    struct Case { const char* what; float angle, speed; Vec2 gravity; Vec2 lo, hi; };
    // One particle leaves per update at 60 a second, so the first has travelled 100 × 59 / 60 =
    // 98.3. Gravity gives about 0.5 × 100 × 0.97 = 48.3, and the range 47 to 51 leaves room for
    // the error of stepping by frames.
    for (const Case& c : std::vector<Case>{{"angle 0 goes right", 0, 100, {0, 0}, {97, -0.01f}, {99, 0.01f}},
                                           {"angle 90 goes up", 90, 100, {0, 0}, {-0.01f, 97}, {0.01f, 99}},
                                           {"angle 270 goes down", 270, 100, {0, 0}, {-0.01f, -99}, {0.01f, -97}},
                                           {"gravity pulls down", 0, 0, {0, -100}, {-0.01f, -51}, {0.01f, -47}},
                                           {"gravity sideways", 90, 0, {100, 0}, {47, -0.01f}, {51, 0.01f}}}) {
        App::get().reset();
        Particles::Settings s = basic(100, 60, 5);
        s.angle = c.angle;
        s.speed = c.speed;
        s.gravity = {0, 300};  // overridden below, as the game does with the snow
        auto p = Particles::create(s);
        p->setGravity(c.gravity);
        runScene()->addChild(p);
        frames(60);
        ASSERT_FALSE(p->particles().empty()) << c.what;
        // With a lifespan of 5 and a cap of 100 nothing has died or been held back in 60 frames,
        // so the front is still the first one sent out.
        Vec2 pos = p->particles().front().pos;
        EXPECT_TRUE(pos.x >= c.lo.x && pos.x <= c.hi.x && pos.y >= c.lo.y && pos.y <= c.hi.y)
            << c.what << ": " << pos.x << ", " << pos.y;
    }
}

TEST_F(ParticlesTest, OwnRandomNumbersLeaveTheGamesSequenceAlone) {
    srand48(7);
    long expected = lrand48();
    // Seeding again rewinds the sequence; a single lrand48() taken by the particles would make the
    // later draw differ from expected.
    srand48(7);
    Particles::Settings s = basic(200, 200, 5);
    s.sourceVariance = {100, 20};
    s.angle = 90;  // the speed spread moves them up or down only
    s.speedVariance = 30;
    s.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    auto a = run(s, 0.5f);
    EXPECT_EQ(lrand48(), expected);

    // The spread covers the variance and stays within it; the same seed plays the same.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& part : a->particles()) {
        lo = std::min(lo, part.pos.x);
        hi = std::max(hi, part.pos.x);
        EXPECT_LE(std::abs(part.pos.y), 20 + 30 * 0.5f);
    }
    EXPECT_LT(lo, -60);
    EXPECT_GT(hi, 60);
    EXPECT_GE(lo, -100);
    EXPECT_LE(hi, 100);
    // Positions are copied before the reset, and the counts must match before the second system is
    // indexed. Equality is exact: the same seed and the same steps give the same floats.
    std::vector<float> first;
    for (const auto& part : a->particles()) first.push_back(part.pos.x);
    App::get().reset();
    auto b = run(s, 0.5f);
    ASSERT_EQ(b->count(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(b->particles()[i].pos.x, first[i]) << i;
}

TEST_F(ParticlesTest, ReadsOurParticleFile) {
    write("snow.plist", plist(R"(<dict>
        <key>texture</key><string>missing-flake.png</string>
        <key>maxParticles</key><integer>300</integer>
        <key>lifespan</key><real>6</real>
        <key>sourceVarianceX</key><real>480</real>
        <key>angle</key><real>270</real>
        <key>gravityY</key><real>-5</real>
        <key>startSize</key><real>8</real>
        <key>endColor</key><array><real>1</real><real>1</real><real>1</real><real>0</real></array>
        <key>additive</key><true/>
        <key>somethingNew</key><string>ignored</string>
    </dict>)"));
    auto p = Particles::create("snow.plist");
    ASSERT_TRUE(p);
    const Particles::Settings& s = p->settings();
    EXPECT_EQ(s.maxParticles, 300);
    EXPECT_FLOAT_EQ(s.emissionRate, 50);  // maxParticles / lifespan when not given
    EXPECT_FLOAT_EQ(s.sourceVariance.x, 480);
    EXPECT_FLOAT_EQ(s.angle, 270);
    EXPECT_FLOAT_EQ(s.gravity.y, -5);
    EXPECT_FLOAT_EQ(s.endSize, -1);
    EXPECT_FLOAT_EQ(s.endColor[3], 0);
    EXPECT_FLOAT_EQ(s.startColor[3], 1);
    EXPECT_FLOAT_EQ(s.duration, -1);
    EXPECT_TRUE(p->additive());
    ASSERT_TRUE(p->texture());  // the picture is missing: the soft dot stands in
    EXPECT_EQ(p->texture()->width(), 32);
    p->setAdditive(false);
    EXPECT_EQ(p->blend(), Blend::Normal);
}

TEST_F(ParticlesTest, MalformedOrMissingFileGivesNoSystem) {
    // The least a file needs. The last three cases add one wrong key to it, so that key alone can
    // be what is refused.
    const std::string ok = "<key>maxParticles</key><integer>10</integer><key>lifespan</key><real>1</real>";
    struct Case { const char* what; std::string text; };
    std::vector<Case> cases = {
        {"not a property list", "this is not xml <"},
        {"an array at the top", plist("<array><integer>1</integer></array>")},
        {"no maxParticles", plist("<dict><key>lifespan</key><real>1</real></dict>")},
        {"no lifespan", plist("<dict><key>maxParticles</key><integer>10</integer></dict>")},
        {"maxParticles zero", plist("<dict><key>maxParticles</key><integer>0</integer><key>lifespan</key><real>1</real></dict>")},
        {"a word for a number", plist("<dict>" + ok + "<key>speed</key><string>fast</string></dict>")},
        {"a colour of three", plist("<dict>" + ok + "<key>startColor</key><array><real>1</real><real>1</real><real>1</real></array></dict>")},
        {"a number for the texture", plist("<dict>" + ok + "<key>texture</key><integer>3</integer></dict>")},
    };
    std::vector<std::string> lines;
    // The sink holds a reference to the local lines, so the old one must be back before the test
    // returns; the checks in between are EXPECTs, which do not leave early.
    LogSink old = setLogSink([&](const std::string& l) { lines.push_back(l); });
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string name = "bad" + std::to_string(i) + ".plist";
        write(name, cases[i].text);
        lines.clear();
        EXPECT_FALSE(Particles::create(name)) << cases[i].what;
        EXPECT_FALSE(lines.empty()) << cases[i].what;
    }
    lines.clear();
    EXPECT_FALSE(Particles::create("nowhere.plist"));
    EXPECT_FALSE(lines.empty());
    setLogSink(old);
    // Shows that the common part loads by itself, without which the refusals above would prove
    // little.
    write("good.plist", plist("<dict>" + ok + "</dict>"));
    EXPECT_TRUE(Particles::create("good.plist"));
}

TEST_F(ParticlesTest, DrawsItsFrameAndMovesWithTheEmitter) {
    // A 16 × 8 picture: green left half, blue right half; the frame is the blue half.
    std::vector<uint32_t> px(16 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) px[static_cast<size_t>(y * 16 + x)] = x < 8 ? 0x00FF00FFu : 0x0000FFFFu;
    FrameCache::add(make<Frame>(Texture::fromPixels(16, 8, px), Rect(8, 0, 8, 8), "flake.png"));
    // Ten frames at 10 a second are time for about 1.7 particles, and the cap holds it at one. A
    // lifespan of 100 keeps that one alive through both draws.
    Particles::Settings s = basic(1, 10, 100);
    s.texture = "flake.png";
    s.startSize = 40;
    auto p = Particles::create(s);
    p->setPosition(480, 320);
    runScene()->addChild(p);
    frames(10);
    ASSERT_EQ(p->count(), 1u);
    drawFrame("particles_frame");
    // Size 40 covers 460..500 × 300..340. The point (470, 330) is in the left half, which would be
    // green if the whole picture were drawn; 345 is just above the top edge.
    EXPECT_TRUE(near(at(480, 320), 0, 0, 255)) << at(480, 320);
    EXPECT_TRUE(near(at(470, 330), 0, 0, 255)) << at(470, 330);
    EXPECT_TRUE(near(at(480, 345), 0, 0, 0)) << at(480, 345);
    // Live particles belong to the emitter's space.
    p->setPosition(200, 200);
    // No frame runs in between, so this is the same particle. Scaled by 2 it reaches 40 from the
    // centre: 235 is inside, where unscaled it would end at 220.
    p->setScale(2);
    drawFrame();
    EXPECT_TRUE(near(at(200, 200), 0, 0, 255)) << at(200, 200);
    EXPECT_TRUE(near(at(200, 235), 0, 0, 255)) << at(200, 235);
    EXPECT_TRUE(near(at(480, 320), 0, 0, 0)) << at(480, 320);
}
