// Whole battles played by the --autoplay bot, headless, on the fixed step: every frame of the
// engine (input, actions, timers, the battle's update) and the bot's look at the screen, the
// result board's snapshot included. The counter game_seconds is game time per wall second.
// The pictures are decoded once before timing starts, as a running program does at its first
// drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "App.h"
#include "Audio.h"
#include "AutoPlayer.h"
#include "Clock.h"
#include "Files.h"
#include "Frame.h"
#include "Game.h"
#include "GameData.h"
#include "Log.h"
#include "Renderer.h"
#include "SaveRecord.h"

using namespace engine;

namespace {

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    setLogQuiet(true);  // the game logs every touch
    const auto dir = std::filesystem::temp_directory_path() / ("mg-autoplay-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Files::setWritableDir(dir.string());
    Files::setResourceDirs({MG_RESOURCES_DIR});
    Audio::init(Audio::Backend::Recording);
    Renderer::openHeadless();
    App::get().reset();
    GameData::create();
    for (const char* sheet : {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"})
        FrameCache::loadSheet(sheet);
}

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
    prepare();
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
