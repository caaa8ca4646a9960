// Display opens what the desktop program draws on: a 960 × 640 window captioned with the
// game's name, or the off-screen surface of a headless run. The engine's view name is a
// different thing and never reaches the caption.
#pragma once

namespace desktop {

inline constexpr const char* kWindowTitle = "Marsh Guard";

// True when the window (or the headless surface) and its renderer are open.
bool openDisplay(bool headless);

}  // namespace desktop
