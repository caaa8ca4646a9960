// One frame of the stage map at levelReached 42, the fullest map: about a thousand nodes over
// 11,080 px (stones, buttons, markers with their ripples, background and foreground tiles,
// the snow) stepped once and turned into a draw list, at both ends of the scroll.
#include <benchmark/benchmark.h>

#include "App.h"
#include "BenchWorld.h"
#include "DrawList.h"
#include "Node.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Stage.h"

using namespace engine;

namespace {

int countNodes(Node* n) {
    int c = 1;
    for (const auto& ch : n->children()) c += countNodes(ch.get());
    return c;
}

void mapFrame(benchmark::State& state, float offset) {
    bench::openWorld();
    bench::resetScenes();
    m_saveData.levelReached = 42;
    App::get().runScene(Stage::scene());
    for (int i = 0; i < 300; ++i) App::get().step();  // ripples and snow under way
    auto* stage = static_cast<Stage*>(App::get().runningScene()->children().front().get());
    stage->mapLayer()->setX(offset);
    state.counters["nodes"] = countNodes(App::get().runningScene());
    DrawList list;
    for (auto _ : state) {
        App::get().step();
        Renderer::buildDrawList(App::get().runningScene(), list, 960, 640);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4;
    bench::resetScenes();
}

void BM_StageFrameLevel42NewestButton(benchmark::State& state) { mapFrame(state, -10950); }
void BM_StageFrameLevel42Start(benchmark::State& state) { mapFrame(state, 0); }

}  // namespace

BENCHMARK(BM_StageFrameLevel42NewestButton)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_StageFrameLevel42Start)->Unit(benchmark::kMicrosecond)->Repetitions(5);

BENCHMARK_MAIN();
