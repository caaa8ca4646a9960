// GuideLayer is the scene the battle pushes for the big-bomb step of the first-battle
// tutorial: the frozen battle (a snapshot) under a dark veil with one hole over the big-bomb
// button, a pointing hand and the hint text. It takes every touch; only one that ends on the
// button answers it, by leaving kBigBombGuideMessage for the battle and popping itself, and
// the battle then fires the bomb.
#pragma once

#include "Frame.h"
#include "Geometry.h"
#include "Input.h"
#include "Scene.h"

namespace engine {
class Texture;
}

class GuideLayer : public engine::Layer {
public:
    static constexpr int kBigBombGuide = 123;  // the only kind the battle uses
    static constexpr int kSpotlightTag = 999;
    static constexpr int kTextTag = 109;
    // Where a touch must end to answer the big-bomb guide: the button under the hole.
    static constexpr float kButtonLeft = 30, kButtonBottom = 23, kButtonWidth = 85, kButtonHeight = 51;

    // A scene holding a GuideLayer of `kind` over the snapshot (null snapshot: a logic-only run).
    static engine::Ptr<engine::Scene> create(const engine::Ptr<engine::Texture>& snapshot, int kind);
    // The GuideLayer of a scene made by create, or null.
    static GuideLayer* of(engine::Node* scene);
    const char* className() const override { return "GuideLayer"; }

    bool gInit(const engine::Ptr<engine::Texture>& snapshot, int kind);
    void showEnd();
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);

    int guideKind() const { return kind_; }
    // The rectangle a touch must end in to answer the guide.
    static engine::Rect buttonRect() { return {kButtonLeft, kButtonBottom, kButtonWidth, kButtonHeight}; }

private:
    int kind_ = 0;
    bool answered_ = false;
    engine::Ptr<engine::FrameList> handAnim_;  // "TutorialHand" 1 and 2, kept for the layer's life
};
