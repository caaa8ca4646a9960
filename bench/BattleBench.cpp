// The battle's tick at its busiest: the last wave of level 42 with every walker of the wave
// and the boss on the field, a shield of health on the house so nothing ends the level.
// Only Game::update is timed (its sorts, the bullets, the creatures and the items); the
// engine's actions and drawing are left out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "App.h"
#include "Audio.h"
#include "Clock.h"
#include "Files.h"
#include "Frame.h"
#include "Game.h"
#include "GameData.h"
#include "House.h"
#include "Monster.h"
#include "Renderer.h"
#include "SaveRecord.h"

using namespace engine;

namespace {

// Steps the battle of level 42 until its last wave has fully walked onto the field.
Game* fullestLastWave() {
    const auto dir = std::filesystem::temp_directory_path() / ("mg-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Files::setWritableDir(dir.string());
    Files::setResourceDirs({MG_RESOURCES_DIR});
    Audio::init(Audio::Backend::Recording);
    Renderer::openHeadless();
    App::get().reset();
    GameData::create();
    for (const char* sheet : {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"})
        FrameCache::loadSheet(sheet);
    m_saveData.levelReached = 42;
    srand48(42);

    App::get().runScene(Game::scene(42));
    Game* g = Game::current();
    for (int i = 0; i < 130; ++i) App::get().step();  // the first wave is out
    for (const auto& m : g->monsterSnapshot()) m->attacked(1e9f, 0, 0);
    g->waveIndex = static_cast<unsigned>(g->waves.size() - 1);
    House* house = g->mainHouse();
    house->maxHealth = house->health = 1e9f;
    // The raft (1.6 s), then long enough for the last walker to be on the field.
    for (int i = 0; i < 60 * 8; ++i) App::get().step();
    return g;
}

void report(benchmark::State& state, Game* g) {
    int alive = 0, onScreen = 0;
    for (const auto& m : g->monsters) {
        alive += m->alive() ? 1 : 0;
        onScreen += m->alive() && m->x() < 960 ? 1 : 0;
    }
    state.counters["creatures"] = alive;
    state.counters["onScreen"] = onScreen;
    state.counters["boss"] = g->levelBoss ? 1 : 0;
}

void tearDown() {
    App::get().reset();
    Renderer::close();
    Audio::shutdown();
}

void BM_BattleUpdateLevel42LastWave(benchmark::State& state) {
    Game* g = fullestLastWave();
    report(state, g);
    for (auto _ : state) g->update(App::kStep);
    tearDown();
}

// For scale: the whole frame of the same battle (input, every action and timer, the update),
// without drawing. Game time runs on, so the creatures strike and the boss throws barrels.
void BM_BattleFrameLevel42LastWave(benchmark::State& state) {
    Game* g = fullestLastWave();
    for (auto _ : state) App::get().step();
    report(state, g);
    tearDown();
}

}  // namespace

BENCHMARK(BM_BattleUpdateLevel42LastWave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameLevel42LastWave)->Unit(benchmark::kMicrosecond)->Iterations(20000);

BENCHMARK_MAIN();
