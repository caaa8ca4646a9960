// Hot loops, cache-warm and without drawing (frame_bench times a real frame).
// The battle's tick at its busiest: the last wave of level 42 with every walker and flyer of
// the wave and the boss on the field, a shield of health on the house so nothing ends the
// level. The update alone times Game::update (its sorts, the bullets, the creatures and the
// items); the whole step adds the engine's actions and timers, with the frog guard watching
// and three oil barrels burning among the creatures. Drawing is left out.
#include <benchmark/benchmark.h>

#include "App.h"
#include "BattleTags.h"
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
    int flyers = 0;
    for (const auto& m : g->creatures()) flyers += m->alive() && m->species >= 10 && m->species <= 13 ? 1 : 0;
    state.counters["flyers"] = flyers;
    state.counters["frog"] = g->child(kFrogTag) ? 1 : 0;
}

void BM_BattleUpdateLevel42LastWave(benchmark::State& state) {
    Game* g = fullestLastWave();
    report(state, g);
    for (auto _ : state) g->update(App::kStep);
    bench::resetScenes();
}

// The whole step of the same battle (input, every action and timer, the update), without
// drawing. Game time runs on: the creatures strike, the flyers make their passes, the frog
// bites, the boss throws barrels and the oil barrels burst and are put back.
void BM_BattleFrameLevel42LastWave(benchmark::State& state) {
    bench::openWorld();
    bench::ownFrog();
    Game* g = bench::level42LastWave(bench::makeTough);
    long step = 0;
    for (auto _ : state) {
        bench::keepBarrelsBurning(g, step++);
        App::get().step();
        if (step % 30 == 0) bench::makeTough(g);  // the barrels' fire must not thin the crowd
    }
    report(state, g);
    bench::resetScenes();
}

}  // namespace

BENCHMARK(BM_BattleUpdateLevel42LastWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameLevel42LastWave)->Unit(benchmark::kMicrosecond)->Iterations(20000);

BENCHMARK_MAIN();
