// The battle's busiest frame with every item effect at once: level 42's last wave with the
// boss, a UFO strike dropping its bombs, acid rain, a gas cloud and two oil barrels on the
// field, kept full. Two measures of one frame: the whole step (input, actions, timers, the update) and
// the draw list built from the scene afterwards. Each repetition starts the scene afresh and
// times 240 frames from 1.5 s into the strike, while the saucer bombs and the rain falls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "App.h"
#include "BenchWorld.h"
#include "DrawList.h"
#include "Game.h"
#include "House.h"
#include "ItemKinds.h"
#include "Monster.h"
#include "Prop.h"
#include "Renderer.h"

using namespace engine;

namespace {

constexpr int kTimedFrames = 240;

Game* strikeUnderWay() {
    bench::openWorld();
    bench::resetScenes();
    Game* g = bench::level42LastWave([](Game* game) {
        House* house = game->mainHouse();
        house->maxHealth = house->health = 1e9f;
    });
    g->UFOCome();
    for (int kind : {kAcidRainKind, kGasCloudKind}) {
        Ptr<Prop> p = kind == kAcidRainKind ? Prop::createWithSpriteFrameName("Props5.png", kind, {0, 0}, {0, 0})
                                            : Prop::create(kind);
        if (kind == kGasCloudKind) p->propInit(kind, {0, 0}, {0, 0});
        g->addItem(p, kind == kAcidRainKind ? 50 : 80);
    }
    for (float x : {520.0f, 640.0f}) {
        Ptr<Prop> barrel = Prop::createWithSpriteFrameName("Props3.png", kOilBarrelKind, {x, 100}, {x, 100});
        g->addItem(barrel, 40);
    }
    for (int i = 0; i < 90; ++i) App::get().step();
    return g;
}

// What is on the field at the end of the timed frames.
void report(benchmark::State& state, Game* g) {
    int alive = 0;
    for (const auto& m : g->creatures()) alive += m->alive() ? 1 : 0;
    state.counters["creatures"] = alive;
    state.counters["items"] = static_cast<double>(g->itemSnapshot().size());
    state.counters["saucers"] = static_cast<double>(g->saucers().size());
    state.counters["nodes"] = static_cast<double>(g->children().size());
}

// Keeps the field full: the bombs kill whatever they land on, so the last wave comes again
// (off the clock) whenever fewer than kFull creatures are left.
constexpr int kFull = 24;
void topUp(benchmark::State& state, Game* g) {
    int alive = 0;
    for (const auto& m : g->creatures()) alive += m->alive() ? 1 : 0;
    if (alive >= kFull) return;
    state.PauseTiming();
    while (alive < kFull) {
        const size_t before = g->creatures().size();
        g->createMonster(g->waves().back());
        alive += static_cast<int>(g->creatures().size() - before);
    }
    state.ResumeTiming();
}

double lowest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_StrikeStepLevel42LastWave(benchmark::State& state) {
    Game* g = strikeUnderWay();
    for (auto _ : state) {
        topUp(state, g);
        App::get().step();
    }
    report(state, g);
    bench::resetScenes();
}

void BM_StrikeDrawListLevel42LastWave(benchmark::State& state) {
    Game* g = strikeUnderWay();
    DrawList list;
    for (auto _ : state) {
        topUp(state, g);
        state.PauseTiming();
        App::get().step();
        state.ResumeTiming();
        Renderer::buildDrawList(App::get().runningScene(), list, 960, 640);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4;
    report(state, g);
    bench::resetScenes();
}

}  // namespace

BENCHMARK(BM_StrikeStepLevel42LastWave)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames)
    ->Repetitions(9)
    ->ComputeStatistics("min", lowest);
BENCHMARK(BM_StrikeDrawListLevel42LastWave)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTimedFrames)
    ->Repetitions(9)
    ->ComputeStatistics("min", lowest);

BENCHMARK_MAIN();
