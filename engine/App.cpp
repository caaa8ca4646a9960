#include "App.h"

#include <algorithm>

#include "Action.h"
#include "BusyNodes.h"
#include "Clock.h"
#include "Input.h"
#include "Scene.h"
#include "Texture.h"

namespace engine {

namespace {
void prefetchNode(const Node* n, int stage) {
    if (n) n->prefetchForStep(stage);
}
// The busy node in slot i when it runs in `top`; null for a hole or a node of another tree.
Node* busyIn(size_t i, const Scene* top) {
    Node* n = BusyNodes::at(i);
    return n && n->enteredScene() == top ? n : nullptr;
}
}  // namespace

App& App::get() {
    static App app;
    return app;
}

App::App() : input_(std::make_unique<InputDispatcher>()) {}
App::~App() = default;

InputDispatcher& App::input() { return *input_; }

Scene* App::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void App::runScene(const Ptr<Scene>& scene) {
    if (stack_.empty() && pending_.empty() && !stepping_) {
        stack_.push_back(scene);
        enterScene(scene.get());
        return;
    }
    replaceScene(scene);
}

void App::replaceScene(const Ptr<Scene>& scene) {
    if (scene) pending_.push_back({Change::Replace, scene});
    if (!stepping_) applyChanges();
}

void App::pushScene(const Ptr<Scene>& scene) {
    if (scene) pending_.push_back({Change::Push, scene});
    if (!stepping_) applyChanges();
}

void App::popScene() {
    pending_.push_back({Change::Pop, nullptr});
    if (!stepping_) applyChanges();
}

void App::enterScene(Scene* s) { s->onEnter(); }

void App::exitScene(Scene* s) {
    input_->cancelTouchesOf(s);
    s->onExit();
    // The scene ends: its actions and timers stop and its tree is released with it.
    s->removeAllChildren(true);
    s->stopAllActions();
    s->unscheduleAll();
}

void App::applyChanges() {
    // Changes asked for while applying (from onEnter) are applied in the same pass.
    bool ended = false;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Change c = pending_[i];
        switch (c.kind) {
            case Change::Replace: {
                Ptr<Scene> old = stack_.empty() ? nullptr : stack_.back();
                if (old) stack_.pop_back();
                stack_.push_back(c.scene);
                if (old) {
                    exitScene(old.get());
                    ended = true;
                }
                enterScene(c.scene.get());
                break;
            }
            case Change::Push:
                if (!stack_.empty()) input_->cancelTouchesOf(stack_.back().get());
                stack_.push_back(c.scene);
                enterScene(c.scene.get());
                break;
            case Change::Pop: {
                if (stack_.size() <= 1) break;  // the last scene stays: popping it would end the game
                Ptr<Scene> old = stack_.back();
                stack_.pop_back();
                exitScene(old.get());
                ended = true;
                break;
            }
        }
    }
    pending_.clear();
    // A scene that ended took its pictures' last users with it. Without this a player going
    // between the title, the map, the shop and battles would keep every background shown.
    if (ended) TextureStore::releaseUnused();
}

void App::queueTouch(const TouchEvent& e) { touchQueue_.push_back(e); }
void App::queueKey(const KeyEvent& e) { keyQueue_.push_back(e); }

void App::removeAllListeners() { listenerCutoff_ = listenerSerial_; }

void App::enterBackground() {
    if (onBackground) onBackground();
}

void App::enterForeground() {
    if (onForeground) onForeground();
}

void App::step(float dt) {
    ++frame_;
    time_ += dt;
    Clock::advance(dt);
    stepping_ = true;

    // 1. Input.
    std::vector<TouchEvent> touches;
    touches.swap(touchQueue_);
    for (const auto& e : touches) input_->dispatchTouch(e, runningScene(), inputEnabled_);
    std::vector<KeyEvent> keys;
    keys.swap(keyQueue_);
    for (const auto& e : keys) input_->dispatchKey(e, runningScene(), inputEnabled_);

    Scene* top = runningScene();
    if (top) {
        // The busy list as it stands now serves the frame: a node that enlists during the frame
        // has nothing due before the next one (what is started now waits a frame), and one that
        // leaves or is destroyed leaves a hole, skipped. Nodes of other trees are skipped too.
        BusyNodes::compact();
        const size_t count = BusyNodes::count();
        // 2. Actions. The nodes lie all over the heap: their memory is asked for a few nodes
        // ahead, one link of the chain node, action at a time.
        for (size_t i = 0; i < count; ++i) {
            if (i + 6 < count) prefetchNode(BusyNodes::at(i + 6), 0);
            if (i + 3 < count) prefetchNode(BusyNodes::at(i + 3), 1);
            if (Node* n = busyIn(i, top)) n->advanceActions(dt, frame_);
        }
        // 3. Timers, in due order (the most overdue first, then in order of scheduling).
        dueTimers_.clear();
        for (size_t i = 0; i < count; ++i)
            if (Node* n = busyIn(i, top)) n->collectDueTimers(dt, frame_, dueTimers_);
        std::stable_sort(dueTimers_.begin(), dueTimers_.end(), [](const Node::DueTimer& a, const Node::DueTimer& b) {
            return a.lateness != b.lateness ? a.lateness > b.lateness : a.serial < b.serial;
        });
        for (const auto& d : dueTimers_)
            if (d.node->enteredScene() == top) d.node->fireTimer(d.index, d.serial);
        dueTimers_.clear();
    }

    // 4. Scene changes.
    stepping_ = false;
    applyChanges();
}

size_t App::busyNodes() const {
    Scene* top = runningScene();
    size_t n = 0;
    for (size_t i = 0; i < BusyNodes::count(); ++i) n += busyIn(i, top) ? 1 : 0;
    return n;
}

void App::reset() {
    pending_.clear();
    while (!stack_.empty()) {
        Ptr<Scene> s = stack_.back();
        stack_.pop_back();
        exitScene(s.get());
    }
    input_->reset();
    touchQueue_.clear();
    keyQueue_.clear();
    inputEnabled_ = true;
    loopRunning_ = true;
    listenerCutoff_ = listenerSerial_;
    frame_ = 0;
    time_ = 0;
}

}  // namespace engine
