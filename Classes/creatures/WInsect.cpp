#include "WInsect.h"

#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "HitScore.h"
#include "Log.h"
#include "MonsterData.h"
#include "Prop.h"
#include "SpawnCode.h"

using namespace engine;

int MosquitoSoundNum = 0;

namespace {
constexpr Color3B kHurtTint{230, 162, 149};
constexpr Color3B kWhite{255, 255, 255};
}  // namespace

Ptr<WingedInsect> WingedInsect::createWithSpriteFrameName(const std::string& frameName, int species, int code) {
    Ptr<Frame> frame(FrameCache::find(frameName));
    if (!frame) {
        // Without its picture the flyer still flies and can be shot, as an invisible box.
        log("Invalid spriteFrameName: %s; an invisible stand-in flies instead", frameName.c_str());
        frame = make<Frame>(nullptr, Rect(0, 0, kStandInSize.width, kStandInSize.height), frameName);
    }
    Ptr<WingedInsect> flyer = make<WingedInsect>();
    flyer->setFrame(frame);
    if (!flyer->mosterInit(species, code)) return nullptr;
    return flyer;
}

WingedInsect::~WingedInsect() = default;

bool WingedInsect::mosterInit(int speciesIndex, int code) {
    // This range also guards flyerRow(), which subtracts kMosquito to index its table.
    if (speciesIndex < kMosquito || speciesIndex > kMosquitoBoss) return false;
    const SpawnCode spawn = decodeSpawnCode(code);
    // Level, elite and species must be set before health is worked out, since growth() and
    // config() read them. Base 200, elite, with growth 2 gives 200 * 1.5 / 100 * 2 = 6.
    level = spawn.level;
    walkTimeCut = spawn.walkTimeCut;
    elite = spawn.elite;
    species = speciesIndex;
    state = 0;
    burning = buzzing = dying = false;
    lastDamage = -1.0f;
    giftCode.clear();

    // An elite flyer is tougher but not bigger.
    health = maxHealth = static_cast<float>(config(kBaseHealth)) * (elite ? 1.5f : 1.0f) / 100 * growth();
    // Both numbers are drawn before either is used.
    const float startX = static_cast<float>(1000 + lrand48() % 400);
    const float startY = static_cast<float>(250 + lrand48() % 230);
    setPosition(startX, startY);
    setAnchor({0.5f, 0});
    addHealthBar();
    if (species == kMosquitoBoss) {
        setScale(2.0f);
        // The bar is a child and doubles with the boss; half scale brings it back to normal size.
        if (Node* bar = child(kBloodBarTag)) bar->setScale(0.5f);
    }
    if (species == kMosquito || species == kMosquitoBoss) takeBuzzSlot();

    prepareAnimations();
    walk();
    if (species == kFly) schedule("updateSelf", [this](float dt) { updateSelf(dt); }, 0.01f);
    // The first walk() above starts from state 0; this replaces whatever state it left.
    state = Walking;
    return true;
}

// The flag keeps a flyer from being counted twice. With all slots taken the flyer still flies,
// only without one.
bool WingedInsect::takeBuzzSlot() {
    if (buzzing) return true;
    if (MosquitoSoundNum >= kMaxBuzzing) return false;
    ++MosquitoSoundNum;
    buzzing = true;
    return true;
}

void WingedInsect::addHealthBar() {
    removeChildByTag(kBloodBarTag);
    Ptr<Sprite> bar = Sprite::createWithFrameName("bloodBg.png");
    bar->setPosition(width() / 2, height() + 20);
    bar->setVisible(false);
    bar->setOpacity(0);
    Ptr<Sprite> fill = Sprite::createWithFrameName("bloodProgress.png");
    // Anchored at the left, the fill shrinks towards that edge as showBlood() scales it.
    fill->setAnchor({0, 0});
    fill->setPosition(0, 0);
    bar->addChild(fill, 1, kBloodFillTag);
    addChild(bar, 0, kBloodBarTag);
}

void WingedInsect::showBlood() {
    Node* bar = child(kBloodBarTag);
    if (!bar) return;
    if (Node* fill = bar->child(kBloodFillTag)) {
        fill->setVisible(health >= 0);
        // Health 3 of 12 scales the fill to 0.25; a zero maximum gives an empty bar instead of a
        // division by zero.
        if (health >= 0) fill->setScaleX(maxHealth > 0 ? health / maxHealth : 0);
    }
    // A new hit restarts the flash rather than running a second one over it.
    bar->stopAllActions();
    bar->setVisible(true);
    bar->run(Flash(0.1f, 0.5f, 0.3f));  // in, held, out, then hidden
}

void WingedInsect::setRed() {
    setColor(kHurtTint);
    scheduleOnce("setRecover", [this](float) { setColor(kWhite); }, 0.2f);
}

void WingedInsect::onExit() {
    // Leaving the battle lets go of the items, which may hold this creature.
    stolenItem.reset();
    burningItem.reset();
    gasItem.reset();
    shockItem.reset();
    Monster::onExit();
}

Battlefield* WingedInsect::battle() const { return Battlefield::holding(parent()); }

float WingedInsect::growth() const { return HitScore::growth(level); }

int WingedInsect::config(int column) const { return monsterRow(species)[column]; }

const int* WingedInsect::flyerRow() const { return wInsectConfig[species - kMosquito]; }

// The pointer is not counted: the flyer owns its prepared actions, and a counted reference inside
// them would keep it alive for good. The action must therefore not run after the flyer is gone.
ActionPtr WingedInsect::callOn(WingedInsect* w, void (WingedInsect::*fn)()) {
    return Call([w, fn](Node*) { (w->*fn)(); });
}
