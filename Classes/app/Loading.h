// Loading is the first scene: it seeds the random draws, prepares the game data and the
// sound, starts the menu music, and loads the four sprite sheets one step at a time behind a
// progress bar (each step ends in a 0.5 s bar animation), then shows the title page. Where
// pictures are prepared, a sheet decodes on a worker during its step's animation, a band of
// rows at a time, and every frame uploads the bands done so far; it is whole on the renderer
// at the latest when the next step begins, so the bar's 2.0 s hide the work. The title page's
// own pictures follow the last sheet, one a frame.
#pragma once

#include "Scene.h"

class Loading : public engine::Layer {
public:
    static constexpr int kSteps = 4;
    static constexpr int kBarTag = 11;

    static engine::Ptr<engine::Scene> createScene();
    const char* className() const override { return "Loading"; }

    bool initLoading();
    void loadingCallBack(engine::Node* sender);
    void gotoNewLayer();

private:
    // The sheet of step `s` is in: uploaded where pictures are prepared, and marked.
    void sheetReady(int s);
    // Every frame: the bands of the oldest sheet not yet whole on the renderer are uploaded.
    void uploadDecodedSheet();
    // Decodes and uploads the next of the title page's own pictures; false when none is left
    // (or pictures are not prepared, or a battle comes next).
    bool preparePagePicture();
    int steps_ = kSteps;
    int nextStep_ = 0;
    int ready_ = 0;  // sheets uploaded (or, without prepared pictures, loaded) so far
    int pagePictures_ = 0;  // the title page's own pictures uploaded so far
};
