// Node is the element of the scene tree: it has a place (position, anchor, content size,
// scale, rotation, skew), an appearance (visible, opacity, colour, cascade), children ordered
// by z, a tag, the actions and timers it runs, and the input listeners bound to it.
//
// Coordinates: a child's position is in its parent's space, whose origin is the lower-left
// corner of the parent's content rectangle. Rotation and scale turn about the anchor point.
// With ignoreAnchorForPosition the lower-left corner sits at the position instead.
//
// Draw order: children with negative z are drawn before their parent, then the parent, then
// the other children in ascending z; siblings of equal z in the order they were added. Touch
// priority is the reverse of this order.
//
// Decisions about appearance:
// - Colour multiplies the picture (white leaves it unchanged). Cascade colour is off by
//   default: a tinted creature does not tint its health bar.
// - Cascade opacity is on by default: children fade with their parent (a fading raft takes its
//   label along). Any node can switch either off or on.
//
// Lifetime: parents hold their children through Ptr. Removing a node with clean-up (the
// default) stops its actions and timers and those of its descendants; a node removed from the
// tree stays alive while anything else holds it.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Geometry.h"
#include "InlineList.h"
#include "Object.h"
#include "SlabHeap.h"

namespace engine {

class Action;
class Listener;
class Scene;
struct DrawContext;

constexpr int kNoTag = INT_MIN;  // every other int, -1 included, is a real tag
constexpr unsigned kRepeatForever = UINT_MAX - 1;

enum class Blend { Normal, Additive };

class Node : public Object {
public:
    ENGINE_SLAB_ALLOCATED
    static Ptr<Node> create();
    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The name a scene dump shows: the game class name where the node is one.
    virtual const char* className() const { return "Node"; }
    // The text a scene dump shows for this node (labels), empty otherwise.
    virtual std::string dumpText() const { return {}; }

    // --- tree ---
    void addChild(Ptr<Node> child);  // with the child's own z and tag
    void addChild(Ptr<Node> child, int z);
    void addChild(Ptr<Node> child, int z, int tag);
    Node* child(int tag) const;  // first direct child with the tag, or null
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    Scene* runningScene() const;  // the scene at the root of this node's tree, or null

    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    int z() const { return z_; }
    void setZ(int z);  // re-sorts among the siblings when already added
    // When the node was last added to a parent, counted over all nodes: no two nodes added share
    // it, so it tells a node from a later one made at the same address.
    uint64_t arrival() const { return arrival_; }

    // --- geometry ---
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setX(float x) { setPosition(Vec2(x, position_.y)); }
    void setY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Vec2 anchorInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v);
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkew(float sx, float sy);
    // A turn about the anchor in 3D (degrees about x, y, z), drawn with a perspective
    // projection; see rot3dX/Y/Z below.
    bool hasRotation3D() const { return rot3dX != 0 || rot3dY != 0 || rot3dZ != 0; }

    // Transform from this node's space to its parent's, and to the world (design space).
    Affine localTransform() const;
    Affine worldTransform() const;
    Vec2 toNodeSpace(Vec2 world) const;
    Vec2 toWorldSpace(Vec2 local) const;
    // The axis-aligned box of the content rectangle in the parent's space.
    Rect boundingBox() const;
    // The same box in world coordinates.
    Rect worldBox() const;

    // --- appearance ---
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // True when this node and every ancestor are visible.
    bool visibleInTree() const;
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool v) { cascadeOpacity_ = v; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColor(bool v) { cascadeColor_ = v; }
    Blend blend() const { return blend_; }
    void setBlend(Blend b) { blend_ = b; }
    // Underlay: a node that draws into the underlay is drawn, with its subtree, at the place of
    // the first such node within the nearest ancestor that holds one, so a crowd of additive
    // ripples costs one batch instead of splitting the bodies between them (see DrawList).
    // Outside such an ancestor it draws in place.
    bool drawsInUnderlay() const { return drawsInUnderlay_; }
    void setDrawsInUnderlay(bool v) { drawsInUnderlay_ = v; }
    bool holdsUnderlay() const { return holdsUnderlay_; }
    void setHoldsUnderlay(bool v) { holdsUnderlay_ = v; }

    // --- actions ---
    // Runs a copy of `action` on this node (or the action itself when nothing else holds it and
    // it never ran, see Action.h) and returns the running action. It is first advanced
    // in the frame after this call, even when called from another action's callback.
    Action* run(const Ptr<Action>& action);
    void stopAllActions();
    void stopAction(Action* running);
    size_t runningActions() const;

    // --- timers ---
    // Timers are named by a key; scheduling a key that is already scheduled restarts it with
    // the new settings (its count and delay start again). A timer fires at most once per frame,
    // so an interval shorter than a frame fires every frame. A timer scheduled during a frame
    // first counts time in the next one; a delay of zero or less fires on the next frame.
    using TimerFn = std::function<void(float)>;
    // Fires after `delay` (or after `interval` when delay is 0), then every `interval`;
    // `repeat` more times after the first (kRepeatForever: until unscheduled).
    void schedule(const std::string& key, TimerFn fn, float interval, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(const std::string& key, TimerFn fn, float delay);
    void scheduleUpdate(TimerFn fn);  // every frame, key "update"
    void unschedule(const std::string& key);
    void unscheduleUpdate() { unschedule("update"); }
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- input ---
    void addListener(const Ptr<Listener>& l);
    void removeListener(Listener* l);
    const std::vector<Ptr<Listener>>& listeners() const { return listeners_; }
    // Whether new touches and keys may reach the listeners in `child`'s subtree. Containers
    // that show one child at a time (LayerSwitcher) say no for the hidden ones.
    virtual bool passesInputTo(const Node* /*child*/) const { return true; }

    // --- lifecycle ---
    bool isRunning() const { return running_; }
    // The scene this node runs in (cached by onEnter: no walk to the root), or null when not running.
    Scene* enteredScene() const { return enteredScene_; }
    virtual void onEnter();
    virtual void onExit();

    // --- drawing ---
    // Emits this node's own geometry (not its children's) with its world transform and the
    // opacity and colour it shows after cascading.
    virtual void draw(DrawContext& ctx, const Affine& world, uint8_t opacity, Color3B color);
    // Draws this node and its subtree in draw order.
    virtual void visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor);
    // A node that keeps its children's shown state lazily (FloatAwayGroup) brings it up to date
    // here. Drawing does so itself; whatever else reads a whole tree (the scene dump) calls
    // settleTree first.
    virtual void settle() {}
    void settleTree();

    // Engine internals: used by App to run a frame.
    void advanceActions(float dt, uint64_t frame);
    struct DueTimer {
        Ptr<Node> node;  // kept alive: an earlier timer of the frame may remove it
        size_t index;
        float lateness;  // how far past due the timer is this frame, for ordering
        uint64_t serial;
    };
    void collectDueTimers(float dt, uint64_t frame, std::vector<DueTimer>& out);
    void fireTimer(size_t index, uint64_t serial);
    // Asks the memory for what advanceActions reads next, a few nodes ahead of the one that
    // runs: stage 0 the node, 1 the actions it holds.
    void prefetchForStep(int stage) const;
    bool hasActionsOrTimers() const { return !actions_.empty() || hasTimers_; }

protected:
    void sortChildren();
    void markAsScene() { isScene_ = true; }  // a flag rather than a cast: looked up per node per frame
    void setDirty() { transformDirty_ = true; }

private:
    // What a frame reads of a timer, side by side with the node's others; the key and the
    // callback (TimerCall) are read only when scheduling and firing.
    struct TimerClock {
        float interval = 0;
        float delay = 0;
        float elapsed = 0;
        unsigned repeat = 0;  // fires left after the first
        unsigned fired = 0;
        bool useDelay = false;
        bool once = false;
        bool everyFrame = false;
        bool dead = false;
        uint64_t createdFrame = 0;
        uint64_t serial = 0;
    };
    struct TimerCall {
        std::string key;
        TimerFn fn;
    };

    void setParent(Node* p) { parent_ = p; }
    void cleanupTree();
    void compactActions();
    void compactTimers();
    // The index of the live (not dead) timer of `key`, or timers_.size() when there is none.
    size_t liveTimer(const std::string& key) const;
    TimerClock& scheduled(const std::string& key);
    void updateBusy();  // enlists in or leaves BusyNodes as the node gains or loses its last action/timer
    friend class BusyNodes;

    // What a frame's visit reads of every busy node sits in its first 64 bytes, beside the
    // count: the flags, the scene it runs in and its first two actions (the slab heap puts a
    // node at the start of a cache line).
    bool steppingActions_ = false;
    bool firingTimers_ = false;
    bool running_ = false;
    bool hasTimers_ = false;  // timers_ is not empty, kept as it changes: a frame need not read it
    Node* parent_ = nullptr;
    Scene* enteredScene_ = nullptr;  // the scene whose onEnter reached this node, while running
    InlineList<Ptr<Action>, 2> actions_;

    // What actions set most (a move, a scale, a fade) fills the second line, the one a frame's
    // visit asks for beside the first.
    uint32_t busySlot_ = UINT32_MAX;  // place in BusyNodes, or none
    bool visible_ = true;
    uint8_t opacity_ = 255;
    mutable bool transformDirty_ = true;
    mutable bool boxKept_ = false;  // box_ is the box of local_ and size_
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    int tag_ = kNoTag;  // here too: a search by tag reads every sibling's
    int z_ = 0;

    std::vector<Ptr<Node>> children_;
    std::vector<TimerClock> timerClocks_;  // timerClocks_[i] is timers_[i]'s
    std::vector<TimerCall> timers_;
    bool childrenDirty_ = false;
    bool isScene_ = false;
    uint64_t arrival_ = 0;
    mutable Affine local_;
    mutable Rect box_;

    Color3B color_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = false;
    Blend blend_ = Blend::Normal;
    bool drawsInUnderlay_ = false;
    bool holdsUnderlay_ = false;

    std::vector<Ptr<Listener>> listeners_;

public:
    // 3D turn of this node (see rotation3D); kept public for the Rotate3DBy action.
    float rot3dX = 0, rot3dY = 0, rot3dZ = 0;
};

}  // namespace engine
