/*
 * Flies to the target on a spinning arc and, at the end of the flight, explodes: it shows a blast,
 * hurts the creatures around it at once and hides itself.
 */
#include "Grenade.h"

#include "Actions.h"
#include "Battlefield.h"
#include "Sound.h"

using namespace engine;

void Grenade::begin(Vec2 start, Vec2 target) { throwOnArc(start, target, true, 0.65f); }

void Grenade::explode() {
    triggered = 1;
    Ptr<Prop> keep(this);
    if (Battlefield* game = battle()) {
        // The blast goes with the item when its four frames are over.
        Ptr<Sprite> blast = Sprite::createWithFrameName("explodeBig0.png");
        blast->setPosition(position());
        blast->setScale(0.5f);
        Node* shown = blast.get();
        blast->run(Sequence({PlayFrames(FrameList::numbered("explodeBig", {0, 1, 2, 3}, 0.15f)),
                             Call([this, shown](Node*) { removeSelf(shown); })}));
        game->addToField(blast, 120);
    }
    // At (500, 100) the area covers x 400 to 600 and y 50 to 150.
    hitCreaturesIn(Rect(x() - 100, y() - 50, 200, 100), power(), 0);
    Sound::playEffect(21);
    // Only hidden, not removed, since the blast's last step still calls removeSelf on this item.
    setVisible(false);
}
