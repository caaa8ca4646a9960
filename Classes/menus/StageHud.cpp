// The parts of the map that do not scroll (arrows, shop button, snow, the New Year and lottery
// buttons) and the foreground that scrolls over the path.
#include "Actions.h"
#include "Frame.h"
#include "ImageItem.h"
#include "Menu.h"
#include "Particles.h"
#include "SaveRecord.h"
#include "ShopPopups.h"
#include "Sprite.h"
#include "Stage.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;

namespace {

constexpr int kButtonsZ = 50;
constexpr int kEventButtonsZ = 98;
// The New Year and lottery buttons appear once level 3 is reached.
constexpr int kEventsFromLevel = 3;

// A menu of one item, at the origin, both carrying `tag`.
void addButton(Node* parent, const Ptr<MenuItem>& item, int tag, int z) {
    item->setTag(tag);
    Ptr<Menu> menu = Menu::create({item});
    menu->setPosition(0, 0);
    parent->addChild(menu, z, tag);
}

ActionPtr pulse() { return Forever(Sequence({ScaleTo(1, 1.05f), ScaleTo(1, 1)})); }

}  // namespace

void Stage::buildArrows() {
    for (int tag : {kLeftArrow, kRightArrow}) {
        Ptr<Sprite> picture = Sprite::createWithFrameName("TutorialArrow1.png");
        picture->setFlippedX(tag == kLeftArrow);
        Ptr<ImageItem> arrow = ImageItem::create(picture, [this](Node* sender) { arrowCallBack(sender); });
        const float half = arrow->width() / 2;
        arrow->setPosition(tag == kLeftArrow ? half + 35 : 960 - half - 35, 535);
        arrow->run(pulse());
        addButton(this, arrow, tag, kButtonsZ);
    }
    child(kLeftArrow)->setVisible(false);
}

void Stage::buildShopButton() {
    Ptr<Sprite> picture = Sprite::createWithFrameName("GunsAndAmmoIcon1.png");
    picture->run(Forever(PlayFrames(FrameList::numbered("GunsAndAmmoIcon", {1, 2}, 0.2f))));
    Ptr<ImageItem> shop = ImageItem::create(picture, [this](Node* sender) { shopCallBack(sender); });
    shop->setAnchor({1, 0});
    shop->setPosition(960, 0);
    addButton(this, shop, kShopButton, kButtonsZ);
}

void Stage::buildForeground() {
    for (int i = 0; i < 12; ++i) {
        for (int flipped = 0; flipped < 2; ++flipped) {
            Ptr<Sprite> tile = Sprite::createWithFrameName("SelectLevel_Fg.png");
            tile->setAnchor({0, 0});
            tile->setPosition(1920.0f * i + 960.0f * flipped, 0);
            tile->setFlippedX(flipped == 1);
            mapLayer_->addChild(tile, 20, flipped ? kForegroundFlipped : kForegroundTile);
        }
    }
}

void Stage::buildSnow() {
    Ptr<Particles> snow = Particles::create("snow.plist");
    if (!snow) return;
    snow->setPosition(480, 650);
    snow->setScale(1.2f);
    snow->setGravity({0, -0.1f});
    snow->setAdditive(true);
    addChild(snow, 15, kSnow);
}

void Stage::buildNewYearAndLottery() {
    const SaveRecord& r = m_saveData;
    if (r.levelReached < kEventsFromLevel) return;

    Ptr<ImageItem> newYear = ImageItem::fromFrames("nianPassIcon.png", [this](Node* s) { newYearPassCallBack(s); });
    newYear->setPosition(600, 70);
    // The red bag hops: squat, jump while standing up, wobble, land, rest.
    Ptr<Sprite> bag = Sprite::createWithFrameName("reds.png");
    bag->setAnchor({0.5f, 0.2f});
    bag->setPosition(60, 55);
    bag->run(Forever(Sequence({ScaleTo(0.15f, 1, 0.7f), Together({MoveBy(0.2f, {0, 10}), ScaleTo(0.2f, 1)}),
                               RotateBy(0.05f, 7), RotateBy(0.1f, -14), RotateBy(0.1f, 14), RotateBy(0.05f, -7),
                               MoveBy(0.2f, {0, -10}), Wait(0.5f)})));
    newYear->addChild(bag, 1);
    addButton(this, newYear, kNewYearButton, kEventButtonsZ);

    Ptr<ImageItem> lottery = ImageItem::fromFrames("lotteryIcon.png", [this](Node* s) { lotteryCallBack(s); });
    lottery->setPosition(720, 70);
    // Three lights jump one after the other.
    for (int i = 0; i < 3; ++i) {
        Ptr<Sprite> light = Sprite::createWithFrameName("dInLotteryIcon.png");
        light->setPosition(37 + 24.0f * i, 50);
        light->run(Forever(Sequence({Wait(0.05f + 0.2f * i), MoveBy(0.2f, {0, 20}), MoveBy(0.2f, {0, -20}),
                                     Wait(0.6f - 0.2f * i)})));
        lottery->addChild(light, 1);
    }
    addButton(this, lottery, kLotteryButton, kEventButtonsZ);

    // On level 3, until the lottery has been seen: a pointer at the New Year button while
    // the New Year battle waits, afterwards at the lottery button.
    if (r.levelReached == kEventsFromLevel && r.lotteryGuidePending) {
        const bool newYearFirst = r.newYearPending != 0;
        MenuItem* pointed = newYearFirst ? static_cast<MenuItem*>(newYear.get()) : static_cast<MenuItem*>(lottery.get());
        const Vec2 centre = pointed->toWorldSpace({pointed->width() / 2, pointed->height() / 2});
        addChild(ShopPopups::createS(newYearFirst ? ShopPopups::kNewYearPointer : ShopPopups::kLotteryPointer, centre,
                                     {pointed->width(), pointed->height()}),
                 kPopupZ);
    }
}
