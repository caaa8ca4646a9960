// The battlefield as it is built: the head-up display, the house and the owned defences.
#include <cstring>
#include <string>

#include "BattleFixture.h"
#include "BattleTags.h"
#include "CharMapLabel.h"
#include "Label.h"
#include "DefenseData.h"
#include "Menu.h"
#include "Sprite.h"

using namespace engine;
using battletest::BattleTest;

namespace {

Sprite* spriteShowing(Node* root, const std::string& picture) {
    for (const auto& c : root->children())
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->pictureName() == picture) return s;
    return nullptr;
}

}  // namespace

TEST_F(BattleTest, HeadUpDisplayCarriesItsTagsWhereOthersFindThem) {
    m_saveData.bags = 7;
    Game* g = start(3);
    ASSERT_NE(g, nullptr);
    struct Expect {
        int tag;
        float x, y, scaleX;
        int z;
    };
    const Expect table[] = {
        {102, 64, 599, House::kFullBar, 101},  // house health fill, full
        {103, 931, 599, 0.1f, 101},            // wave fill, nearly empty
        {104, 930, 609, 1, 102},               // wave marker at the right end
        {110, 435, 599, 0.7f, 100},            // bag count
        {111, 0, 0, 1, 110},                   // the pause menu
        {112, 555, 599, 0.7f, 100},            // coin count
    };
    for (const Expect& e : table) {
        Node* n = g->child(e.tag);
        ASSERT_NE(n, nullptr) << e.tag;
        EXPECT_FLOAT_EQ(n->x(), e.x) << e.tag;
        EXPECT_FLOAT_EQ(n->y(), e.y) << e.tag;
        EXPECT_FLOAT_EQ(n->scaleX(), e.scaleX) << e.tag;
        EXPECT_EQ(n->z(), e.z) << e.tag;
    }
    EXPECT_EQ(g->child(kWaveBarTag)->color(), (Color3B{255, 0, 0}));
    EXPECT_EQ(g->child(kHealthBarTag)->anchor(), Vec2(0, 0.5f));
    EXPECT_EQ(g->child(kWaveBarTag)->anchor(), Vec2(1, 0.5f));
    EXPECT_EQ(g->child(kBagLabelTag)->dumpText(), "7");
    EXPECT_EQ(g->child(kCoinLabelTag)->dumpText(), "0");
    Node* pause = g->child(kPauseTag)->child(kPauseTag);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->position(), Vec2(39, 595));
    EXPECT_FLOAT_EQ(pause->scale(), 1.2f);

    // The house: lower-left corner at the origin, behind everything but the background.
    auto* house = dynamic_cast<House*>(g->child(kHouseTag));
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->z(), -50);
    EXPECT_FLOAT_EQ(house->x(), house->width() / 2);
    EXPECT_FLOAT_EQ(house->y(), house->height() / 2);
    ASSERT_EQ(g->houses().size(), 1u);
    EXPECT_EQ(g->houses()[0].get(), house);
    EXPECT_EQ(house->houseKind, House::kMainHouse);
}

TEST_F(BattleTest, WallDefencesRaiseTheHouseHealthByTheirTable) {
    struct Case {
        bool wood, fence, iron;
        int level;
        float health;
    };
    const Case cases[] = {
        {false, false, false, 1, 20},
        {true, false, false, 1, 28},
        {true, true, true, 1, 64},
        {false, true, false, 10, 20 + 59.2f},
        {true, true, true, 10, 20 + 29.6f + 59.2f + 74.0f},
    };
    for (const Case& c : cases) {
        std::memset(m_saveData.defenseStates, 0, sizeof m_saveData.defenseStates);
        const bool own[] = {c.wood, false, c.fence, false, c.iron, false};
        for (int d = 0; d < 6; ++d) {
            m_saveData.defenseStates[d].ownMark = own[d] ? 1 : 0;
            m_saveData.defenseStates[d].level = c.level;
        }
        Game* g = start(1);
        House* house = g->mainHouse();
        ASSERT_NE(house, nullptr);
        EXPECT_NEAR(house->maxHealth, c.health, 1e-3f) << c.wood << c.fence << c.iron << " level " << c.level;
        EXPECT_FLOAT_EQ(house->health, house->maxHealth);
        EXPECT_EQ(spriteShowing(g, "Wood.png") != nullptr, c.wood);
        EXPECT_EQ(spriteShowing(g, "fence1.png") != nullptr, c.fence);
        EXPECT_EQ(spriteShowing(g, "Iron.png") != nullptr, c.iron);
        App::get().reset();
    }
}

TEST_F(BattleTest, DefencePicturesStandWhereTheyBelong) {
    for (int d = 0; d < 6; ++d) m_saveData.defenseStates[d] = {1, 1};
    Game* g = start(2);
    struct Expect {
        const char* picture;
        float x, y;
        int z;
    };
    const Expect table[] = {{"Wood.png", 101, 280, 0},  {"fence0.png", 175, 42, 1}, {"fence1.png", 273, 141, 1},
                            {"spine0.png", 215, 55, 1}, {"spine1.png", 335, 107, 1}, {"Iron.png", 139, 268, 2},
                            {"Fern1.png", 90, 125, 80}, {"Fern2.png", 885, 142, 80}};
    for (const Expect& e : table) {
        Sprite* s = spriteShowing(g, e.picture);
        ASSERT_NE(s, nullptr) << e.picture;
        EXPECT_EQ(s->position(), Vec2(e.x, e.y)) << e.picture;
        EXPECT_EQ(s->z(), e.z) << e.picture;
    }
    // The thorns change nothing at set-up; only the walls count.
    EXPECT_NEAR(g->mainHouse()->maxHealth, 20 * 1.05f + 8 + 16 + 20, 1e-3f);
}

TEST_F(BattleTest, NewYearHouseHasTwentyHealthWhateverTheGrowthTable) {
    Game* g = start(-1);
    ASSERT_NE(g->mainHouse(), nullptr);
    EXPECT_EQ(g->mainHouse()->houseKind, House::kSpecialHouse);
    EXPECT_FLOAT_EQ(g->mainHouse()->maxHealth, 20);
}

// Without any picture the battle still builds and runs: the house is an empty sprite.
TEST_F(BattleTest, BattleRunsWithoutItsPictures) {
    FrameCache::clear();
    Game* g = start(1);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->mainHouse(), nullptr);
    EXPECT_EQ(g->child(kHouseTag), g->mainHouse());
    seconds(3);
    // Aiming and firing without a gun picture does nothing harmful.
    tap({600, 300});
    frames(30);
    g->mainHouse()->attacked(4000);
    EXPECT_FLOAT_EQ(g->mainHouse()->health, 19);
}

// The episode and level names fade in after a second and are gone after 3.8 s.
TEST_F(BattleTest, LevelTitlesAppearAndGo) {
    Game* g = start(15);
    auto titles = [g] {
        std::vector<Node*> out;
        for (const auto& c : g->children())
            if (dynamic_cast<Label*>(c.get()) && !c->dumpText().empty()) out.push_back(c.get());
        return out;
    };
    auto shown = titles();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->position(), Vec2(480, 470));
    EXPECT_EQ(shown[1]->position(), Vec2(480, 420));
    EXPECT_EQ(shown[1]->dumpText().rfind("1. ", 0), 0u) << shown[1]->dumpText();
    EXPECT_EQ(shown[0]->opacity(), 0);
    seconds(1.6f);
    EXPECT_EQ(shown[0]->opacity(), 255);
    seconds(2.3f);
    EXPECT_TRUE(titles().empty());
}

// What a creature or a gun asks to find its battle: the parent when that is a battle, shown
// or not (a board may build a second battle behind the shown one), and nothing otherwise.
TEST_F(BattleTest, AChildFindsTheBattleItIsIn) {
    Ptr<Scene> behind = Game::scene(3);
    Game* older = dynamic_cast<Game*>(behind->children().front().get());
    ASSERT_NE(older, nullptr);
    Game* played = start(4);
    ASSERT_NE(played, older);
    EXPECT_EQ(Battlefield::holding(played), static_cast<Battlefield*>(played));
    EXPECT_EQ(Battlefield::holding(older), static_cast<Battlefield*>(older));
    EXPECT_EQ(Battlefield::holding(behind.get()), nullptr);
    EXPECT_EQ(Battlefield::holding(nullptr), nullptr);
}
