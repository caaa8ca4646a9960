// Mastering finishes a rendered sound before encoding: no offset, no silent tail, short fades
// at both ends (so playback never clicks) and a peak safely below full scale, leaving room
// for the small overshoot that lossy encoding adds.
#pragma once

#include "Signal.h"

namespace snd {

class Mastering {
public:
    // Effects: trims the inaudible tail, fades 2 ms in and 20 ms out, peaks at `peakDb` dBFS.
    static void finishEffect(Signal& s, double peakDb);
};

}  // namespace snd
