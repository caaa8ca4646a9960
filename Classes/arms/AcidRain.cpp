/*
 * Plays the rain as one timed action sequence on the item itself: begin() adds the drops and the
 * flashing layer, then rain() raises the flag that update() waits for. From then on update() walks
 * a snapshot of the creatures and sets them burning, keeping in affected those it has already lit.
 */
#include "AcidRain.h"

#include <algorithm>

#include "Actions.h"
#include "Battlefield.h"
#include "ColorLayer.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Monster.h"
#include "Particles.h"
#include "Sound.h"

using namespace engine;

void AcidRain::begin(Vec2, Vec2) {
    // The rain comes from the top centre; the item's own picture is never shown.
    setFrame(nullptr);
    setScale(1);
    setPosition(480, 700);
    if (Ptr<Particles> drops = Particles::create("rain.plist")) {
        drops->setAdditive(false);
        drops->setPosition(0, 0);
        addChild(drops);
    }
    // Lightning flashes over the screen: three flashes with their thunder, then a pause.
    Ptr<ColorLayer> flash = ColorLayer::create({255, 255, 255, 0}, 960, 640);
    // Children are placed relative to the item at (480, 700), so this offset brings the layer back
    // to the screen's origin.
    flash->setPosition(-480, -700);
    auto thunder = [] { return Call([](Node*) { Sound::playEffect(26); }); };
    flash->run(Forever(Sequence({FadeIn(0.1f), FadeOut(0.1f), thunder(), FadeIn(0.4f), FadeOut(0.35f), thunder(),
                                 FadeIn(0.7f), FadeOut(0.5f), Wait(2)})));
    addChild(flash);
    // The two waits add up to the item's whole stay: 0.8 + 9.2 = 10 s.
    run(Sequence({Wait(0.8f), Call([this](Node*) { rain(); }), Wait(9.2f), Call([this](Node*) { removeProp(); })}));
}

void AcidRain::rain() {
    triggered = 1;
    raining = true;
}

void AcidRain::update() {
    if (!raining) return;
    Battlefield* game = battle();
    if (!game) return;
    const int index = indexInList();
    for (const Ptr<Monster>& m : game->monsterSnapshot()) {
        if (!m->alive() || m->species == kBarrel || m->x() >= 970) continue;
        const bool listed = std::find(affected.begin(), affected.end(), m) != affected.end();
        if (listed && m->isBurning()) continue;
        if (!listed) affected.push_back(m);
        // Reached on a creature's first time under the rain, even if something else already set it
        // alight, and later only once its fire is out.
        m->burn(index, kAcidRainKind);
    }
}
