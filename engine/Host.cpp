/*
 * Keeps one process-wide bridge pointer, null until setBridge stores one.
 */
#include "Host.h"

namespace engine {

namespace {
HostBridge* current = nullptr;
}

void Host::setBridge(HostBridge* bridge) { current = bridge; }
HostBridge* Host::bridge() { return current; }

}  // namespace engine
