#include "Frame.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "Assert.h"
#include "Files.h"
#include "Log.h"
#include "Plist.h"

namespace engine {

namespace {
std::map<std::string, Ptr<Texture>>& sheetPictures() {
    static std::map<std::string, Ptr<Texture>> s;
    return s;
}
// Looked up by name for every picture made, hundreds of times a frame in a heavy battle (each
// hit number is a new label): hashed, not a tree of string compares.
std::unordered_map<std::string, Ptr<Frame>>& frames() {
    static std::unordered_map<std::string, Ptr<Frame>> f;
    return f;
}
std::set<std::string>& reported() {
    static std::set<std::string> r;
    return r;
}

// A picture size or frame edge in pixels. A damaged list may hold anything; what reaches the
// texture is clamped to what a picture can be, so later conversions to int stay defined.
constexpr int64_t kMostPixels = 1 << 16;
float pixels(const Value* v) { return static_cast<float>(std::clamp<int64_t>(v->asInt(), 0, kMostPixels)); }

// A frame from its list entry: [x, y, w, h], or [x, y, w, h, left, top, whole w, whole h] for a
// trimmed picture. Null when the entry is neither, or its part does not fit its whole picture.
Ptr<Frame> frameOf(const Value& r, const Ptr<Texture>& texture, const std::string& name) {
    if (r.size() != 4 && r.size() != 8) return nullptr;
    Rect rect(pixels(r.at(0)), pixels(r.at(1)), pixels(r.at(2)), pixels(r.at(3)));
    if (r.size() == 4) return make<Frame>(texture, rect, name);
    Vec2 offset(pixels(r.at(4)), pixels(r.at(5)));
    Size whole(pixels(r.at(6)), pixels(r.at(7)));
    if (offset.x + rect.size.width > whole.width || offset.y + rect.size.height > whole.height) return nullptr;
    return make<Frame>(texture, rect, name, whole, offset);
}
}  // namespace

bool FrameCache::loadSheet(const std::string& plistName) {
    PlistResult list = loadPlist(plistName);
    if (!list.root || !list.root->isDict()) {
        logWarning("cannot load frame list %s: %s", plistName.c_str(), list.error.empty() ? "not a dictionary" : list.error.c_str());
        return false;
    }
    std::string picture = list.root->stringFor("picture");
    Value* framesDict = list.root->find("frames");
    if (picture.empty() || !framesDict || !framesDict->isDict()) {
        logWarning("frame list %s has no picture or frames", plistName.c_str());
        return false;
    }
    // The picture lies beside its frame list.
    std::string dir;
    if (auto slash = plistName.rfind('/'); slash != std::string::npos) dir = plistName.substr(0, slash + 1);
    Size size;
    if (Value* s = list.root->find("size"); s && s->isArray() && s->size() == 2)
        size = Size(pixels(s->at(0)), pixels(s->at(1)));
    std::string path = Files::fullPath(dir + picture);
    Ptr<Texture> texture;
    if (path.empty())
        logWarning("missing picture %s of %s", (dir + picture).c_str(), plistName.c_str());
    else {
        // A damaged picture is reported and still used for whatever it decodes to.
        Files::checkWhole(dir + picture, path);
        texture = Texture::fromFile(path, size);
        sheetPictures()[plistName] = texture;
    }
    for (const auto& [name, r] : framesDict->entries()) {
        Ptr<Frame> frame = r->isArray() ? frameOf(*r, texture, name) : nullptr;
        if (!frame) {
            logWarning("frame %s in %s is malformed", name.c_str(), plistName.c_str());
            continue;
        }
        if (!frames().count(name)) frames()[name] = frame;
    }
    return true;
}

Frame::Frame(Ptr<Texture> texture, Rect pixels, std::string name, Size whole, Vec2 offset)
    : texture_(std::move(texture)), rect_(pixels), trim_(offset.x, offset.y, pixels.size.width, pixels.size.height),
      whole_(whole), name_(std::move(name)) {
    MG_ASSERT(offset.x >= 0 && offset.y >= 0 && trim_.maxX() <= whole.width && trim_.maxY() <= whole.height);
}

Rect Frame::partIn(Size shown, bool flipX, bool flipY) const {
    if (!trimmed()) return Rect(0, 0, shown.width, shown.height);
    const float sx = shown.width / whole_.width, sy = shown.height / whole_.height;
    const float left = flipX ? whole_.width - trim_.maxX() : trim_.minX();
    // Picture rows run top-down, the node's y up: unmirrored, the part's top is `top` rows down.
    const float bottom = flipY ? trim_.minY() : whole_.height - trim_.maxY();
    return Rect(left * sx, bottom * sy, trim_.size.width * sx, trim_.size.height * sy);
}

bool Frame::texturePoint(Vec2 p, Vec2& out) const {
    if (p.x < trim_.minX() || p.y < trim_.minY() || p.x >= trim_.maxX() || p.y >= trim_.maxY()) return false;
    out = Vec2(rect_.minX() + p.x - trim_.minX(), rect_.minY() + p.y - trim_.minY());
    return true;
}

Frame* FrameCache::peek(const std::string& name) {
    auto it = frames().find(name);
    return it == frames().end() ? nullptr : it->second.get();
}

Frame* FrameCache::find(const std::string& name) {
    Frame* f = peek(name);
    if (!f && reported().insert(name).second) {
        logWarning("missing frame: %s", name.c_str());
        Files::noteMissing(name);
    }
    return f;
}

void FrameCache::add(const Ptr<Frame>& frame) {
    if (frame && !frames().count(frame->name())) frames()[frame->name()] = frame;
}

size_t FrameCache::count() { return frames().size(); }

Texture* FrameCache::sheetPicture(const std::string& plistName) {
    auto it = sheetPictures().find(plistName);
    return it == sheetPictures().end() ? nullptr : it->second.get();
}

void FrameCache::clear() {
    frames().clear();
    sheetPictures().clear();
    reported().clear();
}

Ptr<FrameList> FrameList::create(float delay) {
    Ptr<FrameList> l = make<FrameList>();
    l->delay_ = delay;
    return l;
}

Ptr<FrameList> FrameList::fromNames(const std::vector<std::string>& names, float delay) {
    Ptr<FrameList> l = create(delay);
    for (const auto& n : names) l->addFrame(n);
    return l;
}

void FrameList::addFrame(const std::string& name) {
    if (Frame* f = FrameCache::find(name)) frames_.push_back(Ptr<Frame>(f));
}

void FrameList::addFrame(const Ptr<Frame>& frame) {
    if (frame) frames_.push_back(frame);
}

std::string numberedName(const std::string& stem, int n) { return stem + std::to_string(n) + ".png"; }

Ptr<FrameList> FrameList::numbered(const std::string& stem, std::initializer_list<int> numbers, float delay) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (int n : numbers) names.push_back(numberedName(stem, n));
    return fromNames(names, delay);
}

}  // namespace engine
