// The shop tests open the real Shop headless on the fixed step with the loaded sheets, the
// text dictionary and a fresh save; fingers reach it only through the App's touch queue, and
// the analytics events it reports are kept.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Host.h"
#include "ImageItem.h"
#include "Label.h"
#include "Shop.h"
#include "ShopPopups.h"
#include "ShopTableView.h"
#include "ShopTags.h"
#include "StageFixture.h"

namespace shoptest {

class RecordingHost : public engine::HostBridge {
public:
    bool statistics(int, const std::string& text) override {
        events.push_back(text);
        return true;
    }
    bool gameExit(int) override { return true; }
    std::vector<std::string> events;
};

// The texts of the labels under `root`, in tree order.
inline std::vector<std::string> textsUnder(engine::Node* root) {
    std::vector<std::string> texts;
    gametest::walk(root, [&](engine::Node* n) {
        if (dynamic_cast<engine::Label*>(n)) texts.push_back(n->dumpText());
        return false;
    });
    return texts;
}

inline bool shows(engine::Node* root, const std::string& text) {
    for (const std::string& t : textsUnder(root))
        if (t == text) return true;
    return false;
}

// The picture of a button's normal image.
inline std::string pictureOf(engine::MenuItem* button) {
    auto* item = dynamic_cast<engine::ImageItem*>(button);
    auto* normal = item ? dynamic_cast<engine::Sprite*>(item->normalImage()) : nullptr;
    return normal ? normal->pictureName() : "";
}

class ShopTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::Host::setBridge(&host);
        engine::Audio::clearJournal();
    }
    void TearDown() override {
        engine::Host::setBridge(nullptr);
        StageTest::TearDown();
    }

    Shop* openShop() {
        engine::App::get().runScene(Shop::scene());
        frames(1);
        return shop();
    }
    static Shop* shop() {
        engine::Scene* s = top();
        if (!s || s->children().empty()) return nullptr;
        return dynamic_cast<Shop*>(s->children().front().get());
    }
    static ShopTableView* list(int tab) { return shop() ? shop()->list(tab) : nullptr; }
    // The guide step shown over the shop, or null.
    static ShopPopups* guide() {
        if (!shop()) return nullptr;
        for (const auto& c : shop()->children())
            if (auto* p = dynamic_cast<ShopPopups*>(c.get())) return p;
        return nullptr;
    }
    // Taps a tab's icon and lets the list settle.
    void openTab(int tab) {
        const float x[] = {202, 387, 575, 757};
        tap({x[tab], 483});
    }
    // Presses the button `menuTag` of the shown row of `item` on the current tab.
    void press(int tab, int item, int menuTag) {
        engine::MenuItem* button = list(tab)->buttonOf(item, menuTag);
        ASSERT_NE(button, nullptr) << "no button " << menuTag << " on the row of " << item;
        tapNode(button);
    }
    // Scrolls the list so that the row of `item` shows whole.
    void showRow(int tab, int row) {
        ShopTableView* l = list(tab);
        const float rowBottomFromTop = (row + 1) * shoptags::kRowHeight;
        l->setContentOffset(l->table()->minOffset() + rowBottomFromTop - shoptags::kListHeight + 1);
        if (rowBottomFromTop <= shoptags::kListHeight) l->setContentOffset(l->table()->minOffset());
    }
    // The file holds what memory holds.
    static void expectOnDisk() {
        const SaveRecord inMemory = m_saveData;
        std::memset(&m_saveData, 0, sizeof m_saveData);
        ASSERT_TRUE(GameData::read());
        EXPECT_EQ(std::memcmp(&m_saveData, &inMemory, sizeof inMemory), 0) << "the purchase is not on disk";
        m_saveData = inMemory;
    }

    // Times effect `n` played in this test (the journal is cleared as each test starts).
    static int played(int n) {
        const std::string line = "effect Sound/" + std::to_string(n) + ".ogg";
        const auto& j = engine::Audio::journal();
        return static_cast<int>(std::count(j.begin(), j.end(), line));
    }

    RecordingHost host;
};

}  // namespace shoptest
