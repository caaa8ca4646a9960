// The pause board (resume, settings, back to the map) and the settings board with its two
// volume switches.
#include "Actions.h"
#include "App.h"
#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Label.h"
#include "PauseLayer.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Stage.h"

using namespace engine;

namespace {

constexpr Color3B kBoardRed{140, 0, 0};

// 0 → 1 → 2 → 3 → 0; a value from elsewhere that is out of range starts again at 0.
int nextStep(int step) { return step >= 0 && step < 3 ? step + 1 : 0; }

void addLabel(Node* board, const std::string& text, float size, Vec2 at, Color3B colour) {
    Ptr<Label> label = Label::create(text, size);
    label->setColor(colour);
    label->setPosition(at);
    board->addChild(label, 1);
}

}  // namespace

// The buttons are listed from right to left: resume, settings, back to the map. All three land in
// the one menu that boardMenu() keeps for this board.
void PauseLayer::pauseInterface(Sprite* board) {
    matchCaptionSizes({addTextButton(board, {461, 207}, dicText("PauseLayer", 2), 30, {10, 16}, true,
                                     [this](Node* n) { resumeCallBack(n); }),
                       addTextButton(board, {341, 207}, dicText("PauseLayer", 1), 30, {10, 16}, true,
                                     [this](Node* n) { toSettingCallBack(n); }),
                       addTextButton(board, {221, 207}, dicText("PauseLayer", 0), 30, {10, 16}, true,
                                     [this](Node* n) { passCallBack(n); })});

    Ptr<Sprite> picture = Sprite::createWithFrameName("EndGameTable7.png");
    picture->setPosition(341, 334);
    board->addChild(picture);

    std::string title, subtitle;
    // Sections hold 14 levels, and levels count from 1, hence the -1. Level 15 gives section 14 /
    // 14 = 1 and number 14 % 14 + 1 = 1, while level 14 is still section 0, number 14. A negative
    // level means the New Year stage, which has its own texts.
    if (overlayLevel >= 0) {
        title = dicText("Section", (overlayLevel - 1) / 14);
        subtitle = std::to_string((overlayLevel - 1) % 14 + 1) + ". " + dicText("PassNames", overlayLevel - 1);
    } else {
        title = dicText("Section", 4);
        subtitle = dicText("newYearPassName");
    }
    addLabel(board, title, 45, {328, 493}, kBoardRed);
    addLabel(board, subtitle, 35, {328, 437}, kBoardRed);
}

void PauseLayer::resumeCallBack(Node*) {
    if (!beginExit()) return;
    Sound::playEffect(2);
    swingOut([this] { resumeCallBack2(); });
}

// The shared last step of the resume button, the settings board's close button and the back key.
// It has no guard of its own, so callers must have passed beginExit() first, or two scenes could
// be popped.
void PauseLayer::resumeCallBack2() {
    Sound::playEffect(2);
    App::get().popScene();
    sceneMessage = kResumeMessage;
}

void PauseLayer::toSettingCallBack(Node*) {
    if (!beginExit()) return;
    Sound::playEffect(2);
    if (Sprite* board = resultBoard())
        board->run(Sequence({Wait(0.2f), Call([this](Node*) { swingOut([this] { toSetting(); }); })}));
}

// The settings board takes the pause board's place; the layer stays a pause layer (kind 0),
// so closing it resumes the battle.
void PauseLayer::toSetting() { newBoard(&PauseLayer::settingInterface); }

// Leaves at once, without a swing.
void PauseLayer::passCallBack(Node*) {
    if (!beginExit()) return;
    Sound::stopBgm();
    Sound::playBGM(0);
    Sound::playEffect(2);
    GameData::save();
    m_saveData.lastBattleResult = 2;  // reaches the file with the next save
    // The order matters: the pop removes this overlay, so the replace then acts on the battle
    // under it. The other way round, the map would take the overlay's place and the battle would
    // stay beneath.
    App::get().popScene();
    App::get().replaceScene(Stage::scene());
}

// Runs either in place of the pause board, through toSetting(), or directly for overlay kind 4.
void PauseLayer::settingInterface(Sprite* board) {
    Ptr<Sprite> picture = Sprite::createWithFrameName("Revive_Podcrtano.png");
    picture->setPosition(343, 427);
    board->addChild(picture);

    Menu* menu = boardMenu(board);
    Ptr<ImageItem> music = ImageItem::fromFrames("OptionsButtons1.png", [this](Node* n) { settingBGMCallBack(n); });
    music->setPosition(220, 315);
    menu->addChild(music);
    // Draws the marks for the current step straight away; until a switch is pressed nothing else
    // does.
    settingSound(true);
    addLabel(board, dicText("Setting_BGM"), 30, {220, 215}, kBoardRed);

    Ptr<ImageItem> effects = ImageItem::fromFrames("OptionsButtons3.png", [this](Node* n) { settingVoiceCallBack(n); });
    effects->setPosition(460, 315);
    menu->addChild(effects);
    settingSound(false);
    addLabel(board, dicText("Setting_SystemVoice"), 30, {460, 215}, kBoardRed);

    Ptr<ImageItem> close = ImageItem::fromFrames("BuyCoins_Icons6.png", [this](Node* n) { settingCloseCallBack(n); });
    close->setPosition(640, 542);
    menu->addChild(close);
}

void PauseLayer::settingBGMCallBack(Node*) {
    Sound::playEffect(2);
    // The step changes first because both the volume and the marks are taken from it. Pressing at
    // step 2 goes to 3, mute, and the next press returns to 0.
    SYSTEMBGM = nextStep(SYSTEMBGM);
    Sound::setMusicVolume(Sound::stepVolume(SYSTEMBGM));
    settingSound(true);
}

void PauseLayer::settingVoiceCallBack(Node*) {
    // The click is started before the volume changes, so it begins at the step being left.
    Sound::playEffect(2);
    SYSTEMVOICE = nextStep(SYSTEMVOICE);
    Sound::setEffectVolume(Sound::stepVolume(SYSTEMVOICE));
    settingSound(false);
}

// The marks beside a switch: one to three sound waves for steps 0..2, the mute mark for 3.
void PauseLayer::settingSound(bool isMusic) {
    Sprite* board = resultBoard();
    if (!board) return;
    const int step = isMusic ? SYSTEMBGM : SYSTEMVOICE;
    // Each switch owns four tags in a row on the board: t to t + 2 for the waves and t + 3 for the
    // mute mark. Other children of the board must keep clear of them.
    const int t = isMusic ? kMusicMarksTag : kEffectMarksTag;
    const Vec2 base = isMusic ? Vec2(220, 315) : Vec2(460, 315);

    auto wave = [&](int tag, Vec2 offset, float rotation, int z) {
        // A mark already there is kept, so repeated calls don't stack copies.
        if (board->child(tag)) return;
        Ptr<Sprite> mark = Sprite::createWithFrameName("OptionsButtons2.png");
        mark->setScale(1.05f, 1.15f);
        mark->setPosition(base + offset);
        mark->setRotation(rotation);
        board->addChild(mark, z, tag);
    };
    // The cases rely on nextStep() only going up by one or back to 0. Steps 1 and 2 add waves and
    // remove nothing, so a jump from 2 down to 1 would leave the third wave showing. On a fresh
    // board each case draws its full set.
    switch (step) {
        case 0:
            wave(t, {28, -21}, 12, 20);
            board->removeChildByTag(t + 3);
            break;
        case 1:
            wave(t, {28, -21}, 12, 20);
            wave(t + 1, {30, -1}, 0, 21);
            break;
        case 2:
            wave(t, {28, -22}, 12, 20);
            wave(t + 1, {30, -1}, 0, 21);
            wave(t + 2, {28, 19}, -12, 22);
            break;
        // Takes step 3 and also any value out of range, which is shown as mute until the next
        // press sets it to 0.
        default: {
            for (int k = 0; k < 3; ++k) board->removeChildByTag(t + k);
            if (!board->child(t + 3)) {
                Ptr<Sprite> mute = Sprite::createWithFrameName("OptionsButtons5.png");
                mute->setPosition(base);
                board->addChild(mute, 23, t + 3);
            }
            break;
        }
    }
}

// Goes straight back to the battle, even when the settings were opened from the pause board.
void PauseLayer::settingCloseCallBack(Node*) {
    if (!beginExit()) return;
    Sound::playEffect(2);
    swingOut([this] { resumeCallBack2(); });
}
