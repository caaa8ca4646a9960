/*
 * Builds a particle system from a property list or from ready-made settings, then ages, emits and
 * draws its particles. A file goes through readSettings into the second create, which derives the
 * missing values and picks the picture; settings built in code enter there directly. On entering a
 * scene the node schedules advance, which moves the particles in particles_ and calls emit for new
 * ones, and draw turns the same list into one batch of triangles. Random values come from rng_
 * alone, so the order of draws decides how a system plays.
 */
#include "Particles.h"

#include <algorithm>
#include <cmath>

#include "DrawList.h"
#include "Frame.h"
#include "Log.h"
#include "Plist.h"
#include "Texture.h"
#include "Value.h"

namespace engine {

namespace {

constexpr int kMostParticles = 10000;

// A soft white dot: full in the middle, fading to nothing at the rim.
Ptr<Texture> softDot() {
    // Built on the first call and kept from then on, so systems that fall back to the dot share
    // one texture.
    static Ptr<Texture> dot = [] {
        const int n = 32;
        std::vector<uint32_t> px(static_cast<size_t>(n * n));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                // Pixel centres span −1..1 on both axes. At x = y = 15 both offsets are −0.03125,
                // so k is about 0.956 and its square gives alpha 233; in the corners the distance
                // exceeds 1 and the clamp gives 0.
                float k = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                auto a = static_cast<uint32_t>(k * k * 255.0f + 0.5f);
                px[static_cast<size_t>(y * n + x)] = 0xFFFFFF00u | a;
            }
        return Texture::fromPixels(n, n, px);
    }();
    return dot;
}

uint64_t seedFor(const std::string& name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    // Taking bytes as unsigned char gives the same seed whether plain char is signed or not.
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Reads the optional number `key` into `out`; false when it holds something else.
bool number(const Value& d, const char* key, float& out, std::string& error) {
    const Value* v = d.find(key);
    // An absent key is a success that leaves `out` alone, so the default already in Settings
    // stands.
    if (!v) return true;
    if (!v->isNumber()) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = static_cast<float>(v->asReal());
    return true;
}

bool colorArray(const Value& d, const char* key, Particles::Color4F& out, std::string& error) {
    const Value* v = d.find(key);
    if (!v) return true;
    bool ok = v->isArray() && v->size() == 4;
    // All four are checked before one is written, so a bad array leaves `out` as it was.
    for (size_t i = 0; ok && i < 4; ++i) ok = v->at(i)->isNumber();
    if (!ok) {
        error = std::string("\"") + key + "\" is not an array of 4 numbers";
        return false;
    }
    for (size_t i = 0; i < 4; ++i) out[i] = static_cast<float>(v->at(i)->asReal());
    return true;
}

}  // namespace

// Stops at the first problem and names it in `error`. Keys read before it have by then been
// written to `s`, so `s` is only meaningful when this returns true.
bool Particles::readSettings(const Value& d, Settings& s, std::string& error) {
    if (!d.isDict()) {
        error = "not a dictionary";
        return false;
    }
    for (const char* key : {"maxParticles", "lifespan"})
        if (!d.find(key)) {
            error = std::string("\"") + key + "\" is missing";
            return false;
        }
    float maxParticles = 0;
    bool ok = number(d, "maxParticles", maxParticles, error) && number(d, "duration", s.duration, error) &&
              number(d, "lifespan", s.lifespan, error) && number(d, "lifespanVariance", s.lifespanVariance, error) &&
              number(d, "sourceVarianceX", s.sourceVariance.x, error) &&
              number(d, "sourceVarianceY", s.sourceVariance.y, error) && number(d, "angle", s.angle, error) &&
              number(d, "angleVariance", s.angleVariance, error) && number(d, "speed", s.speed, error) &&
              number(d, "speedVariance", s.speedVariance, error) && number(d, "gravityX", s.gravity.x, error) &&
              number(d, "gravityY", s.gravity.y, error) && number(d, "startSize", s.startSize, error) &&
              number(d, "startSizeVariance", s.startSizeVariance, error) && number(d, "endSize", s.endSize, error) &&
              number(d, "endSizeVariance", s.endSizeVariance, error) && number(d, "startSpin", s.startSpin, error) &&
              number(d, "startSpinVariance", s.startSpinVariance, error) && number(d, "endSpin", s.endSpin, error) &&
              number(d, "endSpinVariance", s.endSpinVariance, error) && colorArray(d, "startColor", s.startColor, error) &&
              colorArray(d, "startColorVariance", s.startColorVariance, error) && colorArray(d, "endColor", s.endColor, error) &&
              colorArray(d, "endColorVariance", s.endColorVariance, error);
    if (!ok) return false;
    // Tested while still a float, because converting an out-of-range float to int is undefined.
    // The negated form also rejects NaN. 0.5 fails; 7.9 passes and becomes 7.
    if (!(maxParticles >= 1 && maxParticles <= kMostParticles)) {
        error = "\"maxParticles\" is not within 1.." + std::to_string(kMostParticles);
        return false;
    }
    s.maxParticles = static_cast<int>(maxParticles);
    if (!(s.lifespan >= 0)) {
        error = "\"lifespan\" is negative";
        return false;
    }
    // When the key is absent the rate stays below 0, which tells create to derive it.
    if (!number(d, "emissionRate", s.emissionRate, error)) return false;
    if (const Value* t = d.find("texture")) {
        if (!t->isString()) {
            error = "\"texture\" is not a string";
            return false;
        }
        s.texture = t->asString();
    }
    if (const Value* a = d.find("additive")) {
        if (a->kind() != Value::Kind::Bool && !a->isNumber()) {
            error = "\"additive\" is not a boolean";
            return false;
        }
        s.additive = a->asBool();
    }
    return true;
}

Ptr<Particles> Particles::create(const std::string& file) {
    PlistResult r = loadPlist(file);
    if (!r.root) {
        logWarning("no particle system: %s", r.error.c_str());
        return nullptr;
    }
    Settings s;
    std::string error;
    if (!readSettings(*r.root, s, error)) {
        logWarning("no particle system: %s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    return create(s, seedFor(file));
}

Ptr<Particles> Particles::create(const Settings& settings, uint64_t seed) {
    Ptr<Particles> p = make<Particles>();
    p->settings_ = settings;
    Settings& s = p->settings_;
    // Settings made in code have not passed readSettings, so the limit is applied here too, before
    // the rate and the reserve below depend on it.
    s.maxParticles = std::clamp(s.maxParticles, 0, kMostParticles);
    // 100 particles living 4 seconds give 25 per second, enough to keep the system full. A
    // lifespan of 0 gives rate 0 rather than a division by zero.
    if (s.emissionRate < 0) s.emissionRate = s.lifespan > 0 ? static_cast<float>(s.maxParticles) / s.lifespan : 0;
    p->rng_ = seed;
    p->setAdditive(settings.additive);
    p->useTexture(settings.texture);
    // Emission stops at maxParticles, so the list does not outgrow this capacity.
    p->particles_.reserve(static_cast<size_t>(p->settings_.maxParticles));
    return p;
}

void Particles::useTexture(const std::string& name) {
    if (!name.empty()) {
        // A frame name wins over an image file of the same name. A frame without a usable texture
        // falls through to the file, which also avoids dividing by a zero width or height.
        if (Frame* f = FrameCache::peek(name)) {
            Texture* t = f->texture();
            float tw = static_cast<float>(t ? t->width() : 0), th = static_cast<float>(t ? t->height() : 0);
            if (t && tw > 0 && th > 0) {
                texture_ = Ptr<Texture>(t);
                const Rect& r = f->rect();
                // From texture pixels to 0..1: a 64 × 64 frame at (128, 0) in a 256 × 256 texture
                // becomes origin (0.5, 0), size (0.25, 0.25).
                uv_ = Rect(r.minX() / tw, r.minY() / th, r.size.width / tw, r.size.height / th);
                shape_ = f->partIn(Size(1, 1), false, false);
                return;
            }
        }
        if (Ptr<Texture> t = TextureStore::get(name)) {
            // uv_ and shape_ keep their whole-picture defaults, which holds because create calls
            // this once on a new object.
            texture_ = t;
            return;
        }
    }
    texture_ = softDot();
}

float Particles::random11() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly. Divided by 2^23 they span 0 to just under 2, so the
    // result includes −1 but never reaches 1; a value of 2^22 gives −0.5.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

// rng_ is not rewound, so a restarted system continues its random sequence; call setSeed as well
// to get the same particles again.
void Particles::restart() {
    particles_.clear();
    pending_ = 0;
    elapsed_ = 0;
    emitting_ = true;
}

void Particles::emit() {
    const Settings& s = settings_;
    Particle p;
    // Always draw every random number, so one particle's values never shift the next one's.
    float rLife = random11(), rx = random11(), ry = random11(), rAngle = random11(), rSpeed = random11();
    // Declarators run left to right, which fixes the order of the 17 draws. Passing the calls as
    // function arguments would leave that order to the compiler.
    float rSize0 = random11(), rSize1 = random11(), rSpin0 = random11(), rSpin1 = random11();
    Color4F r0, r1;
    for (float& v : r0) v = random11();
    for (float& v : r1) v = random11();
    p.life = s.lifespan + s.lifespanVariance * rLife;
    // The rates below divide by life, so it must be positive here. Lifespan 1 with variance 2 and
    // a draw of −0.6 gives −0.2, and no particle is added.
    if (!(p.life > 0)) return;
    p.pos = {s.sourceVariance.x * rx, s.sourceVariance.y * ry};
    float a = toRadians(s.angle + s.angleVariance * rAngle);  // counter-clockwise
    float speed = s.speed + s.speedVariance * rSpeed;
    p.vel = {std::cos(a) * speed, std::sin(a) * speed};
    p.size = std::max(0.0f, s.startSize + s.startSizeVariance * rSize0);
    // With −1 the end size copies this particle's own randomised start size, so its rate is 0 and
    // endSizeVariance has no effect.
    float endSize = s.endSize == -1 ? p.size : std::max(0.0f, s.endSize + s.endSizeVariance * rSize1);
    p.sizeRate = (endSize - p.size) / p.life;
    p.spin = s.startSpin + s.startSpinVariance * rSpin0;
    p.spinRate = (s.endSpin + s.endSpinVariance * rSpin1 - p.spin) / p.life;
    for (size_t i = 0; i < 4; ++i) {
        p.color[i] = clamp01(s.startColor[i] + s.startColorVariance[i] * r0[i]);
        float end = clamp01(s.endColor[i] + s.endColorVariance[i] * r1[i]);
        // Both ends are clamped before the rate is taken, so the channel arrives at its end value
        // just as life runs out.
        p.colorRate[i] = (end - p.color[i]) / p.life;
    }
    particles_.push_back(p);
}

void Particles::advance(float dt) {
    for (Particle& p : particles_) {
        p.life -= dt;
        // Velocity changes before position: from rest, gravity −100 and dt 0.1 give velocity −10
        // and a move of −1. Gravity is read on each update, so setGravity also bends particles
        // already in flight.
        p.vel += settings_.gravity * dt;
        p.pos += p.vel * dt;
        p.size = std::max(0.0f, p.size + p.sizeRate * dt);
        p.spin += p.spinRate * dt;
        for (size_t i = 0; i < 4; ++i) p.color[i] = clamp01(p.color[i] + p.colorRate[i] * dt);
    }
    // remove_if keeps the survivors in order, which the oldest-first drawing relies on.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.life <= 0; }),
                     particles_.end());
    if (!emitting_) return;
    elapsed_ += dt;
    const size_t most = static_cast<size_t>(settings_.maxParticles);
    // Fractions carry over: 25 per second at 1/60 s adds about 0.417, so the third update reaches
    // 1.25, sends one and keeps 0.25.
    if (settings_.emissionRate > 0) pending_ += static_cast<double>(settings_.emissionRate) * dt;
    // The small tolerance keeps 1/60 s steps from losing a particle to rounding.
    while (pending_ >= 1 - 1e-6 && particles_.size() < most) {
        emit();
        // Paid even when emit added nothing, otherwise a system whose lifespans come out negative
        // could loop here forever.
        pending_ -= 1;
    }
    // At the cap at most one particle stays owed. That amount still passes the loop's test, so a
    // freed place is filled on the next update without a burst.
    if (particles_.size() >= most) pending_ = std::min(pending_, 1.0 - 1e-6);
    // Tested after emitting, so a duration of 0 still gets one emitting update.
    if (settings_.duration >= 0 && elapsed_ >= settings_.duration) emitting_ = false;
}

void Particles::onEnter() {
    Node::onEnter();
    // The callback holds a bare pointer, so it does not itself keep the node alive.
    scheduleUpdate([this](float dt) { advance(dt); });
}

void Particles::draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (particles_.empty() || opacity == 0) return;
    // Kept between calls to reuse their memory and shared by the systems drawn on this thread; the
    // pointers given to triangles hold only until the next draw.
    thread_local std::vector<Vec2> pts, uvs;
    thread_local std::vector<Color4B> cols;
    thread_local std::vector<int> idx;
    pts.clear();
    uvs.clear();
    cols.clear();
    idx.clear();
    float u0 = uv_.minX(), u1 = uv_.maxX(), v0 = uv_.minY(), v1 = uv_.maxY();
    for (const Particle& p : particles_) {
        float h = p.size / 2;
        if (h <= 0) continue;
        float r = toRadians(p.spin), cos = std::cos(r), sin = std::sin(r);
        // The picture's part of the square, from its centre.
        float x0 = -h + 2 * h * shape_.minX(), x1 = -h + 2 * h * shape_.maxX();
        // With size 10, h is 5; a picture covering 0.2..0.8 of the square's height runs from −3 to
        // 3.
        float y0 = -h + 2 * h * shape_.minY(), y1 = -h + 2 * h * shape_.maxY();
        // Clockwise with y up: at 90 degrees the offset (1, 0) becomes (0, −1).
        auto corner = [&](float x, float y) { return Vec2(p.pos.x + x * cos + y * sin, p.pos.y - x * sin + y * cos); };
        // Corners turned clockwise: lower-left, lower-right, upper-left, upper-right.
        int base = static_cast<int>(pts.size());
        pts.insert(pts.end(), {corner(x0, y0), corner(x1, y0), corner(x0, y1), corner(x1, y1)});
        // Texture rows run downwards, so the lower corners take v1 and the upper ones v0.
        uvs.insert(uvs.end(), {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}});
        // Channels are kept within 0..1, so the product plus the rounding half stays below 256 and
        // fits a byte.
        Color4B k{static_cast<uint8_t>(p.color[0] * color.r + 0.5f), static_cast<uint8_t>(p.color[1] * color.g + 0.5f),
                  static_cast<uint8_t>(p.color[2] * color.b + 0.5f), static_cast<uint8_t>(p.color[3] * opacity + 0.5f)};
        cols.insert(cols.end(), {k, k, k, k});
        // Two triangles share the diagonal; the second particle, with base 4, gives 4, 5, 6 and 6,
        // 5, 7.
        idx.insert(idx.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    if (idx.empty()) return;
    ctx.triangles(texture_.get(), blend(), world, pts.data(), uvs.data(), cols.data(), static_cast<int>(pts.size()),
                  idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
