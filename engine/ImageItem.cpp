/*
 * Builds menu items out of up to three child pictures and shows the one that fits the item's
 * state. The factories all end in the four-argument create, which fills the slots through the
 * setters. Swapping a picture or changing state leads to refresh(), which asks shown() for the
 * picture and then sets visibility, tint and item size. The tint relies on darkened_ and
 * normalColor_ together: the saved colour counts only while darkened_ is true.
 */
#include "ImageItem.h"

#include "Sprite.h"

namespace engine {

namespace {

// A sprite from `name` through `make`, or null when the name is empty or the picture missing.
template <class Make>
Ptr<Node> optionalPicture(const std::string& name, Make make) {
    if (name.empty()) return nullptr;
    Ptr<Sprite> s = make(name);
    // A sprite without a frame is dropped here, so shown() falls back as if no name had been
    // given.
    return s->frame() ? Ptr<Node>(s) : nullptr;
}

Ptr<Sprite> spriteFromFrame(const std::string& n) { return Sprite::createWithFrameName(n); }
Ptr<Sprite> spriteFromFile(const std::string& n) { return Sprite::createWithFile(n); }

}  // namespace

Ptr<ImageItem> ImageItem::fromFrames(const std::string& normal, Callback cb) {
    return fromFrames(normal, "", "", std::move(cb));
}

Ptr<ImageItem> ImageItem::fromFrames(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback cb) {
    // The normal picture skips optionalPicture, so its sprite becomes a child even when it has no
    // frame.
    return create(spriteFromFrame(normal), optionalPicture(selected, spriteFromFrame),
                  optionalPicture(disabled, spriteFromFrame), std::move(cb));
}

Ptr<ImageItem> ImageItem::fromFiles(const std::string& normal, Callback cb) {
    return fromFiles(normal, "", "", std::move(cb));
}

Ptr<ImageItem> ImageItem::fromFiles(const std::string& normal, const std::string& selected,
                                    const std::string& disabled, Callback cb) {
    return create(spriteFromFile(normal), optionalPicture(selected, spriteFromFile),
                  optionalPicture(disabled, spriteFromFile), std::move(cb));
}

Ptr<ImageItem> ImageItem::create(Ptr<Node> normal, Callback cb) {
    return create(std::move(normal), nullptr, nullptr, std::move(cb));
}

Ptr<ImageItem> ImageItem::create(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled, Callback cb) {
    Ptr<ImageItem> item = make<ImageItem>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(cb));
    return item;
}

void ImageItem::setNormalImage(Ptr<Node> image) {
    // The outgoing picture gets its own colour back. Clearing darkened_ then lets refresh() save
    // the new picture's colour before tinting it.
    if (darkened_ && normal_) normal_->setColor(normalColor_);
    darkened_ = false;
    replaceImage(normal_, std::move(image), kNormalTag);
}
void ImageItem::setSelectedImage(Ptr<Node> image) { replaceImage(selected_, std::move(image), kSelectedTag); }
void ImageItem::setDisabledImage(Ptr<Node> image) { replaceImage(disabled_, std::move(image), kDisabledTag); }

void ImageItem::replaceImage(Ptr<Node>& slot, Ptr<Node> image, int tag) {
    if (slot == image) return;
    // Must run before the slot is overwritten, while it still names the old child.
    if (slot) removeChild(slot.get());
    slot = std::move(image);
    if (slot) {
        slot->setAnchor({0, 0});
        slot->setPosition(0, 0);
        addChild(slot, 0, tag);
    }
    refresh();
}

void ImageItem::select() {
    // The base runs first because refresh() reads the state back through isSelected().
    MenuItem::select();
    refresh();
}

void ImageItem::unselect() {
    MenuItem::unselect();
    refresh();
}

void ImageItem::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    refresh();
}

Node* ImageItem::shown() const {
    // Disabled is tested before selected; a state without its picture falls through, at last to
    // the normal one, which may be null.
    if (!enabled() && disabled_) return disabled_.get();
    if (isSelected() && selected_) return selected_.get();
    return normal_.get();
}

void ImageItem::refresh() {
    Node* show = shown();
    for (Node* p : {normal_.get(), selected_.get(), disabled_.get()})
        if (p) p->setVisible(p == show);
    // Without a selected picture the pressed state is the normal one, a quarter darker.
    bool darken = show && show == normal_.get() && isSelected() && enabled();
    // Acts only on a change. A repeated refresh() would otherwise save the dark colour as the
    // picture's own: 255 becomes 191, then 143.
    if (darken != darkened_) {
        if (darken) {
            normalColor_ = normal_->color();
            normal_->setColor({static_cast<uint8_t>(normalColor_.r * 3 / 4), static_cast<uint8_t>(normalColor_.g * 3 / 4),
                               static_cast<uint8_t>(normalColor_.b * 3 / 4)});
        } else {
            normal_->setColor(normalColor_);
        }
        darkened_ = darken;
    }
    // The bounding box takes in the picture's scale; with nothing to show the item shrinks to zero
    // size.
    setSize(show ? show->boundingBox().size : Size());
}

}  // namespace engine
