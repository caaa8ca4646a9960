// LayerSwitcher holds several layers (the shop's tab lists) and shows exactly one of them.
// Only the shown layer is drawn and hears input; the others stay in the tree, hidden, and
// keep their state (scroll offsets, children, running actions and timers), so switching back
// finds them as they were. Touches a hidden layer claimed before it was hidden still get
// their end, so nothing is left waiting for a finger.
//
// The switcher owns the visibility of its layers: switchTo shows one and hides the rest.
// Other children of the switcher (if any) are not affected. Like every layer it sits with its
// lower-left corner at its position and is 960 × 640.
#pragma once

#include <vector>

#include "Scene.h"

namespace engine {

class LayerSwitcher : public Layer {
public:
    // The first layer is shown.
    static Ptr<LayerSwitcher> create(const std::vector<Ptr<Node>>& layers);
    LayerSwitcher() = default;
    const char* className() const override { return "LayerSwitcher"; }

    // Adds a layer as a child with its own z; it is hidden unless it is the first.
    void addLayer(const Ptr<Node>& layer);
    // Shows layer `index`; an index out of range changes nothing.
    void switchTo(int index);
    int shownIndex() const { return shown_; }
    Node* shownLayer() const { return layer(shown_); }
    Node* layer(int index) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    bool passesInputTo(const Node* child) const override;

private:
    std::vector<Ptr<Node>> layers_;  // also children; held here too so a removed one stays valid
    int shown_ = -1;
};

}  // namespace engine
