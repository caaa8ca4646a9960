/*
 * Turns an overlay code into a screen: the code is split into kind and level, the coins are
 * settled, the backdrop goes up, and newBoard() runs the builder chosen by the kind. The board is
 * found again by its tag, so it joins the layer before its builder runs. Closing goes through
 * beginExit(), which lets one caller pass, and then usually swingOut(), which runs the next step
 * once the board has turned away. A new board clears the exit flag, which is how one board can
 * follow another in the same layer.
 */
#include "PauseLayer.h"

#include <algorithm>

#include "Actions.h"
#include "App.h"
#include "ColorLayer.h"
#include "ImageItem.h"
#include "Input.h"
#include "Label.h"
#include "Sound.h"

using namespace engine;

// The unused first entry keeps the index equal to the level number: level 14 reads
// passRewardCoins[14], which is 2000.
const int passRewardCoins[43] = {
    -1,                                                    // no level 0
    100,  100,  150,  150,  300,  300,  300,  300,  300,   // 1..9
    400,  400,  400,  400,  2000,                          // 10..14
    500,  500,  500,  600,  600,  700,  700,  700,         // 15..22
    800,  800,  800,  800,  800,                           // 23..27
    900,  900,  900,  900,  900,  900,  900,               // 28..34
    1000, 1000, 1000, 1000, 1100, 1100, 1100, 1200,        // 35..42
};

Ptr<Scene> PauseLayer::scene(const Ptr<Texture>& snapshot, int code, int value) {
    Ptr<Scene> scene = Scene::create();
    Ptr<PauseLayer> layer = make<PauseLayer>();
    layer->pauseInit(snapshot, code, value);
    scene->addChild(layer);
    return scene;
}

Ptr<Scene> PauseLayer::scene(const Ptr<Texture>& snapshot, int code, Vec2 origin) {
    Ptr<Scene> scene = Scene::create();
    Ptr<PauseLayer> layer = make<PauseLayer>();
    layer->giftInit(snapshot, code, origin);
    scene->addChild(layer);
    return scene;
}

bool PauseLayer::pauseInit(const Ptr<Texture>& snapshot, int code, int value) {
    overlayKind = boardKindOf(code);
    overlayLevel = boardLevelOf(code);
    overlayAmount = value;
    rowsSettled = false;
    rollStep = -1;
    rollValue = -1;
    settleCoins();

    addBackdrop(snapshot);

    // Indexed by overlayKind, so the order here must match the kind numbers: kind 0 builds the
    // pause board, kind 4 the settings board.
    static void (PauseLayer::*const builders[])(Sprite*) = {
        &PauseLayer::pauseInterface,  &PauseLayer::winInterface,     &PauseLayer::loseInterface,
        &PauseLayer::reviveInterface, &PauseLayer::settingInterface, &PauseLayer::nianWinInterface,
    };
    // Kinds 6..9 get a bare board; kinds of 10 and above no board at all.
    if (overlayKind < 10) newBoard(overlayKind < 6 ? builders[overlayKind] : nullptr);
    return true;
}

// The snapshot upright at the back, the veil over it, and the back key.
void PauseLayer::addBackdrop(const Ptr<Texture>& snapshot) {
    Ptr<Sprite> picture = Sprite::createWithTexture(snapshot);
    if (!snapshot) picture->setSize({960, 640});  // logic-only runs have no picture
    picture->setFlippedY(true);
    picture->setPosition(480, 320);
    addChild(picture, -100);
    // Depth -50 puts the veil over the picture at -100 and under the board at 0.
    addChild(ColorLayer::create({0, 0, 0, 150}, 960, 640), -50, kVeilTag);

    Ptr<KeyListener> keys = KeyListener::create();
    keys->onPressed = [this](int code) { keyCallBack(code); };
    addListener(keys);
}

// The cast relies on newBoard() being the one place that uses this tag, and on it adding a Sprite.
// The gift board has a tag of its own and is not found here.
Sprite* PauseLayer::resultBoard() const { return static_cast<Sprite*>(child(kBoardTag)); }

void PauseLayer::newBoard(void (PauseLayer::*build)(Sprite*)) {
    if (Node* old = child(kBoardTag)) removeChild(old);
    // Cleared before the builder runs, so nothing goes on working with rows of the board just
    // removed, and a builder can still set new ones.
    coinRow.reset();
    totalRow.reset();
    totalLabel.reset();
    Ptr<Sprite> board = Sprite::createWithFrameName("EndGameTable1.png");
    // The anchor at the middle of the bottom edge is the pivot of the swing.
    board->setAnchor({0.5f, 0});
    board->setPosition(480, -10);
    // Must come before the builder: settingInterface() calls settingSound(), which looks the board
    // up through resultBoard() and would draw no marks without it.
    addChild(board, 0, kBoardTag);
    // The settings board follows a pause board whose exit has begun; with the flag still set,
    // beginExit() would refuse its close button and the back key.
    exiting = false;
    if (build) (this->*build)(board.get());
    // Starts a quarter turn off and turns back by 90 degrees, ending upright at 0.
    board->setRotation(-90);
    board->run(RotateBy(0.2f, 90));
}

bool PauseLayer::beginExit() {
    if (exiting) return false;
    exiting = true;
    // With no board there is nothing to disable, but the exit still counts as started. Only menus
    // directly on the board are switched off, so buttons must not be nested deeper.
    if (Sprite* board = resultBoard())
        for (const Ptr<Node>& c : board->children())
            if (auto* menu = dynamic_cast<Menu*>(c.get())) menu->setEnabled(false);
    return true;
}

// `then` is copied into the action because it runs 0.2 s after this call has returned. Without a
// board it runs at once, inside the call.
void PauseLayer::swingOut(std::function<void()> then) {
    Sprite* board = resultBoard();
    if (!board) {
        then();
        return;
    }
    board->run(Sequence({RotateBy(0.2f, -90), Call([then](Node*) { then(); })}));
}

Menu* PauseLayer::boardMenu(Sprite* board) {
    // The first call on a board makes the menu and later calls return the same one. The menu
    // tagged kContinueTag is passed over, so other buttons never join it.
    for (const Ptr<Node>& c : board->children())
        if (auto* menu = dynamic_cast<Menu*>(c.get()); menu && menu->tag() != kContinueTag) return menu;
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(0, 0);
    board->addChild(menu, 10);
    return menu.get();
}

MenuItem* PauseLayer::addTextButton(Sprite* board, Vec2 at, const std::string& caption, float fontSize, Vec2 captionAt,
                                    bool cornerAnchor, std::function<void(Node*)> cb) {
    Ptr<ImageItem> button = ImageItem::fromFrames("pauseButtom.png", cb);
    if (button->width() <= 0) {
        // Without its sheet the button would be 0 x 0 and could never be pressed (the board
        // could not be left): an invisible stand-in of the button's size carries the caption.
        Ptr<Node> standIn = Node::create();
        standIn->setSize(kTextButtonSize);
        button = ImageItem::create(standIn, std::move(cb));
    }
    button->setPosition(at);
    Ptr<Label> label = Label::create(caption, fontSize);
    if (cornerAnchor) label->setAnchor({0, 0});
    label->setPosition(captionAt);
    // A long caption (the texts come from the dictionary) shrinks to stay on the button.
    const float room = button->width() - 2 * (cornerAnchor ? captionAt.x : 8);
    if (label->width() > room && room > 0) label->setScale(room / label->width());
    button->addChild(label, 1);
    boardMenu(board)->addChild(button);
    return button.get();
}

void PauseLayer::matchCaptionSizes(const std::vector<MenuItem*>& buttons) {
    std::vector<Label*> captions;
    // Starting from 1 means captions are never enlarged: scales of 1, 0.8 and 0.9 all become 0.8.
    float scale = 1;
    for (MenuItem* b : buttons)
        for (const auto& c : b->children())
            if (auto* label = dynamic_cast<Label*>(c.get())) {
                captions.push_back(label);
                scale = std::min(scale, label->scale());
            }
    for (Label* label : captions) label->setScale(scale);
}

void PauseLayer::fitRowText(Label* label, const std::string& text, Vec2 textAt, float digitsX) {
    // The text has the wood from the row's rounded end to a little before the digits.
    constexpr float kEnd = 14, kGap = 10;
    label->setText(text);
    const float room = digitsX - kGap - kEnd;
    // With digitsX 300 the room is 276, so a text 345 wide gets scale 0.8. A text that fits goes
    // back to 1, which matters when a label is reused.
    label->setScale(label->width() > room ? room / label->width() : 1);
    const float half = label->width() * label->scaleX() / 2;
    // A text 200 wide before digits at 300 may be centred from 114 to 190. When the text fills the
    // room both limits meet, and the std::max keeps rounding from putting the upper one below the
    // lower, which std::clamp does not allow.
    textAt.x = std::clamp(textAt.x, kEnd + half, std::max(kEnd + half, digitsX - kGap - half));
    label->setPosition(textAt);
}

Ptr<Sprite> PauseLayer::makeRow(const char* frame, const std::string& text, Vec2 textAt, const std::string& digits,
                                Vec2 digitsAt) {
    Ptr<Sprite> row = Sprite::createWithFrameName(frame);
    Ptr<Label> label = Label::create(text, 35);
    fitRowText(label.get(), text, textAt, digitsAt.x);
    row->addChild(label, 1, kRowTextTag);
    Ptr<CharMapLabel> number = CharMapLabel::create("numbers5.png", 25, 41, U'0', digits);
    number->setScale(0.8f);
    number->setPosition(digitsAt);
    row->addChild(number, 1, kRowDigitsTag);
    return row;
}

void PauseLayer::keyCallBack(int keyCode) {
    if (keyCode != kKeyBack) return;
    switch (overlayKind) {
        case kWinBoard:
        case kLoseBoard:
        case kReviveBoard:
        case kNewYearBoard:  // its reward is paid by continue only; going back would strand the battle
            return;
        case kPauseBoard:
        case kSettingsBoard:
            if (!beginExit()) return;
            Sound::playEffect(2);
            swingOut([this] { resumeCallBack2(); });
            return;
        default:
            if (giftCode != 0 || !beginExit()) return;  // the unlock gift is taken with its button
            Sound::playEffect(2);
            if (Sprite* board = resultBoard()) {
                // Shrinks towards the (0, 0) corner and then pops. Unlike resumeCallBack2(), this
                // way out leaves sceneMessage as it was.
                board->run(Sequence({EaseBackInOut(Together({ScaleTo(0.5f, 0.001f), MoveTo(0.5f, {0, 0})})),
                                     Call([](Node*) { App::get().popScene(); })}));
            } else {
                App::get().popScene();
            }
            return;
    }
}
