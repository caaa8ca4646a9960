// Renderer draws the scene tree through SDL's geometry call: the window's renderer on the
// desktop, or a software renderer on a 960 × 640 surface in headless runs (screenshots work
// without a display). Exact fit: the 960 × 640 design area is stretched to the output in
// both directions. Only the scene on top of the stack is drawn.
#pragma once

#include <string>

#include "DrawList.h"
#include "Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Node;

class Renderer {
public:
    // Where the last drawFrame spent its time, in microseconds, and how many batches it drew.
    struct FrameTimes {
        double buildUs = 0;
        double submitUs = 0;
        double presentUs = 0;
        int batches = 0;
    };

    // Opens a resizable window with the given caption.
    static bool openWindow(const std::string& title, int width, int height);
    // A software renderer on an off-screen 960 × 640 surface.
    static bool openHeadless();
    static void close();
    static bool isOpen();
    static SDL_Window* window();
    static SDL_Renderer* sdl();
    // The name SDL gives the renderer in use ("opengles2", "opengl", "software"), or "" when none is open.
    static std::string name();

    // Builds the draw list of a tree for an output of the given pixel size.
    static void buildDrawList(Node* root, DrawList& list, int outWidth, int outHeight, bool flipY = false);
    // Submits a draw list to the current target.
    static void submit(const DrawList& list);
    // Clears, draws the top scene and presents.
    static void drawFrame();
    // Renders a tree into a new 960 × 640 texture, stored upside down (row 0 at the bottom)
    // so that a sprite flipped vertically shows it upright.
    static Ptr<Texture> renderToTexture(Node* root, int width = 960, int height = 640);
    // The last drawn frame as a PNG (headless surface or window contents).
    static bool savePNG(const std::string& path);
    // RGBA pixel of the last drawn frame at design-space coordinates (tests).
    static Color4B pixelAt(int x, int y);
    static DrawList& frameList();
    // Decodes and uploads a picture now (behind a loading bar) rather than at its first draw,
    // then frees the decoded pixels, since the renderer keeps its own copy. Nothing without
    // a renderer.
    static void prepare(Texture* texture);
    // Uploads the bands of a streamed picture (Texture::streamInBackground) decoded so far;
    // true once it is on the renderer whole, or when there is nothing to stream (or no
    // renderer), so prepare has the last word.
    static bool prepareSome(Texture* texture);
    static const FrameTimes& lastFrameTimes();
};

}  // namespace engine
