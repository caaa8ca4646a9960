// The electric-shock look shared by every shocked creature.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace art::creature {

// Draws `body` lit by an electric shock: a blue halo, a blue-white tint over the body and
// crackling bolts across and around it.
void shockOverlay(cairo_t* cr, double w, double h, const std::function<void()>& body, std::uint32_t seed);

}  // namespace art::creature
