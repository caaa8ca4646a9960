// Whole battles played by the --autoplay bot, headless, on the fixed step: every frame of the
// engine (input, actions, timers, the battle's update) and the bot's look at the screen, the
// result board's snapshot included. The counter game_seconds is game time per wall second.
// The pictures are decoded once before timing starts, as a running program does at its first
// drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "App.h"
#include "AutoPlayer.h"
#include "BenchWorld.h"
#include "Clock.h"
#include "Game.h"
#include "GameData.h"
#include "SaveRecord.h"

using namespace engine;

namespace {

// One battle of `level` on a save where it is the newest level; returns its game seconds.
double playOnce(int level, bool& won) {
    GameData::read();
    m_saveData.levelReached = level;
    srand48(5);
    App::get().reset();
    App::get().runScene(Game::scene(level));
    desktop::AutoPlayer bot;
    const double start = App::get().gameTime();
    while (!bot.finished()) {
        bot.beforeFrame();
        App::get().step();
        bot.afterFrame();
    }
    won = bot.won();
    return App::get().gameTime() - start;
}

void BM_AutoplayBattle(benchmark::State& state) {
    bench::openWorld();
    const int level = static_cast<int>(state.range(0));
    bool won = false;
    playOnce(level, won);  // decodes every picture the battle shows
    double gameSeconds = 0;
    for (auto _ : state) gameSeconds += playOnce(level, won);
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["won"] = won ? 1 : 0;
}

BENCHMARK(BM_AutoplayBattle)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
