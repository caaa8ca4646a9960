// The reward layers: the lottery's slot machine and the daily login reward.
#pragma once

#include "Art.h"

namespace art::rewards {

void registerLottery();
void registerDaily();

}  // namespace art::rewards
