// DesktopHost is the host bridge of the desktop program: analytics events go to the log and,
// when a file is given, are appended to it as KIND<TAB>TEXT; the game's quit request ends
// the program after the current frame. In a window an alert is a message box; headless it
// is left to the log line the game has written.
#pragma once

#include <string>

#include "Host.h"

namespace desktop {

class DesktopHost : public engine::HostBridge {
public:
    explicit DesktopHost(std::string analyticsFile, bool windowed = false)
        : analyticsFile_(std::move(analyticsFile)), windowed_(windowed) {}
    bool statistics(int kind, const std::string& text) override;
    bool gameExit(int code) override;
    bool alert(const std::string& title, const std::string& text) override;
    bool quitRequested() const { return quit_; }
    int exitCode() const { return code_; }

private:
    std::string analyticsFile_;
    bool windowed_;
    bool quit_ = false;
    int code_ = 0;
};

}  // namespace desktop
