// The battle's heaviest frame as it is played: level 42's waves 12 and 13 together (every
// walker, the flyers, the piranha and the boss), a held flamethrower keeping about 40 shots
// in flight, three oil barrels burning among the creatures, and a gas cloud acting on them.
// Unlike the hot-loop benchmarks beside it, each timed step follows a drawn frame (the whole
// draw list built and submitted to the software renderer, off the clock), so the step meets
// the caches as a real frame leaves them. Figures: the whole App::step per frame (median and
// 99th percentile as counters), the drawn frame, the draw list's batch count (of the last
// frame, and the most of any frame: batchesMost) and the number of busy nodes (those with
// actions or timers) the step walks. An ordinary last-wave frame's drawing and batches are
// measured beside it. With MG_BENCH_WINDOW=1 (and a display) the frames are drawn in a real
// window, as the desktop program draws them. With MG_BENCH_SWEEP_MB=N the step's frame builds
// its draw list (what every renderer's frame does on the processor) and then, instead of
// rasterizing, writes to N MiB of other memory: how cold the caches are left is then set
// by N, to see how much of the step is waiting for memory. MG_BENCH_FRAMES=N times N frames a
// repetition instead of 300 (a cache simulator needs only a few).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "App.h"
#include "BenchWorld.h"
#include "DrawList.h"
#include "Game.h"
#include "Input.h"
#include "ItemKinds.h"
#include "Monster.h"
#include "Prop.h"
#include "Renderer.h"
#include "Scene.h"
#include "SaveRecord.h"

using namespace engine;

namespace {

constexpr int kFiregunCode = 4;
int timedFrames() {
    const char* n = std::getenv("MG_BENCH_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 300;
}

// The state described above, with the finger held down on the crowd for a second.
Game* heaviestBattle() {
    bench::openWorld();
    bench::resetScenes();
    m_saveData.weaponStates[kFiregunCode - 1].ownMark = 150;
    m_saveData.weaponStates[kFiregunCode - 1].ammo = 100000000;
    m_saveData.weaponEquip = 100 + kFiregunCode;
    bench::ownFrog();
    Game* g = bench::level42LastWave(bench::makeTough);
    g->createMonster(g->waves()[g->waves().size() - 2]);  // wave 12 joins wave 13
    bench::makeTough(g);
    Ptr<Prop> gas = Prop::create(kGasCloudKind);
    gas->propInit(kGasCloudKind, {0, 0}, {0, 0});
    g->addItem(gas, 80);
    App::get().queueTouch({TouchEvent::Began, 1, {620, 120}});
    for (int i = 0; i < 60; ++i) App::get().step();
    return g;
}

void report(benchmark::State& state, Game* g, std::vector<double>& stepsUs) {
    state.SetLabel(Renderer::name());  // what drew the frames: "software", or a window's GL
    int alive = 0;
    for (const auto& m : g->creatures()) alive += m->alive() ? 1 : 0;
    state.counters["creatures"] = alive;
    state.counters["shots"] = static_cast<double>(g->bullets().size());
    state.counters["batches"] = static_cast<double>(Renderer::frameList().batches().size());
    // Nodes with actions or timers: what the step's actions and timers pass walks.
    state.counters["busyNodes"] = static_cast<double>(App::get().busyNodes());
    if (stepsUs.empty()) return;
    std::sort(stepsUs.begin(), stepsUs.end());
    state.counters["stepMedianUs"] = stepsUs[stepsUs.size() / 2];
    state.counters["stepP99Us"] = stepsUs[stepsUs.size() * 99 / 100];
}

// Between two timed steps: the frame drawn, or its draw list built and N MiB swept.
class BetweenSteps {
public:
    BetweenSteps() {
        const char* mb = std::getenv("MG_BENCH_SWEEP_MB");
        if (!mb || !*mb) return;
        sweeping_ = true;
        junk_.assign(static_cast<size_t>(std::max(0L, std::atol(mb))) << 20, 0);
    }
    void frame() {
        if (!sweeping_) {
            Renderer::drawFrame();
            return;
        }
        Renderer::buildDrawList(App::get().runningScene(), Renderer::frameList(), 960, 640);
        for (size_t i = 0; i < junk_.size(); i += 64) ++junk_[i];
    }
    std::string label() const { return sweeping_ ? "sweep " + std::to_string(junk_.size() >> 20) + " MiB" : Renderer::name(); }

private:
    bool sweeping_ = false;
    std::vector<char> junk_;
};

// The timed step, in a function of its own so that a cache simulator can count just these
// steps (valgrind --toggle-collect='*timedStep*'), not the set-up's.
[[gnu::noinline]] void timedStep() { App::get().step(); }

// One played frame: step, then draw; the step alone is timed.
void BM_RealFrameStepLevel42Waves12To13(benchmark::State& state) {
    Game* g = heaviestBattle();
    BetweenSteps between;
    std::vector<double> steps;
    long step = 0;
    int most = 0;
    for (auto _ : state) {
        bench::keepBarrelsBurning(g, step++);
        if (step % 30 == 0) bench::makeTough(g);
        const auto t0 = std::chrono::steady_clock::now();
        timedStep();
        const auto t1 = std::chrono::steady_clock::now();
        between.frame();
        most = std::max(most, static_cast<int>(Renderer::frameList().batches().size()));
        const double s = std::chrono::duration<double>(t1 - t0).count();
        steps.push_back(s * 1e6);
        state.SetIterationTime(s);
    }
    report(state, g, steps);
    state.SetLabel(between.label());
    state.counters["batchesMost"] = most;
    bench::resetScenes();
}

// The same frames; the drawing (draw list and submit to the software renderer) is timed.
void BM_RealFrameDrawLevel42Waves12To13(benchmark::State& state) {
    Game* g = heaviestBattle();
    std::vector<double> none;
    long step = 0;
    for (auto _ : state) {
        bench::keepBarrelsBurning(g, step++);
        if (step % 30 == 0) bench::makeTough(g);
        App::get().step();
        const auto t0 = std::chrono::steady_clock::now();
        Renderer::drawFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    report(state, g, none);
    bench::resetScenes();
}

// An ordinary battle frame beside the heaviest: level 12's last wave wading in (its walkers
// the most of any level's last wave), the creatures left alone, nothing held. The drawing is
// timed; the counters give the batches of the last frame and the most of any frame.
void BM_OrdinaryFrameDrawLevel12LastWave(benchmark::State& state) {
    bench::openWorld();
    bench::resetScenes();
    m_saveData.levelReached = 12;
    srand48(12);
    App::get().runScene(Game::scene(12));
    Game* g = Game::current();
    for (int i = 0; i < 130; ++i) App::get().step();
    for (const auto& m : g->monsterSnapshot()) m->attacked(1e9f, 0, 0);
    g->skipToWave(static_cast<unsigned>(g->waves().size() - 1));
    for (int i = 0; i < 60 * 8; ++i) {
        App::get().step();
        bench::makeTough(g);
    }
    int most = 0;
    for (auto _ : state) {
        App::get().step();
        const auto t0 = std::chrono::steady_clock::now();
        Renderer::drawFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        most = std::max(most, Renderer::lastFrameTimes().batches);
    }
    std::vector<double> none;
    report(state, g, none);
    state.counters["batchesMost"] = most;
    bench::resetScenes();
}

double lowest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(BM_RealFrameStepLevel42Waves12To13)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(timedFrames())
    ->Repetitions(3)
    ->ComputeStatistics("min", lowest);
BENCHMARK(BM_RealFrameDrawLevel42Waves12To13)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(timedFrames())
    ->Repetitions(3)
    ->ComputeStatistics("min", lowest);

BENCHMARK(BM_OrdinaryFrameDrawLevel12LastWave)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(timedFrames())
    ->Repetitions(3)
    ->ComputeStatistics("min", lowest);

BENCHMARK_MAIN();
