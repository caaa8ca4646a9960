// FrameStats writes the frame budget of a run to a file (--frame-stats FILE), so a person can
// see where a frame's time goes in a real window. Each drawn frame is one line
//   frame<TAB>N<TAB>STEP<TAB>BUILD<TAB>SUBMIT<TAB>PRESENT<TAB>BATCHES
// (N the game's frame number, the four times in microseconds: the game steps since the last
// drawn frame, building the draw list, submitting it, presenting), and each start-up point is
//   milestone<TAB>MS<TAB>N<TAB>NAME
// with MS the milliseconds since the program started the game; the first frame presented adds
// "first frame on screen", the first after a scene is shown "NAME on screen" ("title page on
// screen"). When the run ends, the
// highest resident memory of the process is the last line
//   peak<TAB>KB
// (left out where the system does not tell it).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace desktop {

class FrameStats {
public:
    FrameStats() = default;
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;
    // Stops listening to milestones and closes the file.
    ~FrameStats();

    // Starts writing to `path` (truncated) and listening to milestones. False when it cannot
    // be opened.
    bool open(const std::string& path);
    bool active() const { return file_ != nullptr; }

    // One game step, timed when active.
    void step();
    // Draws the frame and, when active, writes its line.
    void draw();

private:
    FILE* file_ = nullptr;
    uint64_t started_ = 0;
    double stepUs_ = 0;  // steps since the last drawn frame
    bool drawn_ = false;  // a frame has been presented
    std::string shown_;  // a scene shown since the last drawn frame ("title page"), or ""
    void milestone(const std::string& name);
};

}  // namespace desktop
