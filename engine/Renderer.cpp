#include "Renderer.h"

#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "App.h"
#include "Log.h"
#include "Node.h"
#include "Scene.h"

namespace engine {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "our vertex must match the renderer's");

namespace {
SDL_Window* gWindow = nullptr;
SDL_Renderer* gRenderer = nullptr;
SDL_Surface* gSurface = nullptr;  // headless target
DrawList gList;
Renderer::FrameTimes gTimes;  // of the last drawFrame

SDL_BlendMode sdlBlend(Blend b) { return b == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

void outputSize(int& w, int& h) {
    w = 960;
    h = 640;
    if (gRenderer) SDL_GetRendererOutputSize(gRenderer, &w, &h);
}
}  // namespace

bool Renderer::openWindow(const std::string& title, int width, int height) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning("cannot start video: %s", SDL_GetError());
        return false;
    }
    // Flat pictures need no depth or stencil buffer; without them the window's buffers are
    // smaller (on a software GL, by a screenful of memory).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    gWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!gWindow) {
        logWarning("cannot open a window: %s", SDL_GetError());
        return false;
    }
    // GLES2 first, as on the phone: the same drawing path, and it builds its shaders as they are
    // first used rather than all of them up front. SDL_RENDER_DRIVER in the environment still
    // chooses; without GLES2 the default GL renderer is taken, then the software one.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!gRenderer) gRenderer = SDL_CreateRenderer(gWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!gRenderer) {
        logWarning("cannot create a renderer: %s", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    return true;
}

bool Renderer::openHeadless() {
    close();
    gSurface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    if (!gSurface) return false;
    gRenderer = SDL_CreateSoftwareRenderer(gSurface);
    return gRenderer != nullptr;
}

void Renderer::close() {
    TextureStore::forgetRenderer();
    if (gRenderer) SDL_DestroyRenderer(gRenderer);
    if (gWindow) SDL_DestroyWindow(gWindow);
    if (gSurface) SDL_FreeSurface(gSurface);
    gRenderer = nullptr;
    gWindow = nullptr;
    gSurface = nullptr;
}

bool Renderer::isOpen() { return gRenderer != nullptr; }
SDL_Window* Renderer::window() { return gWindow; }
SDL_Renderer* Renderer::sdl() { return gRenderer; }

std::string Renderer::name() {
    SDL_RendererInfo info;
    if (!gRenderer || SDL_GetRendererInfo(gRenderer, &info) != 0 || !info.name) return "";
    return info.name;
}
DrawList& Renderer::frameList() { return gList; }

void Renderer::buildDrawList(Node* root, DrawList& list, int outWidth, int outHeight, bool flipY) {
    list.clear();
    list.setTarget(outWidth, outHeight);
    if (!root) return;
    DrawContext ctx(list);
    float sx = static_cast<float>(outWidth) / App::kDesignWidth, sy = static_cast<float>(outHeight) / App::kDesignHeight;
    ctx.view = flipY ? Affine{sx, 0, 0, sy, 0, 0} : Affine{sx, 0, 0, -sy, 0, static_cast<float>(outHeight)};
    root->visit(ctx, Affine::identity(), 255, Color3B{});
}

void Renderer::submit(const DrawList& list) {
    if (!gRenderer) return;
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    const auto* sdlVerts = reinterpret_cast<const SDL_Vertex*>(verts.data());
    for (const Batch& b : list.batches()) {
        SDL_Texture* tex = b.texture ? b.texture->textureFor(gRenderer) : nullptr;
        if (b.texture && !tex) continue;  // a picture that did not load draws nothing
        if (tex) SDL_SetTextureBlendMode(tex, sdlBlend(b.blend));
        else SDL_SetRenderDrawBlendMode(gRenderer, sdlBlend(b.blend));
        // Only the batch's own vertices: the renderer copies and transforms what it is given.
        SDL_RenderGeometry(gRenderer, tex, sdlVerts + b.firstVertex, b.vertexCount, idx.data() + b.firstIndex,
                           b.indexCount);
    }
}

void Renderer::drawFrame() {
    if (!gRenderer) return;
    int w, h;
    outputSize(w, h);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    const Uint64 start = SDL_GetPerformanceCounter();
    buildDrawList(App::get().runningScene(), gList, w, h);
    const Uint64 built = SDL_GetPerformanceCounter();
    submit(gList);
    const Uint64 submitted = SDL_GetPerformanceCounter();
    SDL_RenderPresent(gRenderer);
    const Uint64 presented = SDL_GetPerformanceCounter();
    const double us = 1e6 / static_cast<double>(SDL_GetPerformanceFrequency());
    gTimes = {(built - start) * us, (submitted - built) * us, (presented - submitted) * us,
              static_cast<int>(gList.batches().size())};
}

const Renderer::FrameTimes& Renderer::lastFrameTimes() { return gTimes; }

void Renderer::prepare(Texture* texture) {
    if (!gRenderer || !texture) return;
    if (texture->textureFor(gRenderer)) texture->releasePixels();
}

bool Renderer::prepareSome(Texture* texture) {
    if (!gRenderer || !texture) return true;
    return texture->uploadSome(gRenderer, false);
}

namespace {
// A renderer that draws on the graphics card; SDL's software one reads past the bottom row
// of a picture that fills a target when the triangles themselves are mirrored.
bool drawsOnTheCard() {
    SDL_RendererInfo info;
    return !gSurface && SDL_GetRendererInfo(gRenderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

// Draws a tree on black into a target; `read` (when given) takes the target's pixels before
// the renderer goes back to what it drew into before. False when they could not be read.
bool drawInto(SDL_Texture* target, Node* root, int width, int height, bool flipY, SDL_Surface* read) {
    SDL_Texture* previous = SDL_GetRenderTarget(gRenderer);
    SDL_SetRenderTarget(gRenderer, target);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    DrawList list;
    Renderer::buildDrawList(root, list, width, height, flipY);
    Renderer::submit(list);
    const bool ok = !read || SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels, read->pitch) == 0;
    SDL_SetRenderTarget(gRenderer, previous);
    return ok;
}

// On the card the picture stays there: the tree is drawn mirrored into a target that is kept,
// so nothing waits for the card to finish or holds a second copy of the pixels.
Ptr<Texture> renderOnTheCard(Node* root, int width, int height) {
    SDL_Texture* target = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        logWarning("cannot create a snapshot: %s", SDL_GetError());
        return nullptr;
    }
    drawInto(target, root, width, height, true, nullptr);
    return Texture::fromTarget(target, width, height);
}
}  // namespace

Ptr<Texture> Renderer::renderToTexture(Node* root, int width, int height) {
    if (!gRenderer) return nullptr;
    if (drawsOnTheCard()) return renderOnTheCard(root, width, height);
    // In software the tree is drawn upright and its rows are turned over in memory, since a
    // flipped copy on the renderer is slow.
    SDL_Texture* target = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target || !pixels) {
        logWarning("cannot create a snapshot: %s", SDL_GetError());
        if (target) SDL_DestroyTexture(target);
        if (pixels) SDL_FreeSurface(pixels);
        return nullptr;
    }
    const bool read = drawInto(target, root, width, height, false, pixels);
    SDL_DestroyTexture(target);
    if (!read) {
        logWarning("cannot read a snapshot: %s", SDL_GetError());
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    auto* rows = static_cast<uint8_t*>(pixels->pixels);
    std::vector<uint8_t> row(static_cast<size_t>(pixels->pitch));
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = rows + top * pixels->pitch;
        uint8_t* b = rows + bottom * pixels->pitch;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    return Texture::fromSurface(pixels);
}

namespace {
SDL_Surface* readFrame() {
    if (gSurface) {
        SDL_RenderFlush(gRenderer);
        gSurface->refcount++;
        return gSurface;
    }
    if (!gRenderer) return nullptr;
    int w, h;
    outputSize(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s && SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}
}  // namespace

bool Renderer::savePNG(const std::string& path) {
    SDL_Surface* s = readFrame();
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) logWarning("cannot write %s: %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Color4B Renderer::pixelAt(int x, int y) {
    SDL_Surface* s = readFrame();
    Color4B c{0, 0, 0, 0};
    if (!s) return c;
    int px = x * s->w / 960, py = (639 - y) * s->h / 640;
    if (px >= 0 && py >= 0 && px < s->w && py < s->h) {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + py * s->pitch + px * 4;
        c = {p[0], p[1], p[2], p[3]};
    }
    SDL_FreeSurface(s);
    return c;
}

}  // namespace engine
