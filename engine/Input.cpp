/*
 * Carries touches and key presses to the listeners of the top scene's node tree. A touch that
 * begins is offered front to back, and the listeners whose onBegan returns true are kept in
 * claims_ under the finger's id; its later phases go to those alone. Keys keep no such record, so
 * the tree is walked for each event. Both dispatchers ask hears() right before calling a listener,
 * because an earlier handler may have changed the tree.
 */
#include "Input.h"

#include <algorithm>

#include "App.h"
#include "Node.h"
#include "Scene.h"

namespace engine {

// Fixed at construction; hears() turns away serials at or below the app's cutoff.
Listener::Listener() : serial_(App::get().nextListenerSerial()) {}

Ptr<TouchListener> TouchListener::create(bool swallow) {
    Ptr<TouchListener> l = make<TouchListener>();
    l->swallow = swallow;
    return l;
}

Ptr<KeyListener> KeyListener::create() { return make<KeyListener>(); }

namespace {

// Collects touch listeners in draw order; the caller reverses it.
void collectDrawOrder(Node* n, std::vector<Ptr<TouchListener>>& out) {
    const auto& kids = n->children();
    size_t i = 0;
    // Relies on children sorted by z, as it stops at the first one not below 0. Children at -1, 0
    // and 2 give -1, the node itself, 0, 2; reversed, the child at 2 is asked first.
    for (; i < kids.size() && kids[i]->z() < 0; ++i)
        if (n->passesInputTo(kids[i].get())) collectDrawOrder(kids[i].get(), out);
    for (const auto& l : n->listeners())
        if (auto* t = dynamic_cast<TouchListener*>(l.get())) out.push_back(Ptr<TouchListener>(t));
    for (; i < kids.size(); ++i)
        if (n->passesInputTo(kids[i].get())) collectDrawOrder(kids[i].get(), out);
}

void collectKeys(Node* n, std::vector<Ptr<KeyListener>>& out) {
    // A node comes before its children here, whatever their z, and the list is not reversed.
    for (const auto& l : n->listeners())
        if (auto* k = dynamic_cast<KeyListener*>(l.get())) out.push_back(Ptr<KeyListener>(k));
    for (const auto& c : n->children())
        if (n->passesInputTo(c.get())) collectKeys(c.get(), out);
}

}  // namespace

bool InputDispatcher::hears(const Listener& l, Scene* top) const {
    if (!l.enabled() || l.serial() <= App::get().listenerCutoff()) return false;
    Node* n = l.node();
    if (!n || !n->isRunning()) return false;
    // Still bound: the node may have dropped the listener.
    const auto& ls = n->listeners();
    if (std::none_of(ls.begin(), ls.end(), [&](const Ptr<Listener>& p) { return p.get() == &l; })) return false;
    return top && n->runningScene() == top;
}

std::vector<Ptr<TouchListener>> InputDispatcher::touchOrder(Scene* top) const {
    std::vector<Ptr<TouchListener>> order;
    if (!top) return order;
    collectDrawOrder(top, order);
    std::reverse(order.begin(), order.end());
    return order;
}

void InputDispatcher::dispatchTouch(const TouchEvent& e, Scene* top, bool inputEnabled) {
    if (e.phase == TouchEvent::Began) {
        // Disabled input blocks only new touches; one already claimed still gets its moves and its
        // end.
        if (!inputEnabled || !top) return;
        Claim claim;
        claim.touch = make<Touch>();
        claim.touch->id_ = e.id;
        claim.touch->location_ = claim.touch->previous_ = claim.touch->start_ = e.location;
        // A second "began" for a finger we still track replaces it.
        claims_.erase(e.id);
        for (const auto& l : touchOrder(top)) {
            if (!hears(*l, top) || !l->onBegan) continue;
            Ptr<Node> keep(l->node());  // a handler may remove its own node
            if (l->onBegan(*claim.touch)) {
                claim.claimers.push_back(l);
                // Claiming alone does not stop the search. If A claims without swallowing and B
                // claims and swallows, both are kept and a listener behind them is never asked.
                if (l->swallow) break;
            }
        }
        // An unclaimed touch leaves no entry, so its later phases return at the lookup below.
        if (!claim.claimers.empty()) claims_[e.id] = std::move(claim);
        return;
    }
    auto it = claims_.find(e.id);
    if (it == claims_.end()) return;
    // The copy shares the Touch object, so the positions written below carry over to the next
    // event.
    Claim claim = it->second;  // handlers may start or end other touches
    // Erased before the handlers run, so a touch they begin under the same id is not wiped out
    // afterwards.
    if (e.phase != TouchEvent::Moved) claims_.erase(e.id);
    Touch& t = *claim.touch;
    // Order matters: after a move from (10, 10) to (15, 10), previous_ is (10, 10), and start_
    // stays put.
    t.previous_ = t.location_;
    t.location_ = e.location;
    for (const auto& l : claim.claimers) {
        if (!hears(*l, top)) continue;
        Ptr<Node> keep(l->node());
        switch (e.phase) {
            case TouchEvent::Moved:
                if (l->onMoved) l->onMoved(t);
                break;
            case TouchEvent::Ended:
                if (l->onEnded) l->onEnded(t);
                break;
            case TouchEvent::Cancelled:
                if (l->onCancelled) l->onCancelled(t);
                else if (l->onEnded) l->onEnded(t);
                break;
            default: break;
        }
    }
}

void InputDispatcher::dispatchKey(const KeyEvent& e, Scene* top, bool inputEnabled) {
    if (!inputEnabled || !top || e.repeat) return;
    std::vector<Ptr<KeyListener>> keys;
    collectKeys(top, keys);
    // Nothing swallows a key: each listener that still hears gets it.
    for (const auto& k : keys) {
        if (!hears(*k, top)) continue;
        if (e.pressed && k->onPressed) k->onPressed(e.code);
        if (!e.pressed && k->onReleased) k->onReleased(e.code);
    }
}

void InputDispatcher::cancelTouchesOf(Scene* scene) {
    // Handlers wait until the walk is over, since one that changed claims_ could invalidate the
    // iterators.
    std::vector<std::pair<Ptr<Touch>, Ptr<TouchListener>>> cancel;
    for (auto it = claims_.begin(); it != claims_.end();) {
        auto& cl = it->second.claimers;
        for (auto c = cl.begin(); c != cl.end();) {
            Node* n = (*c)->node();
            if (n && n->runningScene() == scene) {
                cancel.emplace_back(it->second.touch, *c);
                c = cl.erase(c);
            } else {
                ++c;
            }
        }
        // A touch also claimed from another scene lives on with its remaining claimers.
        it = cl.empty() ? claims_.erase(it) : std::next(it);
    }
    for (auto& [t, l] : cancel) {
        Ptr<Node> keep(l->node());
        if (l->onCancelled) l->onCancelled(*t);
        else if (l->onEnded) l->onEnded(*t);
    }
}

// Forgets the touches without calling onCancelled or onEnded.
void InputDispatcher::reset() { claims_.clear(); }

}  // namespace engine
