// The stage map: scenery tiles, path stones, level buttons, signs and its head-up display.
#pragma once

#include "Art.h"

namespace art::map {

void registerBackdrop();
void registerPath();
void registerHud();

}  // namespace art::map
