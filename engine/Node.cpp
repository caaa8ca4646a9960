#include "Node.h"

#include <algorithm>
#include <iterator>

#include "Action.h"
#include "Assert.h"
#include "DrawList.h"
#include "App.h"
#include "BusyNodes.h"
#include "Listener.h"
#include "Scene.h"

namespace engine {

namespace {
uint64_t nextArrival = 0;
uint64_t nextTimerSerial = 0;
}  // namespace

Ptr<Node> Node::create() { return make<Node>(); }

Node::Node() { arrival_ = ++nextArrival; }

Node::~Node() {
    if (busySlot_ != BusyNodes::kNone) BusyNodes::leave(busySlot_);
    for (auto& l : listeners_) l->bind(nullptr);
    for (auto& c : children_) c->setParent(nullptr);
    for (auto& a : actions_) a->stop();
}

// --- tree ---

void Node::addChild(Ptr<Node> child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag); }
void Node::addChild(Ptr<Node> child, int z) { addChild(child, z, child ? child->tag_ : kNoTag); }

void Node::addChild(Ptr<Node> child, int z, int tag) {
    if (!child || child.get() == this) return;
    if (child->parent_) child->removeFromParent(false);
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++nextArrival;
    child->setParent(this);
    // Keep children sorted by (z, arrival): insert after every sibling of lower or equal z. Most
    // come at the top (hit numbers, shots, ripples), so the last sibling is asked first: a search
    // would read a dozen siblings of a crowded battle, all out of the cache.
    if (children_.empty() || children_.back()->z_ <= z) {
        children_.push_back(child);
    } else {
        auto it = std::upper_bound(children_.begin(), children_.end(), z,
                                   [](int zv, const Ptr<Node>& n) { return zv < n->z_; });
        children_.insert(it, child);
    }
    if (running_) child->onEnter();
}

Node* Node::child(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::removeChild(Node* c, bool cleanup) {
    if (!c || c->parent_ != this) return;
    Ptr<Node> keep(c);  // the child may be freed by the erase below otherwise
    // Looked for from the top: what leaves is mostly what came last (shots, hit numbers, flames).
    auto top = std::find(children_.rbegin(), children_.rend(), keep);
    if (top == children_.rend()) return;
    auto it = std::prev(top.base());
    if (c->running_) c->onExit();
    if (cleanup) c->cleanupTree();
    c->setParent(nullptr);
    children_.erase(it);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(child(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ptr<Node>> old;
    old.swap(children_);
    for (auto& c : old) {
        if (c->running_) c->onExit();
        if (cleanup) c->cleanupTree();
        c->setParent(nullptr);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Scene* Node::runningScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n->isScene_ ? static_cast<Scene*>(const_cast<Node*>(n)) : nullptr;
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) {
        arrival_ = ++nextArrival;
        parent_->sortChildren();
    }
}

void Node::sortChildren() {
    std::stable_sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
}

void Node::cleanupTree() {
    stopAllActions();
    unscheduleAll();
    for (auto& c : children_) c->cleanupTree();
}

// --- geometry ---

void Node::setPosition(Vec2 p) {
    position_ = p;
    setDirty();
}
void Node::setAnchor(Vec2 a) {
    anchor_ = a;
    setDirty();
}
void Node::setIgnoreAnchorForPosition(bool v) {
    ignoreAnchor_ = v;
    setDirty();
}
void Node::setSize(Size s) {
    size_ = s;
    setDirty();
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    setDirty();
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
    setDirty();
}
void Node::setSkew(float sx, float sy) {
    skewX_ = sx;
    skewY_ = sy;
    setDirty();
}

Affine Node::localTransform() const {
    if (!transformDirty_) return local_;
    Vec2 ap = anchorInPoints();
    // Pivot about the anchor: move the anchor to the origin, scale, skew, rotate, then place
    // the anchor at the position (or at position + anchor when the anchor is ignored).
    Affine toPivot{1, 0, 0, 1, -ap.x, -ap.y};
    Affine scale{scaleX_, 0, 0, scaleY_, 0, 0};
    // Most nodes are neither turned nor skewed, and most that move are recomputed every frame:
    // the sine, cosine and tangent of 0 are taken as known (0 keeps its sign, as they would).
    auto tangent = [](float a) { return a == 0 ? a : std::tan(a); };
    Affine skew{1, tangent(toRadians(skewY_)), tangent(toRadians(skewX_)), 1, 0, 0};
    // Positive rotation turns clockwise with y up.
    float r = toRadians(rotation_);
    float c = r == 0 ? 1.0f : std::cos(r), s = r == 0 ? r : std::sin(r);
    Affine rot{c, -s, s, c, 0, 0};
    Vec2 place = ignoreAnchor_ ? position_ + ap : position_;
    Affine move{1, 0, 0, 1, place.x, place.y};
    local_ = move * rot * skew * scale * toPivot;
    transformDirty_ = false;
    boxKept_ = false;
    return local_;
}

Affine Node::worldTransform() const {
    Affine t = localTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Vec2 Node::toNodeSpace(Vec2 world) const { return worldTransform().inverse().apply(world); }
Vec2 Node::toWorldSpace(Vec2 local) const { return worldTransform().apply(local); }

Rect Node::boundingBox() const {
    // Every flame puff tests every creature's box each frame, and a box changes only with the
    // transform (the size sets it too), so it is kept until then.
    if (transformDirty_ || !boxKept_) {
        box_ = localTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
        boxKept_ = true;
    }
    return box_;
}
Rect Node::worldBox() const { return worldTransform().applyToRect(Rect(0, 0, size_.width, size_.height)); }

bool Node::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- actions ---

Action* Node::run(const Ptr<Action>& action) {
    if (!action) return nullptr;
    Ptr<Action> copy = Action::forRun(action);
    copy->startFrame = App::get().frame();
    copy->start(this);
    actions_.push_back(copy);
    updateBusy();
    return copy.get();
}

void Node::stopAllActions() {
    for (auto& a : actions_) a->stop();
    if (steppingActions_) return;
    actions_.clear();
    updateBusy();
}

void Node::stopAction(Action* running) {
    for (auto& a : actions_)
        if (a.get() == running) a->stop();
    if (!steppingActions_) compactActions();
}

size_t Node::runningActions() const {
    return std::count_if(actions_.begin(), actions_.end(), [](const Ptr<Action>& a) { return a->isRunning(); });
}

void Node::compactActions() {
    actions_.eraseIf([](const Ptr<Action>& a) { return !a->isRunning(); });
    updateBusy();
}

void Node::advanceActions(float dt, uint64_t frame) {
    if (actions_.empty()) return;
    Ptr<Node> keep(this);
    steppingActions_ = true;
    // Actions started during this frame (also by the callbacks below) wait for the next one.
    for (size_t i = 0; i < actions_.size(); ++i) {
        Ptr<Action> a = actions_[i];
        if (!a->isRunning() || a->startFrame >= frame) continue;
        a->advance(dt);
    }
    steppingActions_ = false;
    compactActions();
}

// --- timers ---

void Node::schedule(const std::string& key, TimerFn fn, float interval, unsigned repeat, float delay) {
    TimerClock c;
    c.interval = interval;
    c.repeat = repeat;
    c.delay = delay;
    c.useDelay = delay > 0;
    c.createdFrame = App::get().frame();
    c.serial = ++nextTimerSerial;
    if (const size_t i = liveTimer(key); i < timers_.size()) {
        if (!firingTimers_) {
            timerClocks_[i] = c;
            timers_[i].fn = std::move(fn);
            return;
        }
        timerClocks_[i].dead = true;  // the slot may be in use by a firing timer
    }
    timerClocks_.push_back(c);
    timers_.push_back({key, std::move(fn)});
    hasTimers_ = true;
    updateBusy();
}

size_t Node::liveTimer(const std::string& key) const {
    for (size_t i = 0; i < timers_.size(); ++i)
        if (!timerClocks_[i].dead && timers_[i].key == key) return i;
    return timers_.size();
}

// The live timer of `key`, which schedule has just set.
Node::TimerClock& Node::scheduled(const std::string& key) {
    const size_t i = liveTimer(key);
    MG_ASSERT(i < timerClocks_.size());
    return timerClocks_[i];
}

void Node::scheduleOnce(const std::string& key, TimerFn fn, float delay) {
    schedule(key, std::move(fn), 0, 0, delay);
    TimerClock& c = scheduled(key);
    c.once = true;
    c.useDelay = true;
}

void Node::scheduleUpdate(TimerFn fn) {
    schedule("update", std::move(fn), 0);
    scheduled("update").everyFrame = true;
}

void Node::unschedule(const std::string& key) {
    for (size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i].key == key) timerClocks_[i].dead = true;
    if (!firingTimers_) compactTimers();
}

void Node::unscheduleAll() {
    for (auto& c : timerClocks_) c.dead = true;
    if (firingTimers_) return;
    timerClocks_.clear();
    timers_.clear();
    hasTimers_ = false;
    updateBusy();
}

bool Node::isScheduled(const std::string& key) const { return liveTimer(key) < timers_.size(); }

void Node::compactTimers() {
    size_t kept = 0;
    for (size_t i = 0; i < timerClocks_.size(); ++i) {
        if (timerClocks_[i].dead) continue;
        if (kept != i) {
            timerClocks_[kept] = timerClocks_[i];
            timers_[kept] = std::move(timers_[i]);
        }
        ++kept;
    }
    if (kept != timerClocks_.size()) {
        timerClocks_.resize(kept);
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
    }
    hasTimers_ = !timers_.empty();
    updateBusy();
}

void Node::collectDueTimers(float dt, uint64_t frame, std::vector<DueTimer>& out) {
    if (!hasTimers_) return;
    if (!firingTimers_) compactTimers();
    for (size_t i = 0; i < timerClocks_.size(); ++i) {
        TimerClock& t = timerClocks_[i];
        if (t.dead || t.createdFrame >= frame) continue;
        if (t.everyFrame) {
            t.elapsed = dt;  // what the update is handed: this frame's time
            out.push_back({this, i, 1e9f, t.serial});
            continue;
        }
        t.elapsed += dt;
        float due = t.useDelay && t.fired == 0 ? t.delay : t.interval;
        // A small tolerance keeps a 1/60 s timer firing on every 1/60 s frame.
        if (t.elapsed + 1e-5f >= due) out.push_back({this, i, t.elapsed - due, t.serial});
    }
}

void Node::fireTimer(size_t index, uint64_t serial) {
    // Other callbacks of this frame may have added or removed timers: find it by serial.
    if (index >= timerClocks_.size() || timerClocks_[index].serial != serial) {
        index = timerClocks_.size();
        for (size_t i = 0; i < timerClocks_.size(); ++i)
            if (timerClocks_[i].serial == serial) index = i;
        if (index == timerClocks_.size()) return;
    }
    TimerClock& t = timerClocks_[index];
    if (t.dead) return;
    Ptr<Node> keep(this);
    float dt = t.elapsed;
    if (!t.everyFrame) {
        float due = t.useDelay && t.fired == 0 ? t.delay : t.interval;
        // At most one firing per frame: keep the part of the overshoot below one interval.
        t.elapsed = std::max(0.0f, t.elapsed - std::max(due, 0.0f));
        if (t.interval > 0) t.elapsed = std::min(t.elapsed, t.interval * 0.999f);
        else t.elapsed = 0;
        ++t.fired;
        if (t.once || (t.repeat != kRepeatForever && t.fired > t.repeat)) t.dead = true;
    }
    TimerFn fn = timers_[index].fn;  // the callback may reschedule and overwrite this slot
    bool wasFiring = firingTimers_;
    firingTimers_ = true;
    fn(dt);
    firingTimers_ = wasFiring;
}

// --- input ---

void Node::addListener(const Ptr<Listener>& l) {
    if (!l) return;
    l->bind(this);
    listeners_.push_back(l);
}

void Node::removeListener(Listener* l) {
    if (l && l->node() == this) l->bind(nullptr);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Ptr<Listener>& p) { return p.get() == l; }),
                     listeners_.end());
}

// --- lifecycle ---

void Node::onEnter() {
    running_ = true;
    // Parents enter before their children, so the parent's scene is known here.
    enteredScene_ = isScene_ ? static_cast<Scene*>(this) : parent_ ? parent_->enteredScene_ : nullptr;
    std::vector<Ptr<Node>> kids = children_;
    for (auto& c : kids) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    enteredScene_ = nullptr;
    std::vector<Ptr<Node>> kids = children_;
    for (auto& c : kids) c->onExit();
}

void Node::updateBusy() {
    // The flag stands for the list, which lies on a line that a frame's visit does not ask for.
    MG_ASSERT(hasTimers_ == !timers_.empty() && timerClocks_.size() == timers_.size());
    const bool busy = hasActionsOrTimers();
    if (busy == (busySlot_ != BusyNodes::kNone)) return;
    if (busy) {
        busySlot_ = BusyNodes::enlist(this);
    } else {
        BusyNodes::leave(busySlot_);
        busySlot_ = BusyNodes::kNone;
    }
}

void Node::prefetchForStep(int stage) const {
    switch (stage) {
        case 0:
            __builtin_prefetch(this);
            __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
            break;
        default:
            // The first actions live in the node itself: ask for the actions they point to.
            for (size_t i = 0; i < actions_.size() && i < 2; ++i) __builtin_prefetch(actions_[i].get());
            break;
    }
}

}  // namespace engine

// --- drawing ---

namespace engine {

void Node::draw(DrawContext&, const Affine&, uint8_t, Color3B) {}

namespace {
Projection3D makeProjection(Vec2 pivot, float ax, float ay, float az) {
    // Rotation about x, then y, then z (degrees); z turns clockwise like a 2D rotation.
    float x = toRadians(ax), y = toRadians(ay), z = toRadians(-az);
    float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y), cz = std::cos(z), sz = std::sin(z);
    float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    auto mul = [](const float a[3][3], const float b[3][3], float out[3][3]) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    };
    float t[3][3];
    Projection3D p;
    p.pivot = pivot;
    mul(ry, rx, t);
    mul(rz, t, p.m);
    return p;
}
}  // namespace

void Node::visit(DrawContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    if (!visible_) return;
    const bool holds = holdsUnderlay_ && ctx.list.openUnderlay();
    const bool under = drawsInUnderlay_ && ctx.list.enterUnderlay();
    Affine world = parentWorld * localTransform();
    uint8_t shownOpacity = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    Color3B shownColor{static_cast<uint8_t>(color_.r * parentColor.r / 255), static_cast<uint8_t>(color_.g * parentColor.g / 255),
                       static_cast<uint8_t>(color_.b * parentColor.b / 255)};
    bool projected = hasRotation3D();
    if (projected) ctx.projections.push_back(makeProjection(world.apply(anchorInPoints()), rot3dX, rot3dY, rot3dZ));
    uint8_t passOpacity = cascadeOpacity_ ? shownOpacity : 255;
    Color3B passColor = cascadeColor_ ? shownColor : Color3B{};
    size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(ctx, world, passOpacity, passColor);
    draw(ctx, world, shownOpacity, shownColor);
    for (; i < children_.size(); ++i) children_[i]->visit(ctx, world, passOpacity, passColor);
    if (projected) ctx.projections.pop_back();
    if (under) ctx.list.leaveUnderlay();
    if (holds) ctx.list.closeUnderlay();
}

void Node::settleTree() {
    settle();
    for (const auto& c : children_) c->settleTree();
}

}  // namespace engine
