// The big-bomb guide over the frozen battle.
#include "GuideLayer.h"

#include "Actions.h"
#include "App.h"
#include "ClipNode.h"
#include "ColorLayer.h"
#include "Dictionary.h"
#include "Label.h"
#include "SceneMessage.h"
#include "ShapeNode.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {

// Out of 255, so the veil hides about 59 % of the battle's light.
constexpr uint8_t kVeil = 150;
const Vec2 kCentre{480, 320};

}  // namespace

Ptr<Scene> GuideLayer::create(const Ptr<Texture>& snapshot, int kind) {
    Ptr<Scene> scene = Scene::create();
    Ptr<GuideLayer> layer = make<GuideLayer>();
    layer->gInit(snapshot, kind);
    scene->addChild(layer);
    return scene;
}

GuideLayer* GuideLayer::of(Node* scene) {
    if (!scene) return nullptr;
    // Only direct children are looked at, which is enough because create() adds the layer straight
    // to the scene.
    for (const Ptr<Node>& c : scene->children())
        if (auto* g = dynamic_cast<GuideLayer*>(c.get())) return g;
    return nullptr;
}

bool GuideLayer::gInit(const Ptr<Texture>& snapshot, int kind) {
    // Set before showEnd() runs, since that decides from kind_ whether the veil gets a hole.
    kind_ = kind;
    // The guide takes every touch: the battle behind it stays frozen until it is answered.
    Ptr<TouchListener> touches = TouchListener::create(true);
    touches->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    touches->onMoved = [this](Touch& t) { onTouchMoved(t); };
    touches->onEnded = [this](Touch& t) { onTouchEnded(t); };
    touches->onCancelled = [](Touch&) {};
    addListener(touches);

    Ptr<Sprite> picture = Sprite::createWithTexture(snapshot);
    if (!snapshot) picture->setSize({960, 640});  // logic-only runs have no picture
    picture->setFlippedY(true);
    picture->setPosition(kCentre);
    addChild(picture, -100);

    handAnim_ = FrameList::numbered("TutorialHand", {1, 2}, 0.3f);
    if (kind_ == kBigBombGuide) {
        Ptr<Sprite> hand = Sprite::create();
        hand->setPosition(126, 28);
        hand->run(Forever(PlayFrames(handAnim_)));
        addChild(hand, 20);
        Ptr<Label> text = Label::create(dicText("Guide", 2), 35);
        text->setPosition(480, 210);
        addChild(text, 100, kTextTag);
    }
    showEnd();
    return true;
}

// The stencil sits at the screen centre, so its corners are offsets from (480, 320): x -455..-355
// becomes 25..125 and y -310..-225 becomes 10..95. That leaves a margin around buttonRect(), which
// spans 30..115 by 23..74. Move one and the other must follow.
void GuideLayer::showEnd() {
    Ptr<ShapeNode> stencil = ShapeNode::create();
    stencil->setPosition(kCentre);
    if (kind_ == kBigBombGuide)
        stencil->addRect({-455, -225}, {-355, -225}, {-355, -310}, {-455, -310}, {255, 255, 255, 255});
    Ptr<ClipNode> clip = ClipNode::create(stencil);
    // Inverted, the clip draws the veil everywhere except inside the stencil. For another kind the
    // stencil stays empty and the veil has no hole.
    clip->setInverted(true);
    clip->addChild(ColorLayer::create({0, 0, 0, kVeil}));
    addChild(clip, 1, kSpotlightTag);
}

bool GuideLayer::onTouchBegan(Touch&) { return true; }

void GuideLayer::onTouchMoved(Touch&) {}

void GuideLayer::onTouchEnded(Touch& touch) {
    // Only the end point counts, so a finger that slides onto the button also answers. answered_
    // stops a second finger from popping another scene before this one is gone.
    if (answered_ || kind_ != kBigBombGuide || !buttonRect().contains(touch.location())) return;
    answered_ = true;
    sceneMessage = kBigBombGuideMessage;
    App::get().popScene();
}
