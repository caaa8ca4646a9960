// Touch and key input. The platform queues raw events on the App (in design coordinates);
// the App hands them to the InputDispatcher at the start of each frame.
//
// Touches: listeners are bound to nodes and heard in reverse draw order (the node drawn on
// top first; a node's children drawn above it come before the node). A listener that returns
// true from `began` claims the touch and gets its moved / ended / cancelled events; if it
// swallows, listeners further down do not see the touch. A listener whose node is removed
// hears nothing more, and dispatch goes on safely to the listeners below. Only the top scene
// hears input.
//
// Decisions:
// - While input is switched off, new touches and key presses are dropped, but the moved,
//   ended and cancelled events of touches already claimed still reach their claimers, so
//   nothing is left believing a finger is down.
// - When a scene is covered by a pushed scene, or leaves the stack, the touches its listeners
//   claimed are cancelled (cancelled handler, or the ended handler when there is none).
// - Keys act on press; auto-repeat is ignored, so each physical press of back acts once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Geometry.h"
#include "Listener.h"

namespace engine {

class Scene;

constexpr int kKeyBack = 8;  // the back key (Esc / Backspace on the desktop)

struct TouchEvent {
    enum Phase { Began, Moved, Ended, Cancelled } phase;
    int id;
    Vec2 location;
};

struct KeyEvent {
    int code;
    bool pressed;  // false: released
    bool repeat = false;
};

class Touch : public Object {
public:
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previous() const { return previous_; }
    Vec2 start() const { return start_; }

private:
    friend class InputDispatcher;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class TouchListener : public Listener {
public:
    static Ptr<TouchListener> create(bool swallow = false);
    bool swallow = false;
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;
};

class KeyListener : public Listener {
public:
    static Ptr<KeyListener> create();
    std::function<void(int code)> onPressed;
    std::function<void(int code)> onReleased;
};

class InputDispatcher {
public:
    void dispatchTouch(const TouchEvent& e, Scene* top, bool inputEnabled);
    void dispatchKey(const KeyEvent& e, Scene* top, bool inputEnabled);
    // Cancels the touches claimed by listeners of nodes in `scene`.
    void cancelTouchesOf(Scene* scene);
    void reset();
    // The listeners that would hear a touch now, in the order they would hear it.
    std::vector<Ptr<TouchListener>> touchOrder(Scene* top) const;

private:
    struct Claim {
        Ptr<Touch> touch;
        std::vector<Ptr<TouchListener>> claimers;
    };
    bool hears(const Listener& l, Scene* top) const;
    std::map<int, Claim> claims_;
};

}  // namespace engine
