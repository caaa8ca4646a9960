// Weather: the snow that falls over the title, the map and every battle, and the acid rain
// of the rain item, as particle files with their two particle pictures.
//
// Both emitters sit above the top edge and the game sets gravity to almost nothing, so the
// particles fall by their own speed (angle 270 = straight down). Sizes and distances are in
// the emitter's units: the snow emitter at (480, 650) is drawn at scale 1.1 to 1.5, the rain
// emitter hangs from the rain item (drawn at 0.75) near (446, 666).
#include "Art.h"
#include "BattleArt.h"
#include "BattleShapes.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace art {

namespace {
struct Colour {
    double r, g, b, a;
};

struct Emitter {
    std::string texture;
    int maxParticles;
    double duration, emissionRate, lifespan, lifespanVariance;
    double sourceVarianceX, sourceVarianceY;
    double angle, angleVariance, speed, speedVariance;
    double startSize, startSizeVariance, endSize, endSizeVariance;
    double startSpin, startSpinVariance, endSpin, endSpinVariance;
    Colour startColor, startColorVariance, endColor, endColorVariance;
    bool additive;
};

std::string real(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return "<real>" + std::string(buf) + "</real>";
}

std::string colour(const Colour& c) {
    return "<array>" + real(c.r) + real(c.g) + real(c.b) + real(c.a) + "</array>";
}

std::string particleFile(const Emitter& e) {
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n";
    auto key = [&](const char* name, const std::string& value) {
        s += "  <key>" + std::string(name) + "</key>" + value + "\n";
    };
    key("texture", "<string>" + e.texture + "</string>");
    key("maxParticles", "<integer>" + std::to_string(e.maxParticles) + "</integer>");
    key("duration", real(e.duration));
    key("emissionRate", real(e.emissionRate));
    key("lifespan", real(e.lifespan));
    key("lifespanVariance", real(e.lifespanVariance));
    key("sourceVarianceX", real(e.sourceVarianceX));
    key("sourceVarianceY", real(e.sourceVarianceY));
    key("angle", real(e.angle));
    key("angleVariance", real(e.angleVariance));
    key("speed", real(e.speed));
    key("speedVariance", real(e.speedVariance));
    key("gravityX", real(0));
    key("gravityY", real(0));
    key("startSize", real(e.startSize));
    key("startSizeVariance", real(e.startSizeVariance));
    key("endSize", real(e.endSize));
    key("endSizeVariance", real(e.endSizeVariance));
    key("startSpin", real(e.startSpin));
    key("startSpinVariance", real(e.startSpinVariance));
    key("endSpin", real(e.endSpin));
    key("endSpinVariance", real(e.endSpinVariance));
    key("startColor", colour(e.startColor));
    key("startColorVariance", colour(e.startColorVariance));
    key("endColor", colour(e.endColor));
    key("endColorVariance", colour(e.endColorVariance));
    key("additive", e.additive ? "<true/>" : "<false/>");
    s += "</dict>\n</plist>\n";
    return s;
}

// Slow, drifting flakes across the whole width: ±460 covers 506 px either side at scale
// 1.1; at 35..65 per second they cross the 650 px drop in 10..17 s.
Emitter snow() {
    return {"particles/snowflake.png", 160, -1, 9, 15, 3, 460, 10, 270, 14, 50, 15, 14, 6, 10, 4,
            0, 180, 180, 180, {1, 1, 1, 0.85}, {0, 0, 0, 0.1}, {1, 1, 1, 0.35}, {0, 0, 0, 0.1}, true};
}

// Acid rain: dense green streaks slanting slightly left. At 700 ± 80 per second (525 px/s
// on screen at 0.75) they reach the ground in about 1.3 s, drifting 120 px left on the way;
// ±860 (±645 on screen) still covers the right edge at the bottom.
Emitter acidRain() {
    return {"particles/raindrop.png", 480, -1, 300, 1.35, 0.15, 860, 20, 260, 2, 700, 80, 44, 8, -1, 0,
            0, 0, 0, 0, {0.7, 1, 0.35, 0.9}, {0.1, 0.05, 0.1, 0.1}, {0.55, 0.9, 0.2, 0.7}, {0, 0, 0, 0.1}, false};
}

void snowflakePicture(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 3;
    glow(cr, cx, cy, w / 2, pal::white, 0.6);
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3 + M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_line_to(cr, cx - std::cos(a) * r, cy - std::sin(a) * r);
    }
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    glow(cr, cx, cy, r * 0.5, pal::white, 1);
}

void raindropPicture(cairo_t* cr, double w, double h) {
    // a streak tilted like the fall (10° off vertical), bright at its lower end
    double tilt = 10 * M_PI / 180;
    double len = h * 0.8;
    double x0 = w / 2 + std::sin(tilt) * len / 2, y0 = h / 2 - std::cos(tilt) * len / 2;
    double x1 = w / 2 - std::sin(tilt) * len / 2, y1 = h / 2 + std::cos(tilt) * len / 2;
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 1);
    cairo_set_source(cr, g);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
}
}  // namespace

void registerWeather() {
    beginFamily("weather");
    // white pictures: the files' colours tint them
    file("particles/snowflake.png", 32, 32, snowflakePicture);
    file("particles/raindrop.png", 32, 32, raindropPicture);
    textFile("snow.plist", particleFile(snow()));
    textFile("rain.plist", particleFile(acidRain()));
}

}  // namespace art
