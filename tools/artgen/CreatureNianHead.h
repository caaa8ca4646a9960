// The nian's head: golden mane, horn, red face and its expressions, drawn around the centre
// of the face. The body and poses are in CreatureNian.cpp.
#pragma once

#include <cairo.h>

namespace art::creature {

enum class NianFace { Angry, Roar, Hurt, Dead, Shocked };

void nianHead(cairo_t* cr, double cx, double cy, NianFace face);

}  // namespace art::creature
