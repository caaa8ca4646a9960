/*
 * The signal handler only records the signal's number; everything else happens in ordinary code
 * that polls it.
 */
#include "StopSignal.h"

#include <csignal>

namespace desktop {

namespace {
// This type can be written whole from inside a handler.
volatile std::sig_atomic_t caught = 0;
void onStop(int sig) { caught = sig; }
}  // namespace

void StopSignal::install() {
    std::signal(SIGINT, onStop);
    std::signal(SIGTERM, onStop);
}

bool StopSignal::requested() { return caught != 0; }
int StopSignal::signal() { return caught; }
void StopSignal::reset() { caught = 0; }

}  // namespace desktop
