/*
 * Hands each mark synchronously to one shared listener.
 */
#include "Milestone.h"

namespace engine {

namespace {
Milestone::Listener& listener() {
    // Built on first use, so static initialisers can already call in.
    static Milestone::Listener l;
    return l;
}
}  // namespace

void Milestone::mark(const std::string& name) {
    if (listener()) listener()(name);
}

void Milestone::setListener(Listener l) { listener() = std::move(l); }

}  // namespace engine
