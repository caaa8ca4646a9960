// One frame of the shop while the guns list scrolls: the list moves a few pixels, rows come
// into view and leave it (reusing the cells built before), the scene is stepped once and
// turned into a draw list. Every gun is owned, so every row carries its full set of buttons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "App.h"
#include "BenchWorld.h"
#include "DrawList.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Shop.h"
#include "ShopTableView.h"

using namespace engine;

namespace {

void BM_ShopFrameScrollingGuns(benchmark::State& state) {
    bench::openWorld();
    bench::resetScenes();
    for (auto& w : m_saveData.weaponStates) w = {150, 5, 40};
    App::get().runScene(Shop::scene());
    App::get().step();
    auto* shop = static_cast<Shop*>(App::get().runningScene()->children().front().get());
    ListView* table = shop->list(0)->table();
    // One sweep down and back builds every row once; later sweeps only reuse.
    float offset = table->minOffset(), step = 7;
    DrawList list;
    for (auto _ : state) {
        offset += step;
        if (offset >= table->maxOffset() || offset <= table->minOffset()) step = -step;
        table->setContentOffset(std::clamp(offset, table->minOffset(), table->maxOffset()));
        App::get().step();
        Renderer::buildDrawList(App::get().runningScene(), list, 960, 640);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4;
    bench::resetScenes();
}

}  // namespace

BENCHMARK(BM_ShopFrameScrollingGuns)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

BENCHMARK_MAIN();
