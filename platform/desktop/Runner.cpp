#include "Runner.h"

#include <SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "App.h"
#include "AppDelegate.h"
#include "AudioLog.h"
#include "AutoPlayer.h"
#include "Audio.h"
#include "Clock.h"
#include "DesktopHost.h"
#include "DesktopSettings.h"
#include "Display.h"
#include "Files.h"
#include "FrameStats.h"
#include "GameData.h"
#include "Input.h"
#include "Launch.h"
#include "Log.h"
#include "Milestone.h"
#include "Renderer.h"
#include "Saturating.h"
#include "SaveRecord.h"
#include "SceneDump.h"
#include "Script.h"
#include "Sound.h"
#include "StopSignal.h"

namespace desktop {

namespace fs = std::filesystem;
using engine::App;

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "marshguard: %s\n", message.c_str());
    return 2;
}

// The build tree keeps the resources in Resources beside the program; an installed copy in
// ../share/marshguard (bin/marshguard → share/marshguard), so it runs from anywhere.
std::string besideBinary(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    fs::path beside = self.parent_path() / "Resources";
    fs::path installed = self.parent_path().parent_path() / "share" / "marshguard";
    if (!fs::is_directory(beside, ec) && fs::is_directory(installed, ec)) return installed.string();
    return beside.string();
}

// What a run keeps beside the game: the host bridge, the frame figures, the settings as last
// stored, and whether the window was closed.
struct Session {
    DesktopHost& host;
    FrameStats& stats;
    std::string settingsPath;
    DesktopSettings stored;
    bool closed = false;
    bool stopping() const { return closed || host.quitRequested() || StopSignal::requested(); }
};

// The game starts the steps at 1; the desktop program puts back the ones of the last run.
void restoreSoundSteps(const DesktopSettings& s) {
    SYSTEMBGM = s.music;
    SYSTEMVOICE = s.effects;
    Sound::setMusicVolume(Sound::stepVolume(SYSTEMBGM));
    Sound::setEffectVolume(Sound::stepVolume(SYSTEMVOICE));
}

// The settings as they are now; `withWindow` also reads full screen and the window size.
DesktopSettings currentSettings(const DesktopSettings& stored, bool withWindow) {
    DesktopSettings now = stored;
    now.music = SYSTEMBGM;
    now.effects = SYSTEMVOICE;
    SDL_Window* w = engine::Renderer::window();
    if (!withWindow || !w) return now;
    now.fullscreen = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A full-screen window keeps the size it had before, so leaving full screen restores it.
    if (!now.fullscreen) SDL_GetWindowSize(w, &now.width, &now.height);
    return now;
}

// Called after every frame: a changed step on the settings board is written at once.
void keepSettings(Session& s, bool withWindow = false) {
    DesktopSettings now = currentSettings(s.stored, withWindow);
    if (now == s.stored) return;
    if (now.save(s.settingsPath)) s.stored = now;
    else engine::logWarning("cannot write the settings to %s", s.settingsPath.c_str());
}

// Reads the window's events while a script or the bot drives the game: only the close
// button (or the quit SDL makes of it) matters then.
void pumpWindow(Session& s) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) s.closed = true;
}

bool writable(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string probe = (fs::path(dir) / ".write-test").string();
    FILE* f = std::fopen(probe.c_str(), "w");
    if (!f) return false;
    std::fclose(f);
    fs::remove(probe, ec);
    return true;
}

void touch(engine::TouchEvent::Phase phase, float x, float y) { App::get().queueTouch({phase, 0, {x, y}}); }

// Runs the commands of a script; `show` draws every frame (window mode).
int playScript(const std::vector<Command>& commands, Session& session, bool show) {
    // --frame-stats draws headless frames too, so their figures are real.
    auto frame = [&]() {
        session.stats.step();
        keepSettings(session);
        if (show || session.stats.active()) session.stats.draw();
        if (show) pumpWindow(session);
    };
    for (const Command& c : commands) {
        if (session.stopping()) break;
        switch (c.kind) {
            case Command::Wait: {
                long n = std::lround(c.number / App::kStep);
                for (long i = 0; i < n && !session.stopping(); ++i) frame();
                break;
            }
            case Command::Frames:
                for (long i = 0; i < static_cast<long>(c.number) && !session.stopping(); ++i) frame();
                break;
            case Command::Tap:
                touch(engine::TouchEvent::Began, c.x, c.y);
                frame();
                touch(engine::TouchEvent::Ended, c.x, c.y);
                frame();
                break;
            case Command::Down: touch(engine::TouchEvent::Began, c.x, c.y); frame(); break;
            case Command::Move: touch(engine::TouchEvent::Moved, c.x, c.y); frame(); break;
            case Command::Up: touch(engine::TouchEvent::Ended, c.x, c.y); frame(); break;
            case Command::KeyBack:
                App::get().queueKey({engine::kKeyBack, true});
                frame();
                App::get().queueKey({engine::kKeyBack, false});
                frame();
                break;
            case Command::Shot:
                engine::Renderer::drawFrame();
                if (!engine::Renderer::savePNG(c.file)) return fail("line " + std::to_string(c.line) + ": cannot write " + c.file);
                break;
            case Command::Dump: {
                std::ofstream out(c.file);
                out << dumpScenes();
                if (!out) return fail("line " + std::to_string(c.line) + ": cannot write " + c.file);
                break;
            }
            case Command::Clock: engine::Clock::jump(c.number); break;
            case Command::Save:
                // As a purchase would, many times over: the kill test stops the program at any
                // moment of these writes and expects the old or the new record on disk.
                for (long i = 0; i < static_cast<long>(c.number); ++i) {
                    m_saveData.coins = saturatingAdd(m_saveData.coins, 1);
                    GameData::save();
                }
                break;
            case Command::Quit: return 0;
        }
    }
    return 0;
}

void toggleFullscreen() {
    SDL_Window* w = engine::Renderer::window();
    if (!w) return;
    bool full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

engine::Vec2 toDesign(int mx, int my) {
    int w = 960, h = 640;
    if (SDL_Window* win = engine::Renderer::window()) SDL_GetWindowSize(win, &w, &h);
    return {mx * 960.0f / std::max(1, w), 640.0f - my * 640.0f / std::max(1, h)};
}

// The window loop: real time is accumulated and run in whole 1/60 s steps.
void windowLoop(Session& session) {
    bool mouseDown = false;
    Uint64 last = SDL_GetPerformanceCounter();
    // The first step is due at once, so that the first frame shows it and the first present (a
    // slow one: the GL driver builds its shaders) is caught up like any later stall.
    double pending = App::kStep;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!session.stopping()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: session.closed = true; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        if (App::get().loopRunning()) App::get().enterBackground();
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        if (!App::get().loopRunning()) App::get().enterForeground();
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        mouseDown = true;
                        engine::Vec2 p = toDesign(e.button.x, e.button.y);
                        touch(engine::TouchEvent::Began, p.x, p.y);
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown) {
                        engine::Vec2 p = toDesign(e.motion.x, e.motion.y);
                        touch(engine::TouchEvent::Moved, p.x, p.y);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                        mouseDown = false;
                        engine::Vec2 p = toDesign(e.button.x, e.button.y);
                        touch(engine::TouchEvent::Ended, p.x, p.y);
                    }
                    break;
                case SDL_KEYDOWN: {
                    SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                        if (!e.key.repeat) toggleFullscreen();
                    } else if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
                        App::get().queueKey({engine::kKeyBack, true, e.key.repeat != 0});
                    }
                    break;
                }
                case SDL_KEYUP: {
                    SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)
                        App::get().queueKey({engine::kKeyBack, false});
                    break;
                }
                default: break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / freq;
        last = now;
        if (!App::get().loopRunning()) {
            pending = 0;  // time in the background does not count
            SDL_Delay(20);
            continue;
        }
        pending += elapsed;
        int steps = 0;
        while (pending >= App::kStep && steps < 5) {
            session.stats.step();
            keepSettings(session);
            pending -= App::kStep;
            ++steps;
        }
        if (steps == 5) pending = 0;  // far behind (a stall): drop the rest rather than rush
        session.stats.draw();
        if (steps == 0) SDL_Delay(1);
    }
}

// --autoplay: the bot plays `battles` battles, one summary line each; a window shows it at the
// real pace.
int autoplay(Session& session, bool show, int battles) {
    AutoPlayer bot(battles);
    const Uint64 started = SDL_GetTicks64();
    Uint64 next = started;
    size_t printed = 0;
    auto printNew = [&] {
        for (; printed < bot.summaries().size(); ++printed) std::printf("%s\n", bot.summaries()[printed].c_str());
        std::fflush(stdout);
    };
    while (!bot.finished() && !session.stopping()) {
        bot.beforeFrame();
        session.stats.step();
        bot.afterFrame();
        if (printed < bot.summaries().size()) printNew();
        keepSettings(session);
        if (session.stats.active() && !show) session.stats.draw();
        if (!show) continue;
        session.stats.draw();
        pumpWindow(session);
        next += 1000 / 60;
        if (Uint64 now = SDL_GetTicks64(); now < next) SDL_Delay(static_cast<Uint32>(next - now));
    }
    printNew();
    // A battle left unfinished (given up, or the window closed) still gets its line.
    if (bot.battlesDone() < battles) {
        std::printf("%s\n", bot.summary().c_str());
        std::fflush(stdout);
    }
    // A run of several battles ends with the campaign as a whole.
    if (battles > 1) {
        std::printf("%s\n", bot.campaignSummary((SDL_GetTicks64() - started) / 1000.0).c_str());
        std::fflush(stdout);
    }
    return bot.exitCode();
}

}  // namespace

int runProgram(const RunOptions& o, const char* argv0) {
    // Inputs first, so a bad command line changes nothing.
    ScriptResult script;
    if (!o.script.empty()) {
        // A directory opens as a stream that reads nothing; a pipe is a fine script.
        std::error_code ec;
        if (fs::is_directory(o.script, ec)) return fail("cannot read script " + o.script + ": it is a directory");
        std::ifstream in(o.script);
        if (!in) return fail("cannot read script " + o.script);
        std::stringstream text;
        text << in.rdbuf();
        if (in.bad()) return fail("cannot read script " + o.script);
        script = parseScript(text.str());
        if (!script.error.empty()) return fail(o.script + ": " + script.error);
    }
    if (!o.analytics.empty()) {
        FILE* f = std::fopen(o.analytics.c_str(), "a");
        if (!f) return fail("cannot append to the analytics file " + o.analytics + ": " + std::strerror(errno));
        std::fclose(f);
    }
    std::string dataDir = o.dataDir;
    if (dataDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        dataDir = std::string(xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share") + "/marshguard";
    }
    if (!writable(dataDir)) return fail("cannot write to the data directory " + dataDir);

    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // The game's information lines are for developers; warnings always reach stderr.
    const char* verbose = std::getenv("MG_VERBOSE");
    engine::setLogQuiet(!o.verbose && !(verbose && *verbose && std::string(verbose) != "0"));
    AudioLog audioLog;
    if (!o.audioLog.empty() && !audioLog.open(o.audioLog)) return fail("cannot write the audio log " + o.audioLog);
    FrameStats stats;
    if (!o.frameStats.empty() && !stats.open(o.frameStats)) return fail("cannot write the frame stats " + o.frameStats);
    engine::Files::setWritableDir(dataDir);
    engine::Files::setResourceDirs({o.resourcesDir.empty() ? besideBinary(argv0) : o.resourcesDir});
    if (o.clockStart) engine::Clock::setFixed(static_cast<std::time_t>(*o.clockStart));
    engine::LaunchOptions& launch = engine::launchOptions();
    launch.hasLevel = o.level.has_value();
    launch.level = o.level.value_or(0);
    launch.autoplay = o.autoplay;
    launch.headless = o.headless;
    launch.seed = o.seed;
    launch.preparePictures = !o.headless || !o.frameStats.empty();

    // SIGINT and SIGTERM end every loop through StopSignal, so SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StopSignal::install();
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return fail(std::string("cannot start SDL: ") + SDL_GetError());
    engine::Audio::init(o.headless ? engine::Audio::Backend::Recording : engine::Audio::Backend::Mixer);
    engine::Milestone::mark("audio open");
    const std::string settingsPath = DesktopSettings::defaultPath();
    const DesktopSettings settings = DesktopSettings::load(settingsPath);
    if (!openDisplay(o.headless, settings)) return fail("cannot open the display (try --headless)");
    // Which renderer the window got matters to every figure of a run (a GL driver or SDL's own).
    engine::Milestone::mark("display open (" + engine::Renderer::name() + ")");
    engine::log("renderer: %s", engine::Renderer::name().c_str());

    DesktopHost host(o.analytics, !o.headless);
    Session session{host, stats, settingsPath, settings};
    engine::Host::setBridge(&host);
    AppDelegate delegate;
    App::get().onBackground = [&] { delegate.applicationDidEnterBackground(); };
    App::get().onForeground = [&] { delegate.applicationWillEnterForeground(); };
    delegate.applicationDidFinishLaunching();
    restoreSoundSteps(settings);

    int code = 0;
    if (o.autoplay) {
        // A script given with the bot runs after it, on the screen the bot left (a dump, say).
        code = autoplay(session, !o.headless, o.autoplayLevels);
        if (!script.commands.empty() && !session.stopping()) {
            if (int scripted = playScript(script.commands, session, !o.headless); scripted != 0) code = scripted;
        }
    } else if (!script.commands.empty() || !o.script.empty()) {
        code = playScript(script.commands, session, !o.headless);
    } else if (o.headless) {
        // Without a script a headless run lasts until the game asks to quit (or a bot ends it).
        while (!session.stopping()) {
            session.stats.step();
            keepSettings(session);
            if (session.stats.active()) session.stats.draw();
        }
    } else {
        windowLoop(session);
    }
    keepSettings(session, true);
    if (code == 0 && host.quitRequested()) code = host.exitCode();
    if (StopSignal::requested()) code = 128 + StopSignal::signal();

    if (o.strictAssets && !engine::Files::missing().empty()) {
        std::fprintf(stderr, "marshguard: missing or damaged assets:\n");
        for (const auto& name : engine::Files::missing()) std::fprintf(stderr, "  %s\n", name.c_str());
        if (code == 0) code = 3;
    }
    App::get().reset();
    // The hooks hold the delegate of this run, which ends here.
    App::get().onBackground = nullptr;
    App::get().onForeground = nullptr;
    engine::Host::setBridge(nullptr);
    engine::Audio::setListener(nullptr);
    engine::Audio::shutdown();
    engine::Renderer::close();
    SDL_Quit();
    return code;
}

}  // namespace desktop
