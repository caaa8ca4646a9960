// Hot loops, cache-warm and without drawing (frame_bench times a real frame).
// The battle's tick with a held flamethrower in the last wave of level 42: five fireballs a
// shot, about 33 shots a second, each bullet testing every creature on the field each frame.
// The creatures are given health enough to outlast the run, and the house a shield, so the
// level never ends. Two figures: Game::update alone (the sorts, the bullets' flight hits, the
// creatures, the items), and the whole frame (input, the gun's cycle, every flight, the
// flyers' passes, the frog guard, three oil barrels burning and the update), without drawing.
#include <benchmark/benchmark.h>

#include "App.h"
#include "BenchWorld.h"
#include "Game.h"
#include "Input.h"
#include "Monster.h"
#include "SaveRecord.h"

using namespace engine;

namespace {

constexpr int kFiregunCode = 4;

// Level 42 with the flamethrower carried, stepped into its last wave, the finger held down
// on the crowd.
Game* flamingLastWave() {
    bench::openWorld();
    m_saveData.weaponStates[kFiregunCode - 1].ownMark = 150;
    m_saveData.weaponStates[kFiregunCode - 1].ammo = 100000000;
    m_saveData.weaponEquip = 100 + kFiregunCode;
    bench::ownFrog();
    Game* g = bench::level42LastWave(bench::makeTough);  // the walkers of the last wave as they arrive
    App::get().queueTouch({TouchEvent::Began, 1, {620, 120}});
    for (int i = 0; i < 60; ++i) App::get().step();
    return g;
}

void report(benchmark::State& state, Game* g) {
    int alive = 0;
    for (const auto& m : g->creatures()) alive += m->alive() ? 1 : 0;
    state.counters["creatures"] = alive;
    state.counters["bullets"] = static_cast<double>(g->bullets().size());
}

void BM_ArmsUpdateFlamethrowerLastWave(benchmark::State& state) {
    Game* g = flamingLastWave();
    report(state, g);
    // The update alone does not move the fireballs; keep the bullets of one moment in flight.
    for (auto _ : state) g->update(App::kStep);
    bench::resetScenes();
}

void BM_ArmsFrameFlamethrowerLastWave(benchmark::State& state) {
    Game* g = flamingLastWave();
    const unsigned long before = static_cast<unsigned long>(m_saveData.weaponStates[kFiregunCode - 1].ammo);
    long step = 0;
    for (auto _ : state) {
        bench::keepBarrelsBurning(g, step++);
        App::get().step();
        if (step % 30 == 0) bench::makeTough(g);  // the barrels' fire must not thin the crowd
    }
    const double seconds = static_cast<double>(state.iterations()) * App::kStep;
    const unsigned long shots = before - static_cast<unsigned long>(m_saveData.weaponStates[kFiregunCode - 1].ammo);
    state.counters["shotsPerGameSecond"] = static_cast<double>(shots) / seconds;
    report(state, g);
    bench::resetScenes();
}

}  // namespace

BENCHMARK(BM_ArmsUpdateFlamethrowerLastWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArmsFrameFlamethrowerLastWave)->Unit(benchmark::kMicrosecond)->Iterations(6000);

BENCHMARK_MAIN();
