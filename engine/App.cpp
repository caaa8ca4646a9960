#include "App.h"

#include <algorithm>

#include "Action.h"
#include "Clock.h"
#include "Input.h"
#include "Scene.h"

namespace engine {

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
    for (size_t i = 0; i < pending_.size(); ++i) {
        Change c = pending_[i];
        switch (c.kind) {
            case Change::Replace: {
                Ptr<Scene> old = stack_.empty() ? nullptr : stack_.back();
                if (old) stack_.pop_back();
                stack_.push_back(c.scene);
                if (old) exitScene(old.get());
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
                break;
            }
        }
    }
    pending_.clear();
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
        // One snapshot of the top scene's busy nodes serves the frame: nodes removed during
        // the frame stay alive until it ends and are skipped once they leave the scene. A node
        // with no action or timer now has nothing due this frame (what is started during the
        // frame waits for the next), so the rest of the tree is not copied.
        scratch_.clear();
        top->collectBusyNodes(scratch_);
        // 2. Actions. The nodes lie all over the heap: their memory is asked for a few nodes
        // ahead, one link of the chain node, action list, action at a time.
        const size_t count = scratch_.size();
        for (size_t i = 0; i < count; ++i) {
            if (i + 8 < count) scratch_[i + 8]->prefetchForStep(0);
            if (i + 4 < count) scratch_[i + 4]->prefetchForStep(1);
            if (i + 2 < count) scratch_[i + 2]->prefetchForStep(2);
            Node* n = scratch_[i].get();
            if (n->isRunning() && n->runningScene() == top) n->advanceActions(dt, frame_);
        }
        // 3. Timers, in due order (the most overdue first, then in order of scheduling).
        dueTimers_.clear();
        for (auto& n : scratch_)
            if (n->isRunning() && n->runningScene() == top) n->collectDueTimers(dt, frame_, dueTimers_);
        std::stable_sort(dueTimers_.begin(), dueTimers_.end(), [](const Node::DueTimer& a, const Node::DueTimer& b) {
            return a.lateness != b.lateness ? a.lateness > b.lateness : a.serial < b.serial;
        });
        for (const auto& d : dueTimers_)
            if (d.node->isRunning() && d.node->runningScene() == top) d.node->fireTimer(d.index, d.serial);
        dueTimers_.clear();
        scratch_.clear();
    }

    // 4. Scene changes.
    stepping_ = false;
    applyChanges();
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
