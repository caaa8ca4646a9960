// Milestone tells whoever listens that the program reached a point of its start-up (loading
// began, a sheet is in, the title page is up). The desktop program's --frame-stats writes them
// beside the frame figures, so a slow launch shows where its time went. Without a listener a
// mark costs nothing.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Milestone {
public:
    using Listener = std::function<void(const std::string& name)>;

    static void mark(const std::string& name);
    // Null stops listening.
    static void setListener(Listener listener);
};

}  // namespace engine
