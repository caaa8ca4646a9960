// Texture is a picture the renderer can draw: loaded from a PNG or JPEG file, made from
// pixels, or rendered into (snapshots). Decoding is deferred until the pixels are first
// needed, so loading a sheet's frame list is cheap when nothing is drawn (logic tests); a
// loading screen may have it done on a worker thread meanwhile.
// TextureStore shares loaded pictures by name, since some are loaded per shot.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Object.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class PictureBands;

class Texture : public Object {
public:
    ~Texture() override;
    // A picture file at `path`; `knownSize` avoids decoding just to learn the size.
    static Ptr<Texture> fromFile(const std::string& path, Size knownSize = {});
    // 32-bit RGBA pixels, row 0 at the top.
    static Ptr<Texture> fromPixels(int w, int h, const std::vector<uint32_t>& rgba);
    // Takes ownership of a surface.
    static Ptr<Texture> fromSurface(SDL_Surface* surface);

    int width();
    int height();
    const std::string& path() const { return path_; }
    bool valid();  // the file decoded

    // Starts decoding a picture file on a worker thread, so a loading screen can go on while
    // it runs; whatever reads the pixels next waits for it. Nothing when already decoded.
    void decodeInBackground();
    // Starts decoding a picture file on a worker a band of rows at a time, for uploadSome to
    // put on a renderer as the bands come, so the whole decoded picture is never held.
    // Nothing when already decoded, uploaded or decoding.
    void streamInBackground();
    // Uploads the bands streamed so far (without `wait`, at most as many as the worker may
    // hold: one frame's share); true once the picture is on the renderer whole, or
    // when there is nothing to stream (a file that cannot be streamed is then left to
    // textureFor, which decodes it whole). With `wait`, waits for the rest of the bands.
    bool uploadSome(SDL_Renderer* renderer, bool wait);
    // The pixels as a surface (decoded on demand; null when the file does not decode).
    SDL_Surface* surface();
    // The renderer-side texture, uploaded on demand; a picture file then frees its decoded
    // pixels, since the renderer keeps its own copy.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    // Renderer-side render target (snapshots): created by the renderer.
    static Ptr<Texture> fromTarget(SDL_Texture* target, int w, int h);

    // Alpha of one pixel (0..255), row 0 at the top; 0 outside.
    uint8_t alphaAt(int x, int y);
    // Frees the decoded pixels of a picture file once the renderer holds its own copy; they
    // are decoded again when something reads them (surface, alphaAt, another renderer).
    void releasePixels();
    // True while a decode started by decodeInBackground has not been taken in yet.
    bool decoding() const { return pending_.valid() || bands_ != nullptr; }
    // True while a decode started by streamInBackground is not whole on the renderer.
    bool streaming() const { return bands_ != nullptr; }
    // True while the decoded pixels are in memory.
    bool holdsPixels() const { return surface_ != nullptr; }
    // True once uploaded to a renderer (or a render target).
    bool uploaded() const { return texture_ != nullptr && !bands_; }
    // Drops the renderer-side copy (the renderer went away).
    void forgetRenderer();

private:
    // What decoding a file gives: RGBA pixels, or null and the reason.
    struct Decoded {
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    static Decoded decodeFile(const std::string& path);

    Texture() = default;
    void decode();

    std::string path_;
    int w_ = 0, h_ = 0;
    bool decoded_ = false;
    bool failed_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    bool isTarget_ = false;
    std::future<Decoded> pending_;  // a decode running on a worker thread
    std::unique_ptr<PictureBands> bands_;  // a streamed decode, while its upload is not done
};

class TextureStore {
public:
    // The picture file `name` from the resources (shared), or null when missing.
    static Ptr<Texture> get(const std::string& name);
    // Lets go of the pictures nobody but the store still holds, pixels and renderer copy
    // alike; they load again when next asked for. Missing names stay noted.
    static void releaseUnused();
    // True while the picture file `name` is loaded in the store.
    static bool holds(const std::string& name);
    static void clear();
    static void forgetRenderer();
};

}  // namespace engine
