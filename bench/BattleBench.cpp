// The battle's tick at its busiest: the last wave of level 42 with every walker of the wave
// and the boss on the field, a shield of health on the house so nothing ends the level.
// Only Game::update is timed (its sorts, the bullets, the creatures and the items); the
// engine's actions and drawing are left out.
#include <benchmark/benchmark.h>

#include "App.h"
#include "BenchWorld.h"
#include "Game.h"
#include "House.h"
#include "Monster.h"

using namespace engine;

namespace {

// Level 42's last wave on the field, with a shield of health on the house.
Game* fullestLastWave() {
    bench::openWorld();
    return bench::level42LastWave([](Game* g) {
        House* house = g->mainHouse();
        house->maxHealth = house->health = 1e9f;
    });
}

void report(benchmark::State& state, Game* g) {
    int alive = 0, onScreen = 0;
    for (const auto& m : g->creatures()) {
        alive += m->alive() ? 1 : 0;
        onScreen += m->alive() && m->x() < 960 ? 1 : 0;
    }
    state.counters["creatures"] = alive;
    state.counters["onScreen"] = onScreen;
    state.counters["boss"] = g->levelBoss() ? 1 : 0;
}

void BM_BattleUpdateLevel42LastWave(benchmark::State& state) {
    Game* g = fullestLastWave();
    report(state, g);
    for (auto _ : state) g->update(App::kStep);
    bench::resetScenes();
}

// For scale: the whole frame of the same battle (input, every action and timer, the update),
// without drawing. Game time runs on, so the creatures strike and the boss throws barrels.
void BM_BattleFrameLevel42LastWave(benchmark::State& state) {
    Game* g = fullestLastWave();
    for (auto _ : state) App::get().step();
    report(state, g);
    bench::resetScenes();
}

}  // namespace

BENCHMARK(BM_BattleUpdateLevel42LastWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameLevel42LastWave)->Unit(benchmark::kMicrosecond)->Iterations(20000);

BENCHMARK_MAIN();
