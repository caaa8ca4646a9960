/*
 * Keeps one shared LaunchOptions, built with its defaults on first use.
 */
#include "Launch.h"

namespace engine {

LaunchOptions& launchOptions() {
    static LaunchOptions options;
    return options;
}

}  // namespace engine
