#include "BenchWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "App.h"
#include "Audio.h"
#include "Files.h"
#include "Frame.h"
#include "Game.h"
#include "GameData.h"
#include "Log.h"
#include "Crawl.h"
#include "DefenseData.h"
#include "House.h"
#include "Monster.h"
#include "OilBarrel.h"
#include "WInsect.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Sound.h"

using namespace engine;

namespace bench {

namespace {

std::filesystem::path scratch;

void closeWorld() {
    App::get().reset();
    Renderer::close();
    Audio::shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

void openWorld() {
    static bool open = false;
    if (open) return;
    open = true;
    setLogQuiet(true);  // the game logs every touch
    scratch = std::filesystem::temp_directory_path() / ("mg-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    Files::setWritableDir(scratch.string());
    Files::setResourceDirs({MG_RESOURCES_DIR});
    Audio::init(Audio::Backend::Recording);
    // MG_BENCH_WINDOW=1 draws the frames in a real window (on a display: a virtual X server
    // with Mesa's GL will do), as the desktop program does; else on the software renderer.
    const char* window = std::getenv("MG_BENCH_WINDOW");
    if (!(window && *window == '1' && Renderer::openWindow("Marsh Guard bench", 960, 640))) Renderer::openHeadless();
    App::get().reset();
    GameData::create();
    Sound::soundInit();
    for (const char* sheet : {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"})
        FrameCache::loadSheet(sheet);
    std::atexit(closeWorld);
}

void resetScenes() { App::get().reset(); }

Game* level42LastWave(const std::function<void(Game*)>& each) {
    m_saveData.levelReached = 42;
    srand48(42);
    App::get().runScene(Game::scene(42));
    Game* g = Game::current();
    for (int i = 0; i < 130; ++i) App::get().step();  // the first wave is out
    for (const auto& m : g->monsterSnapshot()) m->attacked(1e9f, 0, 0);
    g->skipToWave(static_cast<unsigned>(g->waves().size() - 1));
    each(g);
    // The raft (1.6 s), then long enough for the last walker to be on the field.
    for (int i = 0; i < 60 * 8; ++i) {
        App::get().step();
        each(g);
    }
    return g;
}

void ownFrog() {
    m_saveData.defenseStates[frogGuard].ownMark = 1;
    m_saveData.defenseStates[frogGuard].level = 1;
}

void makeTough(Game* g) {
    for (const auto& m : g->monsterSnapshot()) {
        if (auto* c = dynamic_cast<Crawl*>(m.get())) c->maxHealth = c->health = 1e12f;
        if (auto* w = dynamic_cast<WingedInsect*>(m.get())) w->maxHealth = w->health = 1e12f;
    }
    House* house = g->mainHouse();
    house->maxHealth = house->health = 1e12f;
}

void keepBarrelsBurning(Game* g, long step) {
    static const Vec2 spots[3] = {{420, 60}, {560, 40}, {700, 80}};
    if (step % 24 != 0) return;
    g->hitBarrels(Rect(300, 0, 660, 200));  // those the guns have not set off yet
    for (const Vec2& at : spots) g->addBarrel(OilBarrel::create(1), at);
}

}  // namespace bench
