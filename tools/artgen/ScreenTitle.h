// The title page and the loading scene's intro picture.
#pragma once

#include "Art.h"

namespace art::title {

void registerBackdrop();
void registerSprites();
void registerComic();

}  // namespace art::title
