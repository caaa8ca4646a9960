// ImageItem is a menu item shown as a picture: a normal picture, and optionally a picture for
// the selected state and one for the disabled state. The pictures come from frame names,
// picture files, or ready nodes (usually sprites, possibly running their own animations).
//
// - The normal picture is the item's child with tag 1 (the selected one tag 2, the disabled
//   one tag 3), so the game can reach it to change its frame.
// - Each picture sits with its lower-left corner at the item's origin (anchor (0, 0)) and keeps
//   its own scale; the item's content size is the box of the picture it currently shows. It
//   follows every change of state; after changing a picture's frame or scale by hand, call
//   refresh().
// - While selected the item shows its selected picture; without one it shows the normal
//   picture tinted a little darker. While disabled it shows its disabled picture, or the
//   normal one when it has none.
// - A selected or disabled picture named but missing counts as not given (the miss is still
//   logged); a missing normal picture leaves an empty item that is never hit.
#pragma once

#include <string>

#include "MenuItem.h"

namespace engine {

class ImageItem : public MenuItem {
public:
    static constexpr int kNormalTag = 1;
    static constexpr int kSelectedTag = 2;
    static constexpr int kDisabledTag = 3;

    // Empty names mean "no such picture".
    static Ptr<ImageItem> fromFrames(const std::string& normal, Callback cb = {});
    static Ptr<ImageItem> fromFrames(const std::string& normal, const std::string& selected,
                                     const std::string& disabled = "", Callback cb = {});
    static Ptr<ImageItem> fromFiles(const std::string& normal, Callback cb = {});
    static Ptr<ImageItem> fromFiles(const std::string& normal, const std::string& selected,
                                    const std::string& disabled = "", Callback cb = {});
    static Ptr<ImageItem> create(Ptr<Node> normal, Callback cb = {});
    static Ptr<ImageItem> create(Ptr<Node> normal, Ptr<Node> selected, Ptr<Node> disabled = Ptr<Node>(),
                                 Callback cb = {});

    const char* className() const override { return "ImageItem"; }

    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    Node* disabledImage() const { return disabled_.get(); }
    void setNormalImage(Ptr<Node> image);
    void setSelectedImage(Ptr<Node> image);
    void setDisabledImage(Ptr<Node> image);

    void select() override;
    void unselect() override;
    void setEnabled(bool e) override;
    // Shows the picture of the current state and takes its size.
    void refresh();

private:
    void replaceImage(Ptr<Node>& slot, Ptr<Node> image, int tag);
    Node* shown() const;

    Ptr<Node> normal_, selected_, disabled_;
    bool darkened_ = false;
    Color3B normalColor_;  // the normal picture's own colour while it is darkened
};

}  // namespace engine
