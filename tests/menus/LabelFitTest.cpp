// Every text stays on what it is written on. Each screen and board is played for a few seconds
// on the fixed step; every 0.1 s the scene dump is read back and each shown label's world box
// must lie inside the box of its nearest ancestor that shows a picture (the board, the wooden
// row, the button). The captions of one row of buttons must also come out at one size.
#include <map>
#include <sstream>

#include "../data/DataTestSupport.h"
#include "../support/SceneDumpTree.h"
#include "Game.h"
#include "OverlayCodes.h"
#include "OverlayFixture.h"
#include "Page.h"
#include "SceneDump.h"

using namespace engine;
using gametest::DumpNode;
using overlaytest::OverlayTest;

namespace {

bool isLabel(const DumpNode& n) { return n.cls == "Label" && !n.text.empty(); }
bool showsPicture(const DumpNode& n) { return !n.frame.empty() || n.cls == "ImageItem" || n.cls == "MenuItem"; }

std::string describe(const DumpNode& n) {
    std::ostringstream s;
    s << n.cls << (n.frame.empty() ? "" : " " + n.frame) << " [" << n.box[0] << ", " << n.box[1] << ", " << n.box[2]
      << ", " << n.box[3] << "]";
    return s.str();
}

// Adds a line to `faults` for every shown label outside its holder, and for every menu whose
// button captions are drawn at different scales.
void check(const DumpNode& n, const DumpNode* holder, std::map<std::string, std::string>& faults) {
    if (!n.visible || n.opacity == 0) return;
    constexpr float kSlack = 0.5f;  // rounding of the dumped numbers
    if (isLabel(n) && holder) {
        const float* a = n.box;
        const float* b = holder->box;
        if (a[0] < b[0] - kSlack || a[1] < b[1] - kSlack || a[2] > b[2] + kSlack || a[3] > b[3] + kSlack)
            faults.emplace(n.text, describe(n) + " leaves " + describe(*holder));
    }
    if (n.cls == "Menu") {
        std::map<float, std::string> scales;
        for (const DumpNode& item : n.children)
            for (const DumpNode& c : item.children)
                if (isLabel(c) && c.visible) scales.emplace(std::round(c.scaleY * 100) / 100, c.text);
        if (scales.size() > 1)
            faults.emplace("captions of " + scales.begin()->second,
                           "button captions at " + std::to_string(scales.size()) + " sizes");
    }
    for (const DumpNode& c : n.children) check(c, showsPicture(n) ? &n : holder, faults);
}

class LabelFit;

struct Screen {
    const char* name;
    std::function<void(LabelFit&)> open;  // shows the screen
    float seconds;                           // how long it is watched
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class LabelFit : public OverlayTest, public testing::WithParamInterface<Screen> {
public:
    using OverlayTest::runBelow;
    void pushBoard(int code, int value) { push(code, value); }
    void pushGift(int code) {
        App& app = App::get();
        app.pushScene(PauseLayer::scene(Renderer::renderToTexture(app.runningScene()), code, Vec2(600, 200)));
        frames(1);
    }
    void openSettings() {
        push(boardCode(2, kPauseBoard), 1000);
        seconds(0.25f);
        tap(button("pauseButtom.png", dicText("PauseLayer", 1)));
    }
    void titlePage(bool afterAbsence) {
        m_saveData.loginDay = 2;
        m_saveData.returnGiftTime = GameData::packedTime(afterAbsence ? datatest::localTime(2026, 3, 1, 6, 0, 0)
                                                                      : datatest::localTime(2026, 3, 1, 12, 0, 0));
        App::get().runScene(Page::scene());
        frames(2);
    }
    void battle(int level) {
        m_saveData.levelReached = 5;
        App::get().runScene(Game::scene(level));
        frames(1);
    }
    void back() { pressBack(); }
    void step(float s) { seconds(s); }
};

TEST_P(LabelFit, EveryLabelStaysOnItsBoardOrButton) {
    const Screen& screen = GetParam();
    screen.open(*this);
    std::map<std::string, std::string> faults;
    const int ticks = static_cast<int>(screen.seconds * 10 + 0.5f);
    for (int tick = 0; tick < ticks; ++tick) {
        for (const DumpNode& scene : gametest::SceneDumpTree::read(desktop::dumpScenes())) check(scene, nullptr, faults);
        if (tick == ticks / 2) shot(std::string("fit-") + screen.name + ".png");  // halfway, to look at
        step(0.1f);
    }
    for (const auto& [text, why] : faults) ADD_FAILURE() << '"' << text << "\": " << why;
}

const Screen kScreens[] = {
    {"TitlePage", [](LabelFit& t) { t.titlePage(false); }, 1},
    {"LeavePopup", [](LabelFit& f) { f.titlePage(false); f.back(); }, 3},
    {"ReturnPopup", [](LabelFit& t) { t.titlePage(true); }, 2.5f},
    {"BattleHud", [](LabelFit& t) { t.battle(3); }, 3},
    {"PauseBoard", [](LabelFit& t) { t.runBelow(); t.pushBoard(boardCode(17, kPauseBoard), 1000); }, 1.5f},
    {"SettingsBoard", [](LabelFit& t) { t.runBelow(); t.openSettings(); }, 1.5f},
    {"WinBoardWithBonusRows", [](LabelFit& t) {
         t.runBelow();
         m_saveData.levelReached = 5;
         m_saveData.bundleMarks[0] = 537;
         t.pushBoard(boardCode(5, kWinBoard), 120);
     }, 7},
    {"WinBoardNewestLevel", [](LabelFit& t) {
         t.runBelow();
         m_saveData.levelReached = 14;
         t.pushBoard(boardCode(14, kWinBoard), 300);
     }, 5},
    {"LoseBoard", [](LabelFit& t) { t.runBelow(); t.pushBoard(boardCode(5, kLoseBoard), 80); }, 3},
    {"ReviveBoard", [](LabelFit& t) { t.runBelow(); t.pushBoard(boardCode(5, kReviveBoard), 120); }, 1.5f},
    {"NewYearBoard", [](LabelFit& t) { t.runBelow(); t.pushBoard(boardCode(0, kNewYearBoard), 500); }, 3},
    {"UnlockGift", [](LabelFit& t) { t.runBelow(); t.pushGift(giftOverlayCode(3, unlockGiftCode(18))); }, 1.5f},
};

INSTANTIATE_TEST_SUITE_P(Screens, LabelFit, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
