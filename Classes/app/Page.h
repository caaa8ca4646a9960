// Page is the title page: the marsh house under a waving foreground, the rocking start button,
// the darting eye and the snow. The start button leads a first-time player straight into
// level 1 and everybody else to the stage map; the back key opens the leave popup; after an
// absence the return-gift popup is offered.
#pragma once

#include <string>
#include <vector>

#include "Scene.h"

class Page : public engine::Layer {
public:
    static constexpr int kLeavePopupOpen = 100;
    // The pictures the page shows from files of their own rather than from the sheets.
    static constexpr const char* kBackground = "pageBg.jpg";
    static constexpr const char* kForeground = "MainMenuFg.png";
    static std::vector<std::string> filePictures() { return {kBackground, kForeground}; }

    static engine::Ptr<engine::Scene> scene();
    // The title page being shown, or null.
    static Page* current();
    const char* className() const override { return "Page"; }
    ~Page() override;

    bool pageInit();
    void startCallBack(engine::Node* sender);
    void keyCallBack(int keyCode);
    void exitThisGame(float);
    void eyeCallBack(engine::Node* sender);

    // 0 normally, 100 once the back key has opened the leave popup.
    int leavePopupState = 0;

    // For the screens not built yet (the map, the shop): `layer` shows `background` and a tap
    // or the back key returns to the title page.
    static void showUntilTap(engine::Layer* layer, const char* background);
};
