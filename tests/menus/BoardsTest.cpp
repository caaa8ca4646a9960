// The pause, settings, revive and New Year boards, their handlers and the back key.
#include <algorithm>

#include "OverlayCodes.h"
#include "OverlayFixture.h"
#include "SceneMessage.h"

using namespace engine;
using overlaytest::OverlayTest;
using overlaytest::spriteShowing;
using overlaytest::textsUnder;

namespace {

// Pushes boards over a plain scene below instead of a battle, so what a board tells the battle is
// read from the globals sceneMessage and sceneMessageAmount.
class BoardsTest : public OverlayTest {
protected:
    // Packs the presence of four consecutive tags into one number, so a single comparison also
    // catches a mark that should be hidden. With tagBase and tagBase + 1 on the board the result
    // is 1 + 2 = 0b0011.
    int marksOf(int tagBase) {
        int n = 0;
        for (int t = tagBase; t < tagBase + 4; ++t)
            if (overlay()->resultBoard()->child(t)) n += 1 << (t - tagBase);
        return n;  // bit k: mark tagBase + k is shown
    }
};

TEST_F(BoardsTest, PauseBoardNamesTheLevel) {
    struct Case {
        int code;
        std::string title, subtitle;
    };
    // Level numbers start at 1 and name entries at 0, so level 17 takes entry 16; it counts as the
    // third level of its section, hence "3. ". The code made from -1 has its own title and a name
    // without a number.
    const Case cases[] = {
        {boardCode(17, kPauseBoard), dicText("Section", 1), "3. " + dicText("PassNames", 16)},
        {boardCode(1, kPauseBoard), dicText("Section", 0), "1. " + dicText("PassNames", 0)},
        {boardCode(-1, kPauseBoard), dicText("Section", 4), dicText("newYearPassName")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case needs a fresh scene stack, or the overlay of the previous one would still lie
        // underneath.
        App::get().reset();
        runBelow();
        push(c.code, 1000);
        auto texts = textsUnder(overlay()->resultBoard());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.title), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.subtitle), texts.end());
        for (int k = 0; k < 3; ++k) EXPECT_NE(button("pauseButtom.png", dicText("PauseLayer", k)), nullptr) << k;
    }
}

// The message and the pop come after the swing, not at the tap: the stack still holds two scenes
// right after it and one 0.3 seconds later.
TEST_F(BoardsTest, ResumeSwingsOutPopsAndTellsTheBattle) {
    runBelow();
    push(boardCode(3, kPauseBoard), 1000);
    seconds(0.25f);
    tap(button("pauseButtom.png", dicText("PauseLayer", 2)));
    EXPECT_EQ(App::get().scenes().size(), 2u);  // still swinging out
    seconds(0.3f);
    EXPECT_EQ(App::get().scenes().size(), 1u);
    EXPECT_EQ(sceneMessage, kResumeMessage);
}

TEST_F(BoardsTest, BackKeyResumesFromPauseAndSettingsButNotFromResultBoards) {
    runBelow();
    push(boardCode(3, kPauseBoard), 1000);
    // Pressed straight after the push, without the wait that the taps on buttons get.
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(App::get().scenes().size(), 1u);
    EXPECT_EQ(sceneMessage, kResumeMessage);

    // A settings board opened from the pause board keeps the pause kind.
    sceneMessage = kNoMessage;
    push(boardCode(3, kPauseBoard), 1000);
    seconds(0.25f);
    tap(button("pauseButtom.png", dicText("PauseLayer", 1)));
    seconds(0.7f);
    // This picture shows that the settings have replaced the pause board. The kind stays
    // kPauseBoard, so code that asks for the kind cannot tell the two apart.
    ASSERT_NE(spriteShowing(overlay()->resultBoard(), "Revive_Podcrtano.png"), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kPauseBoard);
    pressBack();
    seconds(0.3f);
    EXPECT_EQ(App::get().scenes().size(), 1u);
    EXPECT_EQ(sceneMessage, kResumeMessage);

    // Win, lose, revive and the New Year board stay (the New Year one holds a reward that
    // only its continue button pays).
    for (int code : {boardCode(3, kWinBoard), boardCode(3, kLoseBoard), boardCode(3, kReviveBoard), boardCode(0, kNewYearBoard)}) {
        SCOPED_TRACE(code);
        sceneMessage = kNoMessage;
        push(code, 70400);
        seconds(0.3f);
        pressBack();
        // Much longer than the 0.3 seconds in which a pause board goes away, so a board that had
        // begun to close would be gone by now.
        seconds(1.0f);
        EXPECT_EQ(App::get().scenes().size(), 2u);
        EXPECT_NE(overlay(), nullptr);
        EXPECT_EQ(sceneMessage, kNoMessage);
        // The back key left the board in place, so it is popped by hand before the next code is
        // pushed.
        App::get().popScene();
        frames(1);
    }
}

// The amount carries two numbers: 70400 splits into 7 bags (70400 / 10000) and 400 coins (the
// remainder). Continue adds them to the record, 2 + 7 = 9 bags and 50 + 400 = 450 coins, and
// clears the pending flag.
TEST_F(BoardsTest, NewYearBoardPaysBagsAndCoinsAfterTheBackKey) {
    m_saveData.newYearPending = 1;
    m_saveData.coins = 50;
    m_saveData.bags = 2;
    runBelow();
    App::get().setInputEnabled(false);  // the battle switched input off when the beast fell
    PauseLayer* layer = push(boardCode(0, kNewYearBoard), 70315 + 85);
    // The board has to switch input back on itself, as the player could not press continue
    // otherwise.
    EXPECT_TRUE(App::get().inputEnabled());
    EXPECT_EQ(digitsOf(layer->coinRow.get()), "7");
    EXPECT_EQ(digitsOf(layer->totalRow.get()), "400");
    seconds(0.3f);
    pressBack();
    seconds(1.0f);
    shot("board-newyear.png");
    tap(button("pauseButtom.png", dicText("WinLabel", 3)));
    frames(2);
    EXPECT_EQ(m_saveData.coins, 450);
    EXPECT_EQ(m_saveData.bags, 9);
    EXPECT_EQ(m_saveData.newYearPending, 0);
    ASSERT_EQ(App::get().scenes().size(), 1u);
    EXPECT_STREQ(top()->children().front()->className(), "Stage");
}

// The result and the music start from values other than the expected ones, so the checks prove
// that the button changed them. The map replaces both the board and the scene below, which leaves
// one scene.
TEST_F(BoardsTest, PauseToTheMapAbandonsTheBattle) {
    m_saveData.lastBattleResult = 0;
    Sound::playBGM(1);
    runBelow();
    push(boardCode(3, kPauseBoard), 1000);
    seconds(0.25f);
    tap(button("pauseButtom.png", dicText("PauseLayer", 0)));
    frames(1);
    EXPECT_EQ(m_saveData.lastBattleResult, 2);
    ASSERT_EQ(App::get().scenes().size(), 1u);
    EXPECT_STREQ(top()->children().front()->className(), "Stage");
    EXPECT_EQ(Audio::currentMusic(), "Sound/2.mp3");
}

// With three potions one is spent; with none the count stays at 0 instead of going negative, and
// the revive message is sent all the same.
TEST_F(BoardsTest, ReviveSpendsAPotionWhenThereIsOne) {
    struct Case {
        int potions, left;
    };
    for (const Case c : {Case{3, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.potions);
        App::get().reset();
        // Cleared for each case, or the second would pass on the message left by the first.
        sceneMessage = sceneMessageAmount = 0;
        m_saveData.revivePotions = c.potions;
        runBelow();
        push(boardCode(4, kReviveBoard), 60);
        seconds(0.25f);
        shot("board-revive-" + std::to_string(c.potions) + ".png");
        tap(button("pauseButtom.png", dicText("selectionLayer", 0)));
        EXPECT_EQ(App::get().scenes().size(), 1u);  // popped at once
        EXPECT_EQ(m_saveData.revivePotions, c.left);
        EXPECT_EQ(sceneMessage, kReviveMessage);
        EXPECT_EQ(sceneMessageAmount, kReviveAmount);
    }
}

TEST_F(BoardsTest, ReviveCountdownLeftAloneGivesWayToTheLoseBoard) {
    runBelow();
    PauseLayer* layer = push(boardCode(4, kReviveBoard), 60);
    // Asks the layer for its board on every call, because the lose board takes the place of the
    // revive board. An empty string means that the countdown is gone.
    auto countdown = [&]() -> std::string {
        Node* n = layer->resultBoard() ? layer->resultBoard()->child(PauseLayer::kCountdownTag) : nullptr;
        return n ? n->dumpText() : "";
    };
    std::vector<std::string> shown{countdown()};
    // Ends when the label disappears; the limit of 420 frames keeps a stuck countdown from hanging
    // the test.
    for (int f = 0; f < 60 * 7 && countdown() != ""; ++f) {
        frames(1);
        // Stores a text only when it differs from the last one, so a digit that stays for many
        // frames is listed once.
        if (countdown() != "" && countdown() != shown.back()) shown.push_back(countdown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    seconds(0.5f);
    // The kind remains that of the revive board although the lose board is now showing, and no
    // message has reached the battle.
    EXPECT_EQ(layer->overlayKind, kReviveBoard);
    EXPECT_NE(spriteShowing(layer->resultBoard(), "EndGameTable12.png"), nullptr);
    EXPECT_NE(button("pauseButtom.png", dicText("WinLabel", 3)), nullptr);
    EXPECT_EQ(sceneMessage, kNoMessage);
}

// A switch moves through steps 0 to 3 and wraps around. Steps 0, 1 and 2 give 33.3 times (step +
// 1) and show one, two or three waves; step 3 is silence and shows the fourth mark alone.
TEST_F(BoardsTest, SettingsSwitchesStepTheVolumesAndTheirMarks) {
    runBelow();
    push(boardCode(2, kPauseBoard), 1000);
    seconds(0.25f);
    tap(button("pauseButtom.png", dicText("PauseLayer", 1)));
    seconds(0.7f);
    shot("board-settings.png");
    EXPECT_EQ(marksOf(PauseLayer::kMusicMarksTag), 0b0011);  // step 1: two waves
    EXPECT_EQ(marksOf(PauseLayer::kEffectMarksTag), 0b0011);

    struct Step {
        int step;
        float volume;
        int marks;
    };
    // Starts at step 2 because the switches stand at 1 when the board opens; four taps lead back
    // to 1, which also covers the wrap from 3 to 0.
    const Step cycle[] = {{2, 99.9f, 0b0111}, {3, 0, 0b1000}, {0, 33.3f, 0b0001}, {1, 66.6f, 0b0011}};
    for (const Step& s : cycle) {
        SCOPED_TRACE(s.step);
        tap(button("OptionsButtons1.png"));
        EXPECT_EQ(SYSTEMBGM, s.step);
        EXPECT_NEAR(Audio::musicVolume(), s.volume, 1e-3);
        EXPECT_EQ(marksOf(PauseLayer::kMusicMarksTag), s.marks);
    }
    for (const Step& s : cycle) {
        SCOPED_TRACE(s.step);
        tap(button("OptionsButtons3.png"));
        EXPECT_EQ(SYSTEMVOICE, s.step);
        EXPECT_NEAR(Audio::effectVolume(), s.volume, 1e-3);
        EXPECT_EQ(marksOf(PauseLayer::kEffectMarksTag), s.marks);
    }
    EXPECT_EQ(marksOf(PauseLayer::kMusicMarksTag), 0b0011);  // the other switch is untouched

    // Closing the settings goes straight back to the battle, not to the pause board they were
    // opened from.
    tap(button("BuyCoins_Icons6.png"));
    seconds(0.3f);
    EXPECT_EQ(App::get().scenes().size(), 1u);
    EXPECT_EQ(sceneMessage, kResumeMessage);
}

}  // namespace
