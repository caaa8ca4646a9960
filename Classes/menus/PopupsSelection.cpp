// The two boards of the pre-battle selection and their stamps.
#include <algorithm>

#include "Actions.h"
#include "Dictionary.h"
#include "Frame.h"
#include "ImageItem.h"
#include "Label.h"
#include "Menu.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Sound.h"
#include "Sprite.h"

using namespace engine;

namespace {

constexpr int kOfferedWeapons = 5;  // guns 1..5; the shotgun is always carried
const Vec2 kOffScreenRight{1270, 320};
const Vec2 kBoardPlace{480, 320};
const Vec2 kHandOnGo{380, 20};
const Vec2 kHandOnFirstProp{155, 230};
// The board is pale: its texts are written in the popups' dark red ink to stay readable.
const Color3B kInk{140, 27, 0};

Ptr<Sprite> picture(const char* name, Vec2 at) {
    Ptr<Sprite> s = Sprite::createWithFrameName(name);
    s->setPosition(at);
    return s;
}

bool hasStamp(const std::vector<Ptr<Sprite>>& stamps, int tag) {
    return std::any_of(stamps.begin(), stamps.end(), [tag](const Ptr<Sprite>& s) { return s->tag() == tag; });
}

}  // namespace

// Both tests are needed: once levelReached has moved past 2, playing level 2 again brings the
// normal selection with its restored stamps.
bool Popups::isTutorial() const { return stageId == kTutorialLevel && m_saveData.levelReached == kTutorialLevel; }

// Builds the board off the right edge and slides it in; the caller stores the result in board_.
// While the weapon board slides out, both boards are children with the same kSelectionBoardTag, so
// the current one must be reached through board_ and not by that tag.
Ptr<Sprite> Popups::selectionBoard(const char* title, int hintEntry, int goEntry, float goY,
                                   void (Popups::*go)(Node*)) {
    Ptr<Sprite> board = Sprite::createWithFrameName("selectBg.png");
    board->setPosition(kOffScreenRight);
    addChild(board, 1, kSelectionBoardTag);
    board->addChild(picture(title, {331, 371}));
    Ptr<Label> hint = Label::create(dicText("selectionLayer", hintEntry), 20);
    hint->setPosition(524, 359);
    hint->setTextColor(kInk);
    board->addChild(hint);

    Ptr<ImageItem> close = ImageItem::fromFrames("BuyCoins_Icons6.png", [this](Node* s) { weaponCloseCallBack(s); });
    close->setPosition(655, 423);
    board->addChild(Menu::create({close}), 2);
    Ptr<ImageItem> next = ImageItem::fromFrames("pauseButtom.png", [this, go](Node* s) { (this->*go)(s); });
    Ptr<Label> caption = Label::create(dicText("selectionLayer", goEntry), 30);
    caption->setPosition(41, 35);
    // A long caption (the texts come from the dictionary) shrinks to stay on the button.
    if (caption->width() > next->width() - 8 && next->width() > 8) caption->setScale((next->width() - 8) / caption->width());
    next->addChild(caption, 1);
    next->setPosition(348, goY);
    next->setTag(kGoTag);
    Ptr<Menu> menu = Menu::create({next});
    board->addChild(menu, 2, kGoTag);
    board->run(MoveTo(0.2f, kBoardPlace));
    return board;
}

void Popups::addChoice(Sprite* board, const std::string& name, int index, Vec2 at, float small, float big, bool owned,
                       int stock, Vec2 stockAt, Vec2 lockAt, void (Popups::*chosen)(Node*)) {
    Ptr<ImageItem> item = ImageItem::fromFrames(name);
    item->setPosition(at);
    item->setScale(small);
    // The index is the item's tag and, added to kChoiceMenuBase, its menu's tag. restoreStamps
    // finds the item through both, and choose identifies the choice by the item's tag, so they
    // must stay in step.
    item->setTag(index);
    if (owned) {
        item->setCallback([this, chosen](Node* s) { (this->*chosen)(s); });
        item->run(Forever(Sequence({ScaleTo(0.5f, big), ScaleTo(0.5f, small)})));
        Ptr<Label> count = Label::create(std::to_string(stock), 30);
        count->setPosition(stockAt);
        count->setTextColor(kInk);
        board->addChild(count, 11);
    } else {
        // A choice that is not owned can still be tapped, but selectionNCallBack only plays a
        // sound, so it never gets a stamp.
        item->setCallback([this](Node* s) { selectionNCallBack(s); });
        board->addChild(picture("unLocked.png", lockAt), 12);
    }
    board->addChild(Menu::create({item}), 2, kChoiceMenuBase + index);
}

void Popups::addHand(Sprite* board, Vec2 at) {
    hand_ = Sprite::createWithFrameName("TutorialHand1.png");
    hand_->setPosition(at);
    hand_->run(Forever(PlayFrames(FrameList::numbered("TutorialHand", {1, 2}, 0.3f))));
    board->addChild(hand_, 200);
}

void Popups::weaponSelection() {
    // Both lists are emptied here and not in propSelection, because the weapons stamped on this
    // board must last until toBattle reads them.
    selectedWeapons.clear();
    selectedProps.clear();
    board_ = selectionBoard("weaponTiltle.png", 2, 0, 75, &Popups::weaponNextCallBack);
    for (int w = 1; w <= kOfferedWeapons; ++w) {
        const float x = 128.0f * w - 56;
        const SaveRecord::WeaponState& s = m_saveData.weaponStates[w];
        addChoice(board_.get(), numberedName("Weapons", w), w, {x, 235}, 0.6f, 0.85f, SaveRecord::isWeaponOwned(s.ownMark),
                  s.ammo, {x + 28, 172}, {x, 175}, &Popups::weaponSelectCallBack);
    }
    if (isTutorial()) {
        addHand(board_.get(), kHandOnGo);
        return;
    }
    // weaponEquip holds two slots as decimal digits, each a weapon index plus 1: 35 gives codes 3
    // and 5, so weapons 2 and 4 are stamped, in that order.
    const int equip = m_saveData.weaponEquip;
    restoreStamps({equip / 10 % 10, equip % 10}, true);
}

void Popups::propSelection() {
    board_ = selectionBoard("propTiltle.png", 3, 1, 50, &Popups::propToBattleCallBack);
    for (int p = 0; p < kOfferedProps; ++p) {
        // Items fill two rows of four: item 5 is in column 1 of the lower row, at x = 140 + 135 =
        // 275 and y = 160.
        const bool upper = p < 4;
        const float x = 140.0f * (p % 4) + 135;
        const float y = upper ? 270 : 160;
        const SaveRecord::PropState& s = m_saveData.propStates[p];
        addChoice(board_.get(), numberedName("Props", p), p, {x, y}, 0.7f, 1, SaveRecord::isPropUnlocked(s.ownMark),
                  s.count, {x + 45, y - 25}, {x, y - 50}, &Popups::propSelectCallBack);
    }
    if (isTutorial()) {
        addHand(board_.get(), kHandOnFirstProp);
        handAtStart_ = true;
        schedule("fingerBlink", [this](float dt) { fingerBlink(dt); }, 1);
        return;
    }
    // Four digits, one for each slot, hold the item index plus 1. 1020 stamps items 0 and 2; the
    // empty slots are skipped, so toBattle would write these two into the first two slots.
    const int equip = m_saveData.propEquip;
    restoreStamps({equip / 1000 % 10, equip / 100 % 10, equip / 10 % 10, equip % 10}, false);
}

void Popups::fingerBlink(float) {
    if (!hand_) return;
    // Called once a second, this moves the hand back and forth between the first item and the
    // battle button.
    handAtStart_ = !handAtStart_;
    hand_->setPosition(handAtStart_ ? kHandOnFirstProp : kHandOnGo);
}

void Popups::restoreStamps(const std::vector<int>& codes, bool weapons) {
    std::vector<Ptr<Sprite>>& stamps = weapons ? selectedWeapons : selectedProps;
    for (int code : codes) {
        const int index = code - 1;
        // Zero is an empty slot. The range test that follows must come before the ownership
        // lookup, which uses the index on the saved arrays.
        if (code <= 0) continue;
        // Only what the board offers can carry a stamp.
        const bool offered = weapons ? index >= 1 && index <= kOfferedWeapons : index < kOfferedProps;
        if (!offered) continue;
        const bool owned = weapons ? SaveRecord::isWeaponOwned(m_saveData.weaponStates[index].ownMark)
                                   : SaveRecord::isPropUnlocked(m_saveData.propStates[index].ownMark);
        Node* menu = board_->child(kChoiceMenuBase + index);
        Node* item = menu ? menu->child(index) : nullptr;
        // A digit that occurs twice gets one stamp: 33 marks weapon 2 once and leaves the second
        // slot free.
        if (!owned || !item || hasStamp(stamps, index)) continue;
        stamps.push_back(stampAt(item, index, 1, 0));
    }
}

Ptr<Sprite> Popups::stampAt(Node* item, int index, float fromScale, float shrink) {
    Ptr<Sprite> stamp = Sprite::createWithFrameName("selected.png");
    stamp->setRotation(-20);
    stamp->setPosition(item->x(), item->y() - 40);
    stamp->setScale(fromScale);
    if (shrink > 0) stamp->run(ScaleTo(shrink, 1));
    // The stamp is added to the board and not to the item, so it does not pulse with it. Its tag
    // is the choice index, from which hasStamp, choose and toBattle tell what was chosen.
    board_->addChild(stamp, 10, index);
    return stamp;
}

void Popups::dropStamp(const Ptr<Sprite>& stamp) {
    // A stamp dropped soon after it was placed may still be shrinking, and that action would work
    // against the growth to 2. The sprite stays on the board for another 0.25 s, although choose
    // takes it off the list at once.
    stamp->stopAllActions();
    stamp->run(Sequence({Together({ScaleTo(0.25f, 2), FadeOut(0.25f)}), RemoveSelf()}));
}

void Popups::choose(Node* item, std::vector<Ptr<Sprite>>& stamps, size_t most) {
    Sound::playEffect(2);
    const int i = item->tag();
    auto it = std::find_if(stamps.begin(), stamps.end(), [i](const Ptr<Sprite>& s) { return s->tag() == i; });
    // A second tap on a stamped choice takes the stamp away. The stamp is dropped before the
    // erase, since the list entry is what refers to it.
    if (it != stamps.end()) {
        dropStamp(*it);
        stamps.erase(it);
        return;
    }
    const bool full = stamps.size() >= most;
    // A full list gives up its oldest stamp: with room for 2 and weapons 3 and 5 stamped, a tap on
    // 1 leaves 5 and 1. New stamps go to the end because toBattle fills the slots in list order.
    if (full) {
        dropStamp(stamps.front());
        stamps.erase(stamps.begin());
    }
    stamps.push_back(stampAt(item, i, 13, full ? 0.2f : 0.3f));
}

void Popups::weaponSelectCallBack(Node* sender) { choose(sender, selectedWeapons, kMaxWeapons); }

void Popups::propSelectCallBack(Node* sender) { choose(sender, selectedProps, kMaxProps); }

void Popups::selectionNCallBack(Node*) { Sound::playEffect(4); }
