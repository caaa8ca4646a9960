// App is the application: the scene stack, the design size, the frame loop and the global
// input switch. One fixed time step of 1/60 s; the desktop loop accumulates real time and runs
// whole steps, the headless runner runs steps as fast as it can.
//
// The order within a frame (step) is fixed:
//   1. queued input (touches, then keys, in the order they arrived), to the top scene only;
//   2. actions of every node of the top scene, nodes in the order they got their first
//      action or timer (since they last had none), a node's actions in the order run;
//   3. timers of those nodes that are due, in due order: the most overdue first, ties in the
//      order they were scheduled (every-frame updates count as due at the start of the frame,
//      so they come first, in the order they were scheduled);
//   4. scene changes asked for during the frame, in the order asked.
// A scene under a pushed scene is frozen: no actions, timers or input until it is on top again.
//
// Scene changes are carried out at the end of the frame, so the scene that asks for one is
// never destroyed while its callback runs. A pop followed by a replace in one callback
// replaces the scene that the pop uncovered. The very first scene starts at once.
//
// Time spent in the background (loop stopped) does not count: the desktop loop drops it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Input.h"
#include "Node.h"

namespace engine {

class Scene;
using NodeDueTimer = Node::DueTimer;

class App {
public:
    static App& get();

    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;

    // --- scene stack ---
    void runScene(const Ptr<Scene>& scene);
    void replaceScene(const Ptr<Scene>& scene);
    void pushScene(const Ptr<Scene>& scene);
    void popScene();
    Scene* runningScene() const;  // the scene on top now
    const std::vector<Ptr<Scene>>& scenes() const { return stack_; }
    bool hasPendingSceneChange() const { return !pending_.empty(); }

    // --- frames ---
    void step(float dt = kStep);
    uint64_t frame() const { return frame_; }
    // Nodes of the top scene that have actions or timers: the ones a step visits.
    size_t busyNodes() const;
    double gameTime() const { return time_; }
    float frameInterval() const { return interval_; }
    void setFrameInterval(float s) { interval_ = s; }

    // --- view ---
    Size designSize() const { return {kDesignWidth, kDesignHeight}; }
    Rect visibleRect() const { return Rect(0, 0, kDesignWidth, kDesignHeight); }
    Size windowSize() const { return designSize(); }
    const std::string& viewName() const { return viewName_; }
    void setViewName(const std::string& n) { viewName_ = n; }

    // --- loop (background / foreground) ---
    void stopLoop() { loopRunning_ = false; }
    void startLoop() { loopRunning_ = true; }
    bool loopRunning() const { return loopRunning_; }
    std::function<void()> onBackground;  // the platform calls these on focus loss / return
    std::function<void()> onForeground;
    void enterBackground();
    void enterForeground();

    // --- input ---
    void setInputEnabled(bool on) { inputEnabled_ = on; }
    bool inputEnabled() const { return inputEnabled_; }
    void queueTouch(const TouchEvent& e);
    void queueKey(const KeyEvent& e);
    // Forgets every listener registered so far; only later ones will hear input.
    void removeAllListeners();
    uint64_t listenerCutoff() const { return listenerCutoff_; }
    uint64_t nextListenerSerial() { return ++listenerSerial_; }
    InputDispatcher& input();

    // Ends every scene and clears all state (tests; the end of the program).
    void reset();

private:
    App();
    ~App();
    struct Change {
        enum Kind { Replace, Push, Pop } kind;
        Ptr<Scene> scene;
    };
    void applyChanges();
    void enterScene(Scene* s);
    void exitScene(Scene* s);

    std::vector<Ptr<Scene>> stack_;
    std::vector<Change> pending_;
    bool stepping_ = false;
    uint64_t frame_ = 0;
    double time_ = 0;
    float interval_ = kStep;
    bool loopRunning_ = true;
    bool inputEnabled_ = true;
    uint64_t listenerSerial_ = 0;
    uint64_t listenerCutoff_ = 0;
    std::string viewName_;
    std::vector<TouchEvent> touchQueue_;
    std::vector<KeyEvent> keyQueue_;
    std::vector<NodeDueTimer> dueTimers_;
    std::unique_ptr<InputDispatcher> input_;
};

}  // namespace engine
