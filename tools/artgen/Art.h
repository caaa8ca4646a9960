// The picture registry of the resource generator. Each family file (Creatures.cpp, Guns.cpp,
// ...) registers its pictures with a size and a drawing function; the generator then draws
// them, packs the frames into the four sheets and writes the plain image files.
//
// A drawing function gets a cairo context whose origin is the top-left pixel of the picture,
// x to the right, y down, already cleared to transparent, w × h pixels.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace art {

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

enum class Sheet { Game, Stage, Shop, NewYear };

// Starts a family: the pictures registered after this call are grouped under `name` in the
// preview contact sheets ("creatures-crocodile", "guns", "title", ...).
void beginFamily(const std::string& name);

// A sprite frame named `name` (e.g. "Coin1.png") in one of the four sheets.
void frame(Sheet sheet, const std::string& name, int w, int h, DrawFn draw);

// A plain image file written to the resources directory (PNG, or JPEG for ".jpg" names).
void file(const std::string& name, int w, int h, DrawFn draw);

// A picture shipped both as a plain file and as a frame of `sheet`.
void both(Sheet sheet, const std::string& name, int w, int h, DrawFn draw);

// A text file written as it is to the resources directory (e.g. "snow.plist").
void textFile(const std::string& name, std::string content);

// Each family file defines one of these; main() calls them all in a fixed order.
void registerCreatures();
void registerBattle();
void registerScreens();
void registerProgramIcon();

}  // namespace art
