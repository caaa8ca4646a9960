// AppDelegate holds the application hooks the platform calls: once when the application has
// finished launching, and when it goes to the background and comes back. It holds no state.
#pragma once

class AppDelegate {
public:
    // Sets up the view (name, 1/60 s frames, 960 × 640 exact fit) and runs the first scene.
    bool applicationDidFinishLaunching();
    // Stops the animation loop, then pauses the music.
    void applicationDidEnterBackground();
    // Starts the animation loop, then resumes the music; sound effects are not touched.
    void applicationWillEnterForeground();
};
