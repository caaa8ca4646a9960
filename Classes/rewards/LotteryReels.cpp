// The reels of the lottery: the window they turn in, their pictures, the spin that brings
// the prize pictures to the middle row, the flight of the prizes and the settlement.
#include <cstdlib>
#include <string>

#include "Actions.h"
#include "ClipNode.h"
#include "Label.h"
#include "LotteryLayer.h"
#include "Menu.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"

using namespace engine;

namespace {

constexpr int kFlySound = 16;
constexpr int kPeak = 200;          // frames a reel speeds up before it slows down again
constexpr float kRowHeight = 80;
constexpr float kTurn = 800;        // ten rows
const Vec2 kWindow{478, 276};
const Vec2 kPrizesGoTo{500, 600};

// The 21 pictures that decorate the reels.
std::string decoration(int p) {
    if (p <= 5) return numberedName("Weapons", p);
    if (p <= 14) return numberedName("Props", p - 6);
    return numberedName("Defense", p - 15);
}

struct PrizeLook {
    const char* picture;
    int amount;
};
// Prize kinds 1..9.
const PrizeLook kLooks[10] = {{"", 0},
                              {"CoinIcon.png", 200},     {"Props0.png", 1},  {"CoinIcon.png", 500},
                              {"Props0.png", 3},         {"CoinIcon.png", 1000}, {"Props0.png", 5},
                              {"Shop_Battery.png", 1},   {"Props8.png", 1},  {"BuyCoins_Icons3.png", 1}};

}  // namespace

void LotteryLayer::setScrollLayer() {
    Ptr<Node> stencil = Node::create();
    stencil->addChild(Sprite::createWithFrameName("LotteryBg.png"));
    Ptr<ClipNode> window = ClipNode::create(stencil);
    window->setInverted(false);
    window->setAlphaThreshold(0.5f);
    window->setPosition(kWindow);
    addChild(window, 1);
    Ptr<Node> content = Node::create();
    window->addChild(content);

    const float reelX[kReels] = {-100, 0, 100};
    for (int r = 0; r < kReels; ++r) {
        for (int i = 0; i < kPicturesPerReel; ++i) {
            const int p = static_cast<int>(lrand48() % 21);
            Ptr<Sprite> picture = Sprite::createWithFrameName(decoration(p));
            picture->setTag(i);
            picture->setScale(i == 5 ? 0.4f : 0.5f);
            picture->setPosition(reelX[r], kRowHeight * static_cast<float>(i) - kRowHeight);
            Ptr<Label> amount = Label::create(p <= 5 ? "100" : p <= 14 ? "5" : " ", 30);
            amount->setTextColor({0, 0, 0});
            amount->setPosition(80, 0);
            picture->addChild(amount, 0, kReelLabelTag);
            reels_[r].push_back(picture);
            content->addChild(picture);
        }
    }
    if (m_saveData.lotteryGuidePending) isFirstLottery();
}

void LotteryLayer::moveToF2(Node*) { schedule("moveF2", [this](float dt) { moveF2(dt); }, 0); }
void LotteryLayer::moveToF3(Node*) { schedule("moveF3", [this](float dt) { moveF3(dt); }, 0); }

// One frame of reel r: every picture moves down by a tenth of the counter, wrapping round.
// The counter climbs to its peak, where the prize is put on the middle-row picture, and falls
// back to -1, where the reel stops with that picture in the middle row.
void LotteryLayer::moveReel(int r) {
    int& c = counters[r];
    for (const Ptr<Sprite>& picture : reels_[r]) {
        float y = picture->y();
        if (y < -100) y += kTurn;
        picture->setY(y - static_cast<float>(c) * 0.1f);
    }
    if (c == kPeak) {
        if (r == 0)
            for (const auto& list : reels_)
                for (const Ptr<Sprite>& picture : list)
                    if (Node* label = picture->child(kReelLabelTag)) {
                        label->setPosition(80, 0);
                        label->setScale(1);
                    }
        setReward(reels_[r][kPrizeRow].get(), r);
        peaks[r] = true;
    } else if (c == -1) {
        unschedule("moveF" + std::to_string(r + 1));
        if (r == kReels - 1) rewardFly();
        return;
    }
    c += peaks[r] ? -1 : 1;
}

void LotteryLayer::setReward(Sprite* picture, int reel) {
    const int k = prizes[reel];
    if (k < 1 || k > 9) return;
    auto* label = static_cast<Label*>(picture->child(kReelLabelTag));
    picture->setFrameName(kLooks[k].picture);
    label->setText(std::to_string(kLooks[k].amount));
    if (k == 1 || k == 3 || k == 5) {
        picture->setScale(1);
        label->setScale(0.6f);
        label->setX(45);
    } else if (k == 9) {
        picture->setScale(0.8f);
        label->setX(label->x() - 10);
    } else {
        picture->setScale(0.5f);
        label->setScale(1.3f);
        label->setX(label->x() + (k == 8 ? 50 : 20));
    }
}

void LotteryLayer::rewardFly() {
    Sound::playEffect(kFlySound);
    for (const auto& list : reels_) {
        Sprite* prize = list[kPrizeRow].get();
        Ptr<Sprite> copy = Sprite::createWithFrameName(prize->pictureName());
        copy->setScale(prize->scaleX());
        // Each copy sets out from where its reel shows the prize.
        copy->setPosition(toNodeSpace(prize->toWorldSpace(prize->anchorInPoints())));
        addChild(copy, 20);
        copy->run(Sequence({MoveTo(1.5f, kPrizesGoTo), Call([this](Node* n) { removeSelf(n); })}));
    }
    run(Sequence({Wait(1.5f), Call([this](Node*) { settlement(); })}));
}

// The prizes were credited when the bags were spent; this only tells the map to redraw its
// counters and readies the machine (or, on the first use, points at the close button).
void LotteryLayer::settlement() {
    spinning = false;
    if (m_saveData.lotteryGuidePending) isEndLottery();
    else static_cast<Menu*>(child(kStartMenuTag))->setEnabled(true);
    sceneMessage = kLotteryMessage;
    sceneMessageDetail = kLotteryDetail;
}

void LotteryLayer::lightFlash(Sprite* frame) {
    const Ptr<FrameList> blink[2] = {FrameList::fromNames({"light0.png", "light1.png"}, 0.5f),
                                     FrameList::fromNames({"light1.png", "light0.png"}, 0.5f)};
    static const float bulbs[48][2] = {
        {560, 179}, {340, 180}, {320, 179}, {380, 180}, {360, 179}, {420, 180}, {400, 179}, {460, 180},
        {440, 179}, {500, 180}, {480, 179}, {540, 180}, {520, 179}, {273, 194}, {272, 234}, {273, 214},
        {273, 274}, {273, 254}, {273, 354}, {273, 334}, {273, 314}, {273, 294}, {580, 179}, {560, 380},
        {300, 179}, {280, 178}, {340, 381}, {320, 380}, {380, 381}, {360, 380}, {420, 381}, {400, 380},
        {460, 381}, {440, 380}, {500, 381}, {480, 380}, {540, 381}, {520, 380}, {607, 194}, {607, 234},
        {608, 214}, {607, 274}, {607, 254}, {600, 178}, {607, 354}, {608, 334}, {607, 314}, {608, 294}};
    for (int k = 0; k < 48; ++k) {
        Ptr<Sprite> bulb = Sprite::createWithFrameName(k % 2 == 0 ? "light0.png" : "light1.png");
        bulb->setPosition(bulbs[k][0] - 182, bulbs[k][1] - 103);
        bulb->run(Forever(PlayFrames(blink[k % 2])));
        frame->addChild(bulb);
    }
}
