// The way into the game: the loading scene, the title page, its start button, back key and
// return gift, driven on the fixed step with the real pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../data/DataTestSupport.h"
#include "App.h"
#include "Audio.h"
#include "Files.h"
#include "Frame.h"
#include "GameData.h"
#include "Launch.h"
#include "Loading.h"
#include "Login.h"
#include "Page.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "SceneMessage.h"
#include "ShopPopups.h"
#include "Sound.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {

// Every node under `root` (depth first, root included).
void walk(Node* root, const std::function<void(Node*)>& visit) {
    visit(root);
    for (const auto& c : root->children()) walk(c.get(), visit);
}

std::vector<Node*> nodesOfClass(Node* root, const std::string& cls) {
    std::vector<Node*> found;
    walk(root, [&](Node* n) {
        if (cls == n->className()) found.push_back(n);
    });
    return found;
}

Sprite* spriteWithPicture(Node* root, const std::string& picture) {
    Sprite* found = nullptr;
    walk(root, [&](Node* n) {
        if (auto* s = dynamic_cast<Sprite*>(n); s && !found && s->pictureName() == picture) found = s;
    });
    return found;
}

class StartTest : public datatest::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        App::get().reset();
        Files::setResourceDirs({MG_RESOURCES_DIR});
        Files::clearMissing();
        Audio::init(Audio::Backend::Recording);
        ASSERT_TRUE(Renderer::openHeadless());
        Clock::setFixed(datatest::localTime(2026, 3, 1, 12, 0, 0));
        launchOptions() = LaunchOptions{};
        launchOptions().seed = 7;
    }
    void TearDown() override {
        App::get().reset();
        Renderer::close();
        Audio::shutdown();
        SaveDirTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) App::get().step();
    }
    Scene* top() { return App::get().runningScene(); }
    // Runs the loading scene until the title page is on top.
    Page* loadToTitlePage() {
        App::get().runScene(Loading::createScene());
        for (int i = 0; i < 600 && !Page::current(); ++i) App::get().step();
        return Page::current();
    }
    void pressBack() {
        App::get().queueKey({kKeyBack, true});
        App::get().queueKey({kKeyBack, false});
    }
};

TEST_F(StartTest, LoadingBarFillsInFourStepsThenTheTitlePageReplacesIt) {
    App::get().runScene(Loading::createScene());
    // Held, so the bar outlives the loading scene it belongs to.
    Ptr<Node> fill = top()->children().at(0)->child(11);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->scaleX(), 0);

    // Each step ends when its 0.5 s bar animation arrives at (s + 1) × 19.3 / 4.
    std::vector<float> plateaus;
    for (int i = 0; i < 400 && !Page::current(); ++i) {
        float before = fill->scaleX();
        App::get().step();
        float after = fill->scaleX();
        for (float target : {4.825f, 9.65f, 14.475f, 19.3f})
            if (std::fabs(after - target) < 1e-3f && std::fabs(before - target) >= 1e-3f) plateaus.push_back(target);
    }
    EXPECT_EQ(plateaus, (std::vector<float>{4.825f, 9.65f, 14.475f, 19.3f}));
    ASSERT_NE(Page::current(), nullptr);
    EXPECT_EQ(App::get().scenes().size(), 1u);
    // The four sheets are loaded: a frame of each is known.
    for (const char* frame : {"2.png", "pageButtom.png"}) EXPECT_NE(FrameCache::peek(frame), nullptr) << frame;
    EXPECT_TRUE(Files::missing().empty()) << *Files::missing().begin();
}

// A program that draws every frame decodes and uploads the four sheets behind the bar and
// keeps only the renderer's copy; one that does not leaves them undecoded until drawn.
TEST_F(StartTest, LoadingUploadsTheSheetsAndFreesTheirPixelsWhenAsked) {
    const char* sheets[] = {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"};
    for (bool prepare : {false, true}) {
        App::get().reset();
        FrameCache::clear();
        launchOptions().preparePictures = prepare;
        ASSERT_NE(loadToTitlePage(), nullptr);
        for (const char* sheet : sheets) {
            Texture* picture = FrameCache::sheetPicture(sheet);
            ASSERT_NE(picture, nullptr) << sheet;
            EXPECT_EQ(picture->uploaded(), prepare) << sheet;
            EXPECT_FALSE(picture->holdsPixels()) << sheet;
        }
    }
    // Drawing does not decode an uploaded sheet again; reading its pixels does.
    Texture* game = FrameCache::sheetPicture("game.plist");
    Renderer::drawFrame();
    EXPECT_FALSE(game->holdsPixels());
    const Rect& r = FrameCache::peek("2.png")->rect();
    uint8_t alpha = game->alphaAt(static_cast<int>(r.midX()), static_cast<int>(r.midY()));
    EXPECT_TRUE(game->holdsPixels());
    EXPECT_GT(alpha, 0);
}

// Where pictures are prepared, each sheet streams from a worker while its step's bar
// animates: only one sheet decodes at a time, no frame holds a sheet's whole decoded pixels,
// a sheet is whole on the renderer before the next one begins, and the title page finds all
// four uploaded, and its own pictures too.
TEST_F(StartTest, LoadingStreamsEachSheetBehindTheBarOneAtATime) {
    const char* sheets[] = {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"};
    FrameCache::clear();
    launchOptions().preparePictures = true;
    App::get().runScene(Loading::createScene());
    auto frame = [&] {
        App::get().step();
        int decoding = 0;
        for (const char* sheet : sheets) {
            Texture* t = FrameCache::sheetPicture(sheet);
            if (!t) continue;
            decoding += t->decoding() ? 1 : 0;
            EXPECT_FALSE(t->holdsPixels()) << sheet;
        }
        EXPECT_LE(decoding, 1);
    };
    for (int step = 0; step < 4; ++step) {
        // Run to the step that loads this sheet's frame list.
        for (int i = 0; i < 60 && !FrameCache::sheetPicture(sheets[step]); ++i) frame();
        Texture* picture = FrameCache::sheetPicture(sheets[step]);
        ASSERT_NE(picture, nullptr) << sheets[step];
        // Every sheet is more than one frame's share of bands: it is still on its way.
        EXPECT_TRUE(picture->streaming()) << sheets[step];
        EXPECT_FALSE(picture->uploaded()) << sheets[step];
        if (step > 0) {
            Texture* before = FrameCache::sheetPicture(sheets[step - 1]);
            EXPECT_TRUE(before->uploaded()) << sheets[step - 1];
            EXPECT_FALSE(before->decoding()) << sheets[step - 1];
        }
    }
    for (int i = 0; i < 60 && !Page::current(); ++i) frame();
    ASSERT_NE(Page::current(), nullptr);
    for (const char* sheet : sheets) {
        EXPECT_TRUE(FrameCache::sheetPicture(sheet)->uploaded()) << sheet;
        EXPECT_FALSE(FrameCache::sheetPicture(sheet)->decoding()) << sheet;
    }
    // Nothing has been drawn: the page's own pictures were uploaded behind the bar.
    for (const std::string& name : Page::filePictures()) {
        Ptr<Texture> picture = TextureStore::get(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_TRUE(picture->uploaded()) << name;
        EXPECT_FALSE(picture->holdsPixels()) << name;
    }
    EXPECT_TRUE(Files::missing().empty());
}

// The loading scene readies the sounds after the game data: the settings steps are back at 1
// and both volumes at their start value, whatever a previous run left.
TEST_F(StartTest, LoadingReadiesTheSoundsAfterTheGameData) {
    SYSTEMBGM = 3;
    SYSTEMVOICE = 0;
    Sound::setMusicVolume(0);
    Sound::setEffectVolume(0);
    App::get().runScene(Loading::createScene());
    EXPECT_EQ(SYSTEMBGM, 1);
    EXPECT_EQ(SYSTEMVOICE, 1);
    EXPECT_FLOAT_EQ(Audio::musicVolume(), Sound::kStartVolume);
    EXPECT_FLOAT_EQ(Audio::effectVolume(), Sound::kStartVolume);
}

TEST_F(StartTest, TitlePageLaysOutItsPictures) {
    Page* page = loadToTitlePage();
    ASSERT_NE(page, nullptr);
    struct Expect {
        const char* picture;
        float x, y, scale;
        int z;
    };
    const Expect table[] = {
        {"pageBg.jpg", 480, 320, 10.0f / 7, -100}, {"pageButtom.png", 480, 13, 1.5f, 101},
        {"pageLabel.png", 830, 480, 1.2f, 10},     {"5.png", 818, 239, 1.4f, 1},
        {"6.png", 668, 441, 1.44f, 1},             {"MainMenuFg.png", 482, 130, 0.94f, 0},
    };
    for (const Expect& e : table) {
        Sprite* s = spriteWithPicture(page, e.picture);
        ASSERT_NE(s, nullptr) << e.picture;
        EXPECT_FLOAT_EQ(s->x(), e.x) << e.picture;
        EXPECT_FLOAT_EQ(s->y(), e.y) << e.picture;
        EXPECT_FLOAT_EQ(s->scaleX(), e.scale) << e.picture;
        EXPECT_EQ(s->z(), e.z) << e.picture;
    }
    Sprite* startPicture = spriteWithPicture(page, "2.png");
    ASSERT_NE(startPicture, nullptr);
    Node* start = startPicture->parent();  // the menu item holding the picture
    ASSERT_STREQ(start->className(), "ImageItem");
    EXPECT_FLOAT_EQ(start->rotation(), 90);
    EXPECT_FLOAT_EQ(start->scaleX(), 1.3f);

    // The eye darts only between its six points.
    Sprite* eye = spriteWithPicture(page, "3.png");
    ASSERT_NE(eye, nullptr);
    const Vec2 points[] = {{469, 355}, {460, 342}, {442, 335}, {471, 327}, {453, 357}, {460, 321}};
    for (int second = 0; second < 6; ++second) {
        frames(61);
        bool known = false;
        for (Vec2 p : points) known = known || (eye->x() == p.x && eye->y() == p.y);
        EXPECT_TRUE(known) << eye->x() << "," << eye->y();
    }
}

TEST_F(StartTest, FirstStartGoesIntoLevelOneAndLaterStartsToTheMap) {
    Page* page = loadToTitlePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_saveData.loginDay, 1);  // the first title page starts the reward cycle
    page->startCallBack(nullptr);
    // The level is in the file before the battle begins.
    GameData::read();
    EXPECT_EQ(m_saveData.levelReached, 1);
    frames(1);
    EXPECT_FALSE(nodesOfClass(top(), "Game").empty());

    App::get().replaceScene(Page::scene());
    frames(1);
    Page::current()->startCallBack(nullptr);
    frames(1);
    EXPECT_FALSE(nodesOfClass(top(), "Stage").empty());
    EXPECT_EQ(m_saveData.levelReached, 1);
}

TEST_F(StartTest, BackKeyOpensTheLeavePopupOnce) {
    Page* page = loadToTitlePage();
    ASSERT_NE(page, nullptr);
    pressBack();
    pressBack();  // before the 0.01 s delay has passed
    frames(3);
    pressBack();  // with the popup open
    frames(3);
    EXPECT_EQ(page->leavePopupState, Page::kLeavePopupOpen);
    std::vector<Node*> popups = nodesOfClass(page, "ShopPopups");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->z(), 10000);
}

// A touch outside the leave or the return popup dismisses it without a reward and leaves
// the title page as it was: the back key opens the leave popup again.
TEST_F(StartTest, BackKeyWorksAgainAfterAPopupIsDismissed) {
    struct Case {
        const char* what;
        bool afterAbsence;  // the return popup opens by itself; otherwise the back key opens the leave popup
        int message;
    };
    const Case cases[] = {{"leave popup", false, 202}, {"return popup", true, 203}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::create();
        m_saveData.loginDay = 2;
        m_saveData.returnGiftTime = GameData::packedTime(
            c.afterAbsence ? datatest::localTime(2026, 3, 1, 6, 0, 0) : datatest::localTime(2026, 3, 1, 12, 0, 0));
        App::get().reset();
        App::get().runScene(Page::scene());
        frames(2);
        Page* page = Page::current();
        ASSERT_NE(page, nullptr);
        if (!c.afterAbsence) pressBack();
        frames(40);  // the board has grown
        ASSERT_EQ(nodesOfClass(page, "ShopPopups").size(), 1u);
        EXPECT_EQ(sceneMessage, c.message);
        App::get().queueTouch({TouchEvent::Began, 0, {50, 600}});
        App::get().queueTouch({TouchEvent::Ended, 0, {50, 600}});
        frames(2);
        EXPECT_TRUE(nodesOfClass(page, "ShopPopups").empty());
        EXPECT_EQ(sceneMessage, 0);
        EXPECT_EQ(page->leavePopupState, 0);
        pressBack();
        frames(3);
        EXPECT_EQ(nodesOfClass(page, "ShopPopups").size(), 1u);
        EXPECT_EQ(sceneMessage, 202);
        EXPECT_EQ(page->leavePopupState, Page::kLeavePopupOpen);
    }
}

// The popup is due after four hours by the hour digits or a new day, also across the year end.
TEST_F(StartTest, ReturnGiftAfterAnAbsence) {
    struct Case {
        const char* what;
        std::time_t claimed, shown;
        bool popup;
    };
    using datatest::localTime;
    const Case cases[] = {
        {"three hours later", localTime(2026, 3, 1, 9, 0, 0), localTime(2026, 3, 1, 12, 59, 0), false},
        {"four hours later", localTime(2026, 3, 1, 8, 0, 0), localTime(2026, 3, 1, 12, 0, 0), true},
        {"the next day", localTime(2026, 3, 1, 23, 0, 0), localTime(2026, 3, 2, 0, 30, 0), true},
        {"across the year end", localTime(2026, 12, 31, 9, 0, 0), localTime(2027, 1, 1, 18, 0, 0), true},
        {"right after a claim", localTime(2026, 3, 1, 12, 0, 0), localTime(2026, 3, 1, 12, 0, 5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::setFixed(c.shown);
        GameData::create();
        m_saveData.loginDay = 2;
        m_saveData.returnGiftTime = GameData::packedTime(c.claimed);
        App::get().reset();
        App::get().runScene(Page::scene());
        frames(2);
        std::vector<Node*> popups = nodesOfClass(Page::current(), "ShopPopups");
        EXPECT_EQ(popups.size(), c.popup ? 1u : 0u);
        if (c.popup && !popups.empty()) {
            EXPECT_EQ(popups[0]->z(), 1000);
        }
    }
}

// After the return gift the daily reward is decided on whole days since its cycle began (by
// the packed time: 47 hours are one day); a missed day starts the cycle again, also across
// the year end.
TEST_F(StartTest, ReturnGiftDecidesTheDailyReward) {
    struct Case {
        const char* what;
        std::time_t cycleBegan, now;
        int loginDay;
        int dayDue;  // 0: nothing
        bool restarted;
    };
    using datatest::localTime;
    const Case cases[] = {
        {"the second day", localTime(2026, 3, 1, 9, 0, 0), localTime(2026, 3, 3, 10, 0, 0), 2, 2, false},
        {"a day missed", localTime(2026, 3, 1, 9, 0, 0), localTime(2026, 3, 4, 8, 0, 0), 1, 1, true},
        {"today's already taken", localTime(2026, 3, 1, 9, 0, 0), localTime(2026, 3, 3, 8, 0, 0), 3, 0, false},
        {"the same day", localTime(2026, 3, 1, 9, 0, 0), localTime(2026, 3, 1, 20, 0, 0), 1, 0, false},
        {"across the year end", localTime(2026, 12, 30, 9, 0, 0), localTime(2027, 1, 1, 10, 0, 0), 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::setFixed(c.now);
        GameData::create();
        m_saveData.loginCycleTime = GameData::packedTime(c.cycleBegan);
        m_saveData.loginDay = c.loginDay;
        App::get().reset();
        App::get().runScene(Scene::create());
        sceneMessage = kReturnGiftMessage;
        Ptr<ShopPopups> popup = ShopPopups::create(1);
        ASSERT_NE(popup, nullptr);
        top()->addChild(popup, 1000);
        datatest::LogCapture log;
        popup->giftRemove();
        const std::string due = "daily reward due: day " + std::to_string(c.dayDue);
        EXPECT_EQ(log.contains("daily reward due"), c.dayDue > 0);
        if (c.dayDue > 0) {
            EXPECT_TRUE(log.contains(due)) << due;
        }
        EXPECT_EQ(m_saveData.loginDay, c.restarted ? 1 : c.loginDay);
        EXPECT_EQ(m_saveData.loginCycleTime, GameData::packedTime(c.restarted ? c.now : c.cycleBegan));
        // The daily reward of that day opens over the page the popup was on.
        std::vector<Node*> rewards = nodesOfClass(top(), "Login");
        ASSERT_EQ(rewards.size(), c.dayDue > 0 ? 1u : 0u);
        if (c.dayDue > 0) {
            EXPECT_EQ(static_cast<Login*>(rewards[0])->day, c.dayDue);
            EXPECT_EQ(rewards[0]->z(), 1000);
        }
        EXPECT_EQ(popup->parent(), nullptr);
        EXPECT_EQ(sceneMessage, kNoMessage);
    }
}

// Once the leave popup's gift is claimed, a stray touch while the board shrinks does not
// cancel the quit that follows.
TEST_F(StartTest, TouchAfterTheClaimDoesNotCancelTheQuit) {
    Page* page = loadToTitlePage();
    ASSERT_NE(page, nullptr);
    pressBack();
    frames(40);  // the board has grown
    std::vector<Node*> popups = nodesOfClass(page, "ShopPopups");
    ASSERT_EQ(popups.size(), 1u);
    datatest::LogCapture log;
    static_cast<ShopPopups*>(popups[0])->giftCallBack(nullptr);
    frames(6);
    App::get().queueTouch({TouchEvent::Began, 0, {50, 600}});
    App::get().queueTouch({TouchEvent::Ended, 0, {50, 600}});
    frames(40);
    EXPECT_TRUE(log.contains("JNI:Touch exit!!!"));
    EXPECT_TRUE(nodesOfClass(page, "ShopPopups").empty());
}

}  // namespace
