// Frame is a named rectangle of a texture: one picture of a sprite sheet, or a whole file.
// A sheet may keep only the part of a picture that is not transparent (the frame is then
// trimmed): the rectangle holds that part, and the frame knows the whole picture's size and
// where the part lies in it, so everything that draws it lays the part where it was.
// FrameCache is the one process-wide cache of frames, filled from our frame lists
// (an XML property list: "picture" → the sheet's image file, "size" → [w, h], "frames" →
// name → [x, y, w, h] in pixels with the origin at the top-left, or for a trimmed picture
// [x, y, w, h, left, top, whole w, whole h], the part's place in the whole picture). Frame
// names are unique across sheets; loading a name twice keeps the first.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Texture.h"

namespace engine {

class Frame : public Object {
public:
    Frame(Ptr<Texture> texture, Rect pixels, std::string name)
        : texture_(std::move(texture)), rect_(pixels), trim_(0, 0, pixels.size.width, pixels.size.height), whole_(pixels.size), name_(std::move(name)) {}
    // A trimmed picture: `pixels` is the part kept, at `offset` (from the top-left) in a
    // picture of `whole` size.
    Frame(Ptr<Texture> texture, Rect pixels, std::string name, Size whole, Vec2 offset);
    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }  // pixels in the texture, top-left origin
    Size size() const { return whole_; }  // the whole picture
    // Where rect()'s pixels lie in the whole picture, top-left origin.
    const Rect& trim() const { return trim_; }
    bool trimmed() const { return !(trim_.size == whole_); }
    // The part's quad in the space of a node that shows the whole picture over `shown`
    // (origin at the lower left), mirrored like the node's picture.
    Rect partIn(Size shown, bool flipX, bool flipY) const;
    // A point of the whole picture (top-left origin, in its pixels) as a texture pixel;
    // false when the point lies outside the kept part.
    bool texturePoint(Vec2 inPicture, Vec2& texturePixel) const;
    const std::string& name() const { return name_; }

private:
    Ptr<Texture> texture_;
    Rect rect_;
    Rect trim_;
    Size whole_;
    std::string name_;
};

class FrameCache {
public:
    // Adds the frames of one sheet. Returns false (and logs why) when the list is missing or
    // malformed; a missing picture still adds the frames, which then draw nothing.
    static bool loadSheet(const std::string& plistName);
    // The picture of a loaded sheet, or null (not loaded, or its picture is missing).
    static Texture* sheetPicture(const std::string& plistName);
    // The frame, or null; a miss is logged once per name and recorded as missing.
    static Frame* find(const std::string& name);
    // The same without logging (for "does it exist" checks).
    static Frame* peek(const std::string& name);
    static void add(const Ptr<Frame>& frame);
    static size_t count();
    static void clear();
};

// The n-th picture of a numbered series: stem + n + ".png" ("roadBlock" 2 → "roadBlock2.png").
std::string numberedName(const std::string& stem, int n);

// FrameList is a prepared frame animation: frames (names may repeat) with one delay per frame.
class FrameList : public Object {
public:
    static Ptr<FrameList> create(float delay);
    // Frames by name; a missing name is skipped (and logged by the cache).
    static Ptr<FrameList> fromNames(const std::vector<std::string>& names, float delay);
    // The frames of a numbered series: stem + n + ".png" for each n, in the given order.
    static Ptr<FrameList> numbered(const std::string& stem, std::initializer_list<int> numbers, float delay);
    void addFrame(const std::string& name);
    void addFrame(const Ptr<Frame>& frame);
    const std::vector<Ptr<Frame>>& frames() const { return frames_; }
    float delay() const { return delay_; }
    float duration() const { return delay_ * static_cast<float>(frames_.size()); }

private:
    std::vector<Ptr<Frame>> frames_;
    float delay_ = 0.1f;
};

}  // namespace engine
