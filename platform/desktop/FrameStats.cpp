#include "FrameStats.h"

#include <SDL.h>

#include <cinttypes>

#include "App.h"
#include "Milestone.h"
#include "Renderer.h"

namespace desktop {

namespace {
double microseconds(Uint64 ticks) { return ticks * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency()); }
}  // namespace

bool FrameStats::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    started_ = SDL_GetPerformanceCounter();
    engine::Milestone::setListener([this](const std::string& name) {
        std::fprintf(file_, "milestone\t%.1f\t%" PRIu64 "\t%s\n", microseconds(SDL_GetPerformanceCounter() - started_) / 1000,
                     engine::App::get().frame(), name.c_str());
    });
    return true;
}

FrameStats::~FrameStats() {
    if (!file_) return;
    engine::Milestone::setListener(nullptr);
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
}

}  // namespace desktop
