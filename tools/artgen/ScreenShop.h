// The shop: its scene (background, tabs, hints, next button) and the pictures of its item rows.
#pragma once

#include "Art.h"

namespace art::shop {

void registerScene();
void registerRows();

}  // namespace art::shop
