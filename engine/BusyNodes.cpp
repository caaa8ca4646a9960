#include "BusyNodes.h"

#include <vector>

#include "Assert.h"
#include "Node.h"

namespace engine {

namespace {
struct List {
    std::vector<Node*> nodes;
    size_t holes = 0;
};
List& list() {
    static List* l = new List;  // never destroyed: nodes held by statics leave during exit
    return *l;
}
}  // namespace

uint32_t BusyNodes::enlist(Node* n) {
    List& l = list();
    l.nodes.push_back(n);
    slots_ = l.nodes.data();
    count_ = l.nodes.size();
    return static_cast<uint32_t>(l.nodes.size() - 1);
}

void BusyNodes::leave(uint32_t slot) {
    List& l = list();
    MG_ASSERT(slot < l.nodes.size() && l.nodes[slot]);
    l.nodes[slot] = nullptr;
    ++l.holes;
}

void BusyNodes::compact() {
    List& l = list();
    // A hole costs a frame one look at a null slot; closing them rewrites the slot of every node
    // behind them. So they are closed once they are a quarter of the list.
    if (l.holes * 4 < l.nodes.size() || l.holes == 0) return;
    size_t out = 0;
    for (Node* n : l.nodes) {
        if (!n) continue;
        n->busySlot_ = static_cast<uint32_t>(out);
        l.nodes[out++] = n;
    }
    l.nodes.resize(out);
    l.holes = 0;
    slots_ = l.nodes.data();
    count_ = out;
}

}  // namespace engine
