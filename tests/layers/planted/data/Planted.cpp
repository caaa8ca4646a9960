// Game data must not see the battle: the layer check has to refuse this include.
#include <string>

#include "Game.h"
