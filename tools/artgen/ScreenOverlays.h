// The pause, settings, revive and result overlays of a battle.
#pragma once

#include "Art.h"

namespace art::overlays {

void registerBoards();
void registerResults();

}  // namespace art::overlays
