// The popups over the map and the shop: battery and tips boards, the pre-battle selection,
// and the name plates shown in the tips popup.
#pragma once

#include "Art.h"

namespace art::popups {

void registerBoards();
void registerNamePlates();

}  // namespace art::popups
