// Engine costs of a busy frame: 2,000 sprites each running Forever(Sequence(MoveBy, RotateBy,
// FadeTo)), stepped, turned into a draw list, and drawn — through the engine against the same
// quads submitted straight to the renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Actions.h"
#include "App.h"
#include "DrawList.h"
#include "Renderer.h"
#include "Scene.h"
#include "Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;

// One 32 × 32 texture shared by every sprite.
Ptr<Texture> sharedTexture() {
    static Ptr<Texture> t = [] {
        std::vector<uint32_t> px(32 * 32, 0xffd040ff);
        return Texture::fromPixels(32, 32, px);
    }();
    return t;
}

Ptr<Scene> busyScene() {
    App::get().reset();
    Ptr<Scene> scene = Scene::create();
    App::get().runScene(scene);
    Ptr<Frame> frame = make<Frame>(sharedTexture(), Rect(0, 0, 32, 32), "bench.png");
    for (int i = 0; i < kSprites; ++i) {
        Ptr<Sprite> s = Sprite::createWithFrame(frame);
        s->setPosition(static_cast<float>(i * 37 % 960), static_cast<float>(i * 53 % 640));
        s->run(Forever(Sequence({MoveBy(1.0f, {20, 10}), RotateBy(0.5f, 90), FadeTo(0.5f, 128 + i % 100)})));
        scene->addChild(s);
    }
    App::get().step();  // the actions start counting from the next frame
    return scene;
}

void BM_StepTwoThousandSprites(benchmark::State& state) {
    Ptr<Scene> scene = busyScene();
    for (auto _ : state) App::get().step();
    App::get().reset();
}
BENCHMARK(BM_StepTwoThousandSprites)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
    Ptr<Scene> scene = busyScene();
    DrawList list;
    for (auto _ : state) {
        Renderer::buildDrawList(scene.get(), list, 960, 640);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["batches"] = static_cast<double>(list.batches().size());
    App::get().reset();
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// Drawing through the engine: build the list and submit it.
void BM_DrawThroughEngine(benchmark::State& state) {
    Renderer::openHeadless();
    Ptr<Scene> scene = busyScene();
    DrawList list;
    for (auto _ : state) {
        Renderer::buildDrawList(scene.get(), list, 960, 640);
        Renderer::submit(list);
        SDL_RenderFlush(Renderer::sdl());
    }
    App::get().reset();
    Renderer::close();
}
BENCHMARK(BM_DrawThroughEngine)->Unit(benchmark::kMicrosecond);

// The same quads handed straight to the renderer: the floor the engine is measured against.
void BM_DrawStraightToRenderer(benchmark::State& state) {
    Renderer::openHeadless();
    Ptr<Scene> scene = busyScene();
    DrawList list;
    Renderer::buildDrawList(scene.get(), list, 960, 640);
    std::vector<SDL_Vertex> verts(list.vertices().size());
    std::memcpy(verts.data(), list.vertices().data(), verts.size() * sizeof(SDL_Vertex));
    std::vector<int> indices = list.indices();
    SDL_Texture* tex = sharedTexture()->textureFor(Renderer::sdl());
    for (auto _ : state) {
        SDL_RenderGeometry(Renderer::sdl(), tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(Renderer::sdl());
    }
    App::get().reset();
    Renderer::close();
}
BENCHMARK(BM_DrawStraightToRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
