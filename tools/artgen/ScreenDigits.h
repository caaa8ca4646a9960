// The digit maps of the character-map labels.
#pragma once

#include "Art.h"

namespace art::digits {

void registerDigits();

}  // namespace art::digits
