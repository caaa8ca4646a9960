#include "Frame.h"

#include <algorithm>
#include <set>
#include <unordered_map>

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
        if (!r->isArray() || r->size() != 4) {
            logWarning("frame %s in %s is malformed", name.c_str(), plistName.c_str());
            continue;
        }
        Rect rect(pixels(r->at(0)), pixels(r->at(1)), pixels(r->at(2)), pixels(r->at(3)));
        if (!frames().count(name)) frames()[name] = make<Frame>(texture, rect, name);
    }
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
