#include "Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <set>

#include "Files.h"
#include "Log.h"
#include "PictureBands.h"

namespace engine {

namespace {
std::set<Texture*>& live() {
    static std::set<Texture*> s;
    return s;
}
std::map<std::string, Ptr<Texture>>& store() {
    static std::map<std::string, Ptr<Texture>> s;
    return s;
}

// A streamed picture holds at most kBandsHeld bands of about kBandBytes each beside the
// renderer's copy, instead of the whole decoded picture (26 MB for the biggest sheet).
constexpr size_t kBandBytes = 512 * 1024;
constexpr int kBandsHeld = 4;
}  // namespace

Texture::~Texture() {
    live().erase(this);
    // A decode still running is waited for, so its pixels are not lost.
    if (pending_.valid())
        if (SDL_Surface* s = pending_.get().surface) SDL_FreeSurface(s);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

Ptr<Texture> Texture::fromFile(const std::string& path, Size knownSize) {
    Ptr<Texture> t(new Texture());
    live().insert(t.get());
    t->path_ = path;
    // A size from a data file: anything outside 1..65536 (NaN too) means "decode to know".
    auto dimension = [](float v) { return v >= 1 && v <= 65536 ? static_cast<int>(v) : 0; };
    t->w_ = dimension(knownSize.width);
    t->h_ = dimension(knownSize.height);
    if (t->w_ <= 0 || t->h_ <= 0) t->decode();
    return t;
}

Ptr<Texture> Texture::fromPixels(int w, int h, const std::vector<uint32_t>& rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            uint32_t p = rgba[static_cast<size_t>(y * w + x)];
            row[x * 4 + 0] = static_cast<uint8_t>(p >> 24);
            row[x * 4 + 1] = static_cast<uint8_t>(p >> 16);
            row[x * 4 + 2] = static_cast<uint8_t>(p >> 8);
            row[x * 4 + 3] = static_cast<uint8_t>(p);
        }
    }
    return fromSurface(s);
}

Ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    Ptr<Texture> t(new Texture());
    live().insert(t.get());
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    t->surface_ = conv;
    t->decoded_ = true;
    t->failed_ = conv == nullptr;
    t->w_ = conv ? conv->w : 0;
    t->h_ = conv ? conv->h : 0;
    return t;
}

Ptr<Texture> Texture::fromTarget(SDL_Texture* target, int w, int h) {
    Ptr<Texture> t(new Texture());
    live().insert(t.get());
    t->texture_ = target;
    t->isTarget_ = true;
    t->decoded_ = true;
    t->w_ = w;
    t->h_ = h;
    return t;
}

Texture::Decoded Texture::decodeFile(const std::string& path) {
    Decoded d;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        d.error = IMG_GetError();
        return d;
    }
    // Pictures with alpha usually arrive as RGBA already: keep them rather than copy 32 MB.
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) {
        d.surface = raw;
    } else {
        d.surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        if (!d.surface) d.error = SDL_GetError();
        SDL_FreeSurface(raw);
    }
    return d;
}

void Texture::decodeInBackground() {
    if (decoded_ || pending_.valid() || path_.empty()) return;
    // The image library sets itself up on first use; do that here, not on two threads at once.
    static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)ready;
    pending_ = std::async(std::launch::async, [path = path_] {
        Decoded d = decodeFile(path);
        SDL_TLSCleanup();  // SDL keeps an error text per thread; this one ends here
        return d;
    });
}

void Texture::streamInBackground() {
    if (decoded_ || texture_ || decoding() || path_.empty() || isTarget_) return;
    bands_ = std::make_unique<PictureBands>(path_, kBandBytes, kBandsHeld);
}

bool Texture::uploadSome(SDL_Renderer* renderer, bool wait) {
    if (!bands_) return true;
    // A file that cannot be streamed, or a renderer that will not take it: textureFor decodes
    // it whole and says what went wrong.
    auto giveUp = [this] {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        owner_ = nullptr;
        bands_.reset();
        return true;
    };
    if (!renderer || bands_->width() == 0) return giveUp();
    const int w = bands_->width(), h = bands_->height();
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture_) return giveUp();
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        owner_ = renderer;
        w_ = w;
        h_ = h;
    }
    // A frame takes no more than the worker may hold, so one upload stays short.
    PictureBands::Band band;
    for (int n = 0; (wait || n < kBandsHeld) && bands_->take(band, wait); ++n) {
        const SDL_Rect rows{0, band.top, w, band.rows};
        if (SDL_UpdateTexture(texture_, &rows, band.pixels.data(), w * 4) != 0) return giveUp();
    }
    if (bands_->failed()) return giveUp();  // damaged part way
    if (!bands_->done()) return false;
    bands_.reset();
    return true;
}

void Texture::decode() {
    if (decoded_) return;
    decoded_ = true;
    Decoded d = pending_.valid() ? pending_.get() : decodeFile(path_);
    surface_ = d.surface;
    if (!surface_) {
        failed_ = true;
        logWarning("cannot decode picture %s: %s", path_.c_str(), d.error.c_str());
        return;
    }
    w_ = surface_->w;
    h_ = surface_->h;
}

int Texture::width() { return w_; }
int Texture::height() { return h_; }

bool Texture::valid() {
    if (isTarget_ || texture_) return true;
    decode();
    return !failed_;
}

SDL_Surface* Texture::surface() {
    decode();
    return surface_;
}

SDL_Texture* Texture::textureFor(SDL_Renderer* renderer) {
    if (isTarget_) return texture_;
    // A picture half streamed is finished first: a partial one must not be drawn.
    if (bands_ && owner_ && owner_ != renderer) uploadSome(nullptr, false);  // drops it
    if (bands_) uploadSome(renderer, true);
    if (texture_ && owner_ == renderer) return texture_;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    SDL_Surface* s = surface();
    if (!s || !renderer) return nullptr;
    texture_ = SDL_CreateTextureFromSurface(renderer, s);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        owner_ = renderer;
        // The renderer holds its own copy now; a file decodes again if its pixels are read.
        releasePixels();
    }
    return texture_;
}

uint8_t Texture::alphaAt(int x, int y) {
    SDL_Surface* s = surface();
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return row[x * 4 + 3];
}

void Texture::releasePixels() {
    // Only a file can give its pixels back; pictures made from pixels keep them.
    if (!texture_ || isTarget_ || !surface_ || path_.empty()) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    decoded_ = false;
}

void Texture::forgetRenderer() {
    bands_.reset();  // its bands went to the renderer that is gone
    // A render target lives only on its renderer: its picture goes with it (it then draws
    // nothing), and it must not be destroyed again once the renderer has freed it.
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
}

Ptr<Texture> TextureStore::get(const std::string& name) {
    auto it = store().find(name);
    if (it != store().end()) return it->second;
    std::string path = Files::fullPath(name);
    if (path.empty()) {
        logWarning("missing picture: %s", name.c_str());
        store()[name] = nullptr;  // log once per name
        return nullptr;
    }
    Files::checkWhole(name, path);
    Ptr<Texture> t = Texture::fromFile(path);
    if (!t->valid()) {
        Files::noteMissing(name);
        t = nullptr;
    }
    store()[name] = t;
    return t;
}

void TextureStore::releaseUnused() {
    for (auto it = store().begin(); it != store().end();) {
        if (it->second && it->second->refCount() == 1)
            it = store().erase(it);
        else
            ++it;
    }
}

bool TextureStore::holds(const std::string& name) {
    auto it = store().find(name);
    return it != store().end() && it->second;
}

void TextureStore::clear() { store().clear(); }

void TextureStore::forgetRenderer() {
    for (Texture* t : live()) t->forgetRenderer();
}

}  // namespace engine
