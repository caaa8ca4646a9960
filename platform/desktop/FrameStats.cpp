#include "FrameStats.h"

#include <SDL.h>

#include <cinttypes>
#include <fstream>
#include <string>

#include "App.h"
#include "Milestone.h"
#include "Renderer.h"

namespace desktop {

namespace {
double microseconds(Uint64 ticks) { return ticks * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency()); }

// The process's resident high-water mark in kB ("VmHWM"), or 0 when the system has no such line.
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> kb) return kb;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

constexpr const char* kShownSuffix = " shown";
}  // namespace

bool FrameStats::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    started_ = SDL_GetPerformanceCounter();
    engine::Milestone::setListener([this](const std::string& name) {
        milestone(name);
        const std::string suffix = kShownSuffix;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            shown_ = name.substr(0, name.size() - suffix.size());
    });
    return true;
}

void FrameStats::milestone(const std::string& name) {
    std::fprintf(file_, "milestone\t%.1f\t%" PRIu64 "\t%s\n", microseconds(SDL_GetPerformanceCounter() - started_) / 1000,
                 engine::App::get().frame(), name.c_str());
}

FrameStats::~FrameStats() {
    if (!file_) return;
    engine::Milestone::setListener(nullptr);
    if (long kb = peakResidentKb(); kb > 0) std::fprintf(file_, "peak\t%ld\n", kb);
    std::fclose(file_);
}

void FrameStats::step() {
    if (!file_) {
        engine::App::get().step();
        return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    engine::App::get().step();
    stepUs_ += microseconds(SDL_GetPerformanceCounter() - start);
}

void FrameStats::draw() {
    engine::Renderer::drawFrame();
    if (!file_) return;
    const engine::Renderer::FrameTimes& t = engine::Renderer::lastFrameTimes();
    std::fprintf(file_, "frame\t%" PRIu64 "\t%.0f\t%.0f\t%.0f\t%.0f\t%d\n", engine::App::get().frame(), stepUs_, t.buildUs,
                 t.submitUs, t.presentUs, t.batches);
    stepUs_ = 0;
    // The frame that first shows a scene ends the wait for it: the launch is over when the
    // title page is on screen, not when it is built.
    if (!drawn_) milestone("first frame on screen");
    drawn_ = true;
    if (!shown_.empty()) milestone(shown_ + " on screen");
    shown_.clear();
}

}  // namespace desktop
