/*
 * Keeps child layers in a list and makes one of them visible, using shown_ as the single record of
 * which. Adding and switching set the visibility flags, and passesInputTo() answers from the same
 * index, so drawing and input agree.
 */
#include "LayerSwitcher.h"

#include <algorithm>

namespace engine {

Ptr<LayerSwitcher> LayerSwitcher::create(const std::vector<Ptr<Node>>& layers) {
    Ptr<LayerSwitcher> s = make<LayerSwitcher>();
    for (const auto& l : layers) s->addLayer(l);
    return s;
}

void LayerSwitcher::addLayer(const Ptr<Node>& layer) {
    // Null and repeated layers are skipped, so every index leads to a different, real layer.
    if (!layer || std::find(layers_.begin(), layers_.end(), layer) != layers_.end()) return;
    layers_.push_back(layer);
    addChild(layer);
    if (shown_ < 0) shown_ = 0;
    layer->setVisible(layers_.size() == 1);
}

Node* LayerSwitcher::layer(int index) const {
    return index >= 0 && index < layerCount() ? layers_[static_cast<size_t>(index)].get() : nullptr;
}

void LayerSwitcher::switchTo(int index) {
    if (!layer(index)) return;
    shown_ = index;
    for (int i = 0; i < layerCount(); ++i) layers_[static_cast<size_t>(i)]->setVisible(i == index);
}

bool LayerSwitcher::passesInputTo(const Node* child) const {
    // A child that is not one of the layers is not ours to hide.
    if (child == shownLayer()) return true;
    return std::none_of(layers_.begin(), layers_.end(), [&](const Ptr<Node>& l) { return l.get() == child; });
}

}  // namespace engine
