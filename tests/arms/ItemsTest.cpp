// The battle items on the field: each kind's reach, strength and lifetime at upgrade levels
// 1 and 10, what the dragged item becomes, and where the bar's drag makes it land.
#include <cmath>

#include "ArmsFixture.h"
#include "House.h"
#include "ItemKinds.h"
#include "LightningItem.h"
#include "MonsterData.h"
#include "OilBarrel.h"
#include "Prop.h"

using namespace engine;
using armstest::ArmsTest;

namespace {

// A creature that stands still and records every effect an item asks of it.
class Marked : public Monster {
public:
    struct Call {
        std::string what;
        float value;
    };
    const char* className() const override { return "Marked"; }
    bool mosterInit(int, int) override { return true; }
    void stay() override {}
    void attack(Node*) override {}
    void attacked(float damage, int fire, int) override { calls.push_back({fire ? "attacked+fire" : "attacked", damage}); }
    void walk() override {}
    void dead() override { state = Dead; }
    void burn(int, int kind) override {
        calls.push_back({"burn", static_cast<float>(kind)});
        alight = true;
    }
    void freeze(float seconds) override { calls.push_back({"freeze", seconds}); }
    void eShock(int index) override { calls.push_back({"eShock", static_cast<float>(index)}); }
    void gas(Prop*) override { calls.push_back({"gas", 1}); }
    void update() override {}
    void createGift(const std::string&) override {}
    void burnBB() override {}
    bool isBurning() const override { return alight; }

    int count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }
    std::vector<Call> calls;
    bool alight = false;
};

struct ItemCase {
    const char* name;
    int kind;
    const char* frame;
    int level;       // the item's upgrade level (the minefield's for a mine)
    Vec2 land;       // where it is aimed
    Vec2 inside;     // a creature it reaches
    Vec2 outside;    // one it does not
    const char* call;
    float value;     // the damage, the seconds of ice, the item index, the burn kind or 1
    float lifetime;  // seconds from the landing until the item leaves the list
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

const ItemCase kItems[] = {
    {"GrenadeLevel1", kGrenadeKind, "Props0.png", 1, {600, 100}, {690, 60}, {760, 60}, "attacked", 24300, 0.6f},
    {"GrenadeLevel10", kGrenadeKind, "Props0.png", 10, {600, 100}, {690, 60}, {760, 60}, "attacked", 24300 * 3.7f, 0.6f},
    {"FireBombLevel1", kFireBombKind, "Props1.png", 1, {600, 100}, {650, 60}, {720, 60}, "attacked+fire", 28800, 0.8f},
    {"FireBombLevel10", kFireBombKind, "Props1.png", 10, {600, 100}, {650, 60}, {720, 60}, "attacked+fire", 28800 * 3.7f,
     0.8f},
    {"FreezerLevel1", kFreezerKind, "Fridge0.png", 1, {600, 100}, {940, 60}, {960, 60}, "freeze", 6, 6},
    {"FreezerLevel10", kFreezerKind, "Fridge0.png", 10, {600, 100}, {940, 60}, {960, 60}, "freeze", 11.4f, 11.4f},
    {"LightningLevel1", kLightningKind, "Props4.png", 1, {600, 100}, {790, 60}, {860, 60}, "eShock", 0, 6},
    {"LightningLevel10", kLightningKind, "Props4.png", 10, {600, 100}, {790, 60}, {860, 60}, "eShock", 0, 11.4f},
    {"AcidRainLevel1", kAcidRainKind, "Props5.png", 1, {600, 300}, {960, 60}, {975, 60}, "burn", kAcidRainKind, 9.2f},
    {"AcidRainLevel10", kAcidRainKind, "Props5.png", 10, {600, 300}, {960, 60}, {975, 60}, "burn", kAcidRainKind, 9.2f},
    {"GasLevel1", kGasCloudKind, "", 1, {0, 0}, {890, 60}, {905, 60}, "gas", 1, 20},
    {"GasLevel10", kGasCloudKind, "", 10, {0, 0}, {890, 200}, {890, 235}, "gas", 1, 20},
    {"MineLevel1", kDefenceMineKind, "Mine0.png", 1, {500, 30}, {500, 30}, {760, 30}, "attacked", 38000, 1.05f},
    {"MineLevel10", kDefenceMineKind, "Mine0.png", 10, {500, 30}, {500, 30}, {1300, 30}, "attacked", 38000 * 3.7f, 1.05f},
};

class ItemArea : public ArmsTest, public ::testing::WithParamInterface<ItemCase> {};

bool listed(Game* g, const Prop* p) { return g->hasItem(p); }

OilBarrel* barrelOn(Game* g) {
    for (const auto& c : g->children())
        if (auto* b = dynamic_cast<OilBarrel*>(c.get())) return b;
    return nullptr;
}

// The item of `kind` the battle holds as a child, or null.
Ptr<Prop> thrownOn(Game* g, int kind) {
    for (const auto& c : g->children())
        if (auto* p = dynamic_cast<Prop*>(c.get()); p && p->propKind == kind) return Ptr<Prop>(p);
    return nullptr;
}

}  // namespace

TEST_P(ItemArea, ReachesOnlyItsAreaWithItsStrengthForItsTime) {
    const ItemCase& c = GetParam();
    m_saveData.propStates[itemOfKind(c.kind) < 9 ? itemOfKind(c.kind) : 0].level = c.level;
    m_saveData.defenseStates[5].level = c.level;
    Game* g = startBattle();
    Ptr<Marked> in = make<Marked>(), out = make<Marked>();
    for (auto [m, at] : {std::pair{in, c.inside}, std::pair{out, c.outside}}) {
        m->setSize({60, 60});
        m->setAnchor({0.5f, 0});
        m->setPosition(at);
        m->state = Walking;
        g->addCreature(m, 20);
    }
    Ptr<Prop> item = *c.frame ? Prop::createWithSpriteFrameName(c.frame, c.kind, c.land, c.land) : Prop::create(c.kind);
    ASSERT_NE(item, nullptr);
    if (!*c.frame) item->propInit(c.kind, c.land, c.land);
    g->addItem(item, 50);
    ASSERT_GE(until([&] { return item->triggered == 1; }, 2), 0);
    // A mine goes off a quarter of a second after it is set off.
    const float delay = c.kind == kDefenceMineKind ? 0.25f : 0.0f;
    seconds(delay);
    frames(2);
    shot(std::string(c.name) + ".png");
    EXPECT_GE(in->count(c.call), 1) << "the creature inside was not reached";
    for (const auto& call : in->calls)
        if (call.what == c.call) {
            EXPECT_NEAR(call.value, c.value, c.value * 1e-5f + 1e-4f);
        }
    EXPECT_EQ(out->count(c.call), 0) << "the creature outside was reached";
    // Most of its time still on the field, gone just after.
    seconds(c.lifetime - delay - 0.15f);
    EXPECT_TRUE(listed(g, item.get()));
    seconds(0.3f);
    EXPECT_FALSE(listed(g, item.get()));
    EXPECT_EQ(item->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemArea, ::testing::ValuesIn(kItems),
                         [](const auto& info) { return std::string(info.param.name); });

// The road block holds 3600 per upgrade level; the oil barrel stands where it landed, of the
// item's level; neither stays in the item list.
TEST_F(ArmsTest, RoadBlockAndOilBarrelTurnIntoWhatTheyCarry) {
    for (int level : {1, 10}) {
        m_saveData.propStates[6].level = level;
        m_saveData.propStates[3].level = level;
        Game* g = startBattle();
        Ptr<Prop> block = Prop::createWithSpriteFrameName("Props6.png", kRoadBlockKind, {0, 0}, {500, 110});
        g->addChild(block, 40);
        Ptr<Prop> barrel = Prop::createWithSpriteFrameName("Props3.png", kOilBarrelKind, {400, 100}, {600, 110});
        g->addItem(barrel, 40);
        seconds(1);
        shot("road_block_and_oil_barrel.png");
        ASSERT_EQ(g->houses().size(), 2u);
        const House* road = g->houses().back().get();
        EXPECT_EQ(road->houseKind, kRoadBlockKind);
        EXPECT_FLOAT_EQ(road->maxHealth, 3600.0f * static_cast<float>(level));
        EXPECT_EQ(road->position(), Vec2(500, 110));
        EXPECT_EQ(block->parent(), nullptr);
        EXPECT_TRUE(g->hasBarrels());
        EXPECT_FALSE(g->hasItem(barrel.get()));
        auto* left = barrelOn(g);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->itemLevel, level);
        EXPECT_NEAR(left->x(), 600, 0.01);
        EXPECT_NEAR(left->y(), 110, 0.01);
    }
}

// Dragged from the bar and let go high on the field, the thrown items land where the finger
// left them, and the freezer, the oil barrel, the lightning and the road block come down on
// the ground at y 110.
struct DragCase {
    const char* name;
    int code;  // on the bar: item + 1
    float landY;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

const DragCase kDrags[] = {
    {"GrenadeWhereLetGo", 1, 300}, {"FireBombWhereLetGo", 2, 300}, {"FreezerOnTheGround", 3, 110},
    {"OilBarrelOnTheGround", 4, 110}, {"LightningOnTheGround", 5, 110}, {"RoadBlockOnTheGround", 7, 110},
};

class ItemDrag : public ArmsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ItemDrag, LandsWhereItsKindComesDown) {
    const DragCase& c = GetParam();
    auto& state = m_saveData.propStates[c.code - 1];
    state = {SaveRecord::grantPropMark(), 1, 3};
    m_saveData.propEquip = c.code * 1000;
    Game* g = startBattle();
    down({880, 535});
    move({760, 420});
    move({650, 300});
    up({650, 300});
    EXPECT_EQ(state.count, 2);
    const Ptr<Prop> item = thrownOn(g, kindOfItem(c.code - 1));
    ASSERT_NE(item, nullptr);
    ASSERT_GE(until([&] { return item->triggered == 1; }, 3), 0);
    EXPECT_NEAR(item->x(), 650, 0.5);
    EXPECT_NEAR(item->y(), c.landY, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Bar, ItemDrag, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

// Lightning never reaches the tortoise, the can and the two bosses; a barrel gets its bolt
// but no shock.
TEST_F(ArmsTest, LightningSparesTheUnshockableAndOnlyBoltsABarrel) {
    struct Case {
        int species;
        bool bolt, shock;
    };
    const Case cases[] = {{kCrocodile, true, true}, {kTortoise, false, false}, {kCan, false, false},
                          {kBoss, false, false},    {kMosquitoBoss, false, false}, {kBarrel, true, false}};
    for (const Case& c : cases) {
        Game* g = startBattle();
        Ptr<Marked> m = make<Marked>();
        m->setSize({60, 60});
        m->setPosition(620, 60);
        m->species = c.species;
        m->state = Walking;
        g->addCreature(m, 20);
        Ptr<Prop> item = Prop::createWithSpriteFrameName("Props4.png", kLightningKind, {600, 110}, {600, 110});
        g->addItem(item, 40);
        ASSERT_GE(until([&] { return item->triggered == 1; }, 1), 0);
        frames(2);
        auto* lightning = dynamic_cast<LightningItem*>(item.get());
        ASSERT_NE(lightning, nullptr);
        EXPECT_EQ(lightning->bolts.size(), c.bolt ? 1u : 0u) << "species " << c.species;
        EXPECT_EQ(m->count("eShock"), c.shock ? 1 : 0) << "species " << c.species;
    }
}

// Acid rain sets each creature under it burning once, leaves it be while it burns, and sets it
// burning again when the fire has gone out before the rain stops.
TEST_F(ArmsTest, AcidRainRekindlesOnlyACreatureThatStoppedBurning) {
    Game* g = startBattle();
    Ptr<Marked> m = make<Marked>();
    m->setSize({60, 60});
    m->setPosition(600, 60);
    m->state = Walking;
    g->addCreature(m, 20);
    Ptr<Prop> rain = Prop::createWithSpriteFrameName("Props5.png", kAcidRainKind, {600, 300}, {600, 300});
    g->addItem(rain, 50);
    ASSERT_GE(until([&] { return rain->triggered == 1; }, 2), 0);
    frames(2);
    ASSERT_EQ(m->count("burn"), 1);
    seconds(1);
    EXPECT_EQ(m->count("burn"), 1) << "a burning creature was set burning again";
    m->alight = false;
    frames(2);
    EXPECT_EQ(m->count("burn"), 2) << "a creature whose fire went out was not set burning again";
}
