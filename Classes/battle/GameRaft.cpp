// The raft that drifts in with its warning board before the last wave. The last wave comes
// behind it after 1.6 s, or at once when the raft is tapped; either way it comes once.
#include <cstdio>
#include <cstdlib>

#include "Actions.h"
#include "BattleTags.h"
#include "Game.h"
#include "ImageItem.h"
#include "Log.h"
#include "Menu.h"
#include "MyMenu.h"
#include "Sound.h"
#include "Sprite.h"

using namespace engine;

namespace {

constexpr int kSunk = -1;  // the raft item's tag once it sinks

// Rocks forever by ±2°.
ActionPtr rocking() { return Forever(Sequence({RotateBy(0.3f, 2), RotateBy(0.3f, -2)})); }

}  // namespace

void Game::createRaft() {
    Ptr<ImageItem> raft = ImageItem::fromFrames("warningRaft.png", [this](Node* sender) { raftCallBack(sender); });
    raft->setAnchor({0, 0});
    raft->setPosition(980, static_cast<float>(50 + lrand48() % 30));
    raft->setRotation(3);
    raft->setTag(kRaftTag);
    // The game's touch menu does not swallow: the tap that stops the raft also reaches the
    // battlefield.
    Ptr<MyMenu> menu = MyMenu::create(raft);
    menu->setPosition(0, 0);
    addChild(menu, 30, kRaftTag);

    Ptr<Sprite> board = Sprite::createWithFrameName("warningBoard.png");
    board->setAnchor({0.5f, 0});
    board->setPosition(980 + raft->width() / 2, raft->y() + 10);
    board->setRotation(3);
    char label[32];
    std::snprintf(label, sizeof label, "%s%ld%s", "warningLabel", lrand48() % 4, ".png");
    Ptr<Sprite> text = Sprite::createWithFrameName(label);
    text->setPosition(64, 60);
    board->addChild(text);
    addChild(board, 31, kRaftBoardTag);

    raft->run(Sequence({MoveBy(1.6f, {-330, 0}), Call([this](Node*) { comeTheLastestMonster(); }),
                        MoveBy(1.6f, {-330, 0}), Call([this](Node* n) { raftSink(n); })}));
    raft->run(rocking());
    raft->run(Forever(Sequence({Wait(0.3f), Call([this](Node* n) { raftWaterWeave(n); })})));
    board->run(Sequence({MoveBy(1.6f, {-330, 0}), MoveBy(1.6f, {-330, 0})}));
    board->run(rocking());
    Sound::playEffect(52);
}

void Game::raftCallBack(Node*) {
    log("touch me!!!");
    scheduleOnce("raftsinkSchedule", [this](float dt) { raftsinkSchedule(dt); }, 0.2f);
}

void Game::raftsinkSchedule(float) {
    Node* menu = child(kRaftTag);
    Node* raft = menu ? menu->child(kRaftTag) : nullptr;
    if (!raft) return;
    // Sinking stops the raft's own drift, so its call for the last wave never comes.
    raftSink(raft);
    if (waveIndex_ < waves_.size()) comeTheLastestMonster();
}

void Game::raftSink(Node* raft) {
    if (raft->tag() == kSunk) return;
    raft->stopAllActions();
    raft->setTag(kSunk);
    auto remove = [this](Node* n) { removeObject(n); };
    if (Node* board = child(kRaftBoardTag)) {
        board->stopAllActions();
        board->run(Sequence({Together({MoveBy(1, {0, -8}), RotateBy(1, 80), ScaleBy(1, 0.4f, 1)}), Call(remove)}));
        board->run(FadeOut(1));
    }
    raft->run(Sequence({ScaleBy(1, 0.9f, 0.4f), Call(remove)}));
    raft->run(FadeOut(1));
}

void Game::raftWaterWeave(Node* raft) { RaftwaterWeaves({raft->x() + 40, raft->y() + 5}, 20); }

void Game::RaftwaterWeaves(Vec2 p, int z) {
    Ptr<Sprite> ripple = Sprite::createWithFrameName("WaterRipples2.png");
    ripple->setPosition(p);
    ripple->setScale(1.2f);
    ripple->setBlend(Blend::Additive);
    ripple->setDrawsInUnderlay(true);  // beneath the creatures: the battle holds the underlay
    ripple->run(Sequence({ScaleTo(4, 3.7f, 3.2f), Call([this](Node* n) { removeObject(n); })}));
    ripple->run(Sequence({Wait(2.7f), FadeOut(1.3f)}));
    addChild(ripple, z - 1);
}
