// Display opens what the desktop program draws on: a window captioned with the game's name
// and showing its icon, at the size and in the full-screen state of the last run, or the
// off-screen surface of a headless run. The engine's view name is a different thing and
// never reaches the caption.
#pragma once

#include "DesktopSettings.h"

namespace desktop {

inline constexpr const char* kWindowTitle = "Marsh Guard";
// The window's icon among the resources (the art generator draws it with the menu icons).
inline constexpr const char* kWindowIcon = "WindowIcon.png";

// True when the window (or the headless surface) and its renderer are open.
bool openDisplay(bool headless, const DesktopSettings& settings = {});

}  // namespace desktop
