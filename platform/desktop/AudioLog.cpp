/*
 * Turns audio events into lines stamped with the current frame number; the listener keeps the open
 * file handle, so the destructor detaches it before closing the file.
 */
#include "AudioLog.h"

#include <cinttypes>

#include "App.h"
#include "Audio.h"

namespace desktop {

bool AudioLog::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    engine::Audio::setListener([f = file_](const std::string& event) {
        std::fprintf(f, "%" PRIu64 "\t%s\n", engine::App::get().frame(), event.c_str());
    });
    return true;
}

AudioLog::~AudioLog() {
    if (!file_) return;
    engine::Audio::setListener(nullptr);
    std::fclose(file_);
}

}  // namespace desktop
