// AudioLog writes what the game asks of the audio service to a file, one line per music or
// effect play, stop, pause, resume and volume change: FRAME<TAB>EVENT, where FRAME is the
// number of the frame being stepped (0 before the first). Tests and people read it to check
// what a screen sounds like.
#pragma once

#include <cstdio>
#include <string>

namespace desktop {

class AudioLog {
public:
    AudioLog() = default;
    AudioLog(const AudioLog&) = delete;
    AudioLog& operator=(const AudioLog&) = delete;
    // Stops listening and closes the file.
    ~AudioLog();

    // Starts writing to `path` (truncated). False when it cannot be opened.
    bool open(const std::string& path);

private:
    FILE* file_ = nullptr;
};

}  // namespace desktop
