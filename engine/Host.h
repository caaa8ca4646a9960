// The host bridge: the one way out of the game to the application around it. Analytics
// events, the quit request and alerts for the player pass through here. A bridge method returns false when the host
// has no such entry point (the game then logs and goes on, as on a build without one).
// The desktop program installs a bridge that logs events and appends them to a file.
#pragma once

#include <string>

namespace engine {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual bool statistics(int kind, const std::string& text) = 0;
    virtual bool gameExit(int code) = 0;
    // Shows the player a message that needs their attention (a message box in a window).
    // False when the host cannot show one; the caller has logged the text already.
    virtual bool alert(const std::string& title, const std::string& text) {
        (void)title;
        (void)text;
        return false;
    }
};

class Host {
public:
    static void setBridge(HostBridge* bridge);  // not owned; nullptr = no host
    static HostBridge* bridge();
};

}  // namespace engine
