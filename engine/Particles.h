// Particles is a particle system: an emitter that sends out small pictures which move under
// gravity, grow or shrink, spin and change colour over their life, such as the snow over the
// title page, the battle and the map, and the acid rain of the battle item.
//
// Particle file: an XML property list holding one flat dictionary. Keys (unknown ones are
// ignored; "±" keys are variances, applied as value + variance × a random number in −1..1):
//   texture            string  a frame name, else an image file; missing or unfound: a small
//                              soft white dot made in code
//   maxParticles       number  required, 1..10000: live particles at most
//   duration           number  seconds of emission, −1 (default) forever
//   emissionRate       number  particles per second (default maxParticles / lifespan)
//   lifespan           number  required, ≥ 0: seconds a particle lives; ± lifespanVariance
//   sourceVarianceX/Y  number  particles start at the emitter's origin ± these, in points
//   angle              number  direction of motion in degrees, counter-clockwise from +x
//                              (90 = up, 270 = down); ± angleVariance
//   speed              number  points per second along the angle; ± speedVariance
//   gravityX/Y         number  acceleration in points per second²
//   startSize, endSize number  side of the particle's square in points; ± start/endSizeVariance;
//                              endSize −1 (default) keeps the start size
//   startSpin, endSpin number  turn of the picture in degrees, clockwise like node rotation;
//                              ± start/endSpinVariance
//   startColor, endColor       arrays of 4 reals 0..1 (r, g, b, a; default opaque white);
//                              ± start/endColorVariance, each channel on its own, clamped
//   additive           bool    additive blending (default off)
// A number key holding something else, a colour that is not 4 numbers, or a missing required
// key makes the file malformed: create() then logs why and returns null.
//
// Decisions:
// - Particles live in the emitter's own space: moving, scaling or turning the emitter carries
//   the live particles with it (the rain falls from the item it belongs to; a scaled snow
//   emitter spreads and enlarges its flakes). The emitter sits at its node's origin.
// - The system runs from a per-frame update while it is in a running scene. Each update first
//   ages, moves and removes the live particles, then emits: emission accumulates rate × dt and
//   sends out one particle per whole unit, while fewer than maxParticles live; time spent at
//   the cap does not pile up. After `duration` seconds emission stops; live particles end
//   their lives. A particle whose drawn lifespan is not positive is never sent out.
// - Random draws come from the system's own generator (not the game's lrand48 sequence, which
//   effects must not disturb), seeded from the file name, so a system always plays the same.
// - All particles are drawn as one batch of quads with the system's texture and blend mode,
//   oldest first, tinted by the node's colour and faded by its opacity.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Node.h"

namespace engine {

class Texture;
class Value;

class Particles : public Node {
public:
    using Color4F = std::array<float, 4>;
    struct Settings {
        std::string texture;
        int maxParticles = 0;
        float duration = -1;
        float emissionRate = -1;  // below 0: maxParticles / lifespan
        float lifespan = 0, lifespanVariance = 0;
        Vec2 sourceVariance;
        float angle = 0, angleVariance = 0;
        float speed = 0, speedVariance = 0;
        Vec2 gravity;
        float startSize = 0, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
        float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
        Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
        Color4F endColor{1, 1, 1, 1}, endColorVariance{0, 0, 0, 0};
        bool additive = false;
    };
    struct Particle {
        Vec2 pos, vel;
        float life;  // seconds left
        float size, sizeRate;
        float spin, spinRate;
        Color4F color, colorRate;
    };

    // From a particle file among the resources; null (with a log line) when it is missing or
    // malformed.
    static Ptr<Particles> create(const std::string& file);
    static Ptr<Particles> create(const Settings& settings, uint64_t seed = 1);
    // Reads a particle dictionary; false with the reason in `error` when it is malformed.
    static bool readSettings(const Value& dict, Settings& out, std::string& error);

    const char* className() const override { return "Particles"; }
    const Settings& settings() const { return settings_; }

    Vec2 gravity() const { return settings_.gravity; }
    void setGravity(Vec2 g) { settings_.gravity = g; }
    bool additive() const { return blend() == Blend::Additive; }
    void setAdditive(bool on) { setBlend(on ? Blend::Additive : Blend::Normal); }
    void setSeed(uint64_t seed) { rng_ = seed; }

    bool emitting() const { return emitting_; }
    void stopEmitting() { emitting_ = false; }
    // Drops every particle and starts emitting again from time 0.
    void restart();
    const std::vector<Particle>& particles() const { return particles_; }
    size_t count() const { return particles_.size(); }
    Texture* texture() const { return texture_.get(); }

    // One update of dt seconds (the per-frame update calls this).
    void advance(float dt);

    void onEnter() override;
    void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    void emit();
    float random11();  // uniform in −1..1
    void useTexture(const std::string& name);

    Settings settings_;
    Ptr<Texture> texture_;
    Rect uv_{0, 0, 1, 1};  // the part of the texture a particle shows, in 0..1
    // The part of a particle's square that part covers, in 0..1 from the lower left: all of
    // it, unless the picture is a trimmed frame.
    Rect shape_{0, 0, 1, 1};
    std::vector<Particle> particles_;
    double pending_ = 0;   // particles owed by the emission rate
    float elapsed_ = 0;
    bool emitting_ = true;
    uint64_t rng_ = 1;
};

}  // namespace engine
