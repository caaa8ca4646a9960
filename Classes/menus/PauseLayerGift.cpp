// The unlock gift: a gift box of the battle grew into a board offering a gun, an item, a
// defence or the big bomb; its button grants it, shrinks the board back into the box and
// reports the gift to the battle, which rebuilds its bars.
#include <cstdlib>

#include "Actions.h"
#include "App.h"
#include "Assert.h"
#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Label.h"
#include "PauseLayer.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "WeaponData.h"
#include "Saturating.h"

using namespace engine;

namespace {

// None stands for a number giftOf() does not know: the board then shows no item and grant()
// changes nothing.
enum class GiftKind { None, Weapon, Prop, Defense, BigBomb };

struct Gift {
    GiftKind kind = GiftKind::None;
    int index = 0;  // weapon, prop or defence index
};

// What unlock gift u gives, by the number of its "d" token.
Gift giftOf(int u) {
    // Indexes count from 0, while the equip slots store index + 1. Number 18 gives weapon 2, so
    // weaponStates[2] is filled and code 3 is equipped.
    switch (unlockGiftNumber(u)) {
        case 12: return {GiftKind::Weapon, 1};
        case 18: return {GiftKind::Weapon, 2};
        case 23: return {GiftKind::Weapon, 3};
        case 27: return {GiftKind::Weapon, 4};
        case 13: return {GiftKind::Prop, 0};
        case 14: return {GiftKind::Prop, 1};
        case 16: return {GiftKind::Prop, 2};
        case 19: return {GiftKind::Prop, 3};
        case 20: return {GiftKind::Prop, 4};
        case 21: return {GiftKind::Prop, 5};
        case 22: return {GiftKind::Prop, 6};
        case 26: return {GiftKind::Prop, 7};
        case 15: return {GiftKind::Defense, 0};
        case 17: return {GiftKind::Defense, 1};
        case 24: return {GiftKind::Defense, 2};
        case 25: return {GiftKind::Defense, 3};
        case 28: return {GiftKind::BigBomb, 8};
        default: return {};
    }
}

// The big bomb shares the "Props" pictures, so index 8 gives "Props8.png". Callers rule out None
// first, which would otherwise be given a prop's picture.
std::string picture(const Gift& g) {
    const char* stem = g.kind == GiftKind::Weapon ? "Weapons" : g.kind == GiftKind::Defense ? "Defense" : "Props";
    return stem + std::to_string(g.index) + ".png";
}

// A new gun goes into the slot holding the smaller code (slot 1 when both are empty).
void joinWeaponEquip(int code) {
    const int v = m_saveData.weaponEquip;
    // The two slots are the tens and units digits, 0 meaning empty, so a code must stay within
    // 1..9. With 30 equipped, code 4 gives 34; with 23 equipped, slot 1 holds the smaller code and
    // the result is 43.
    int a = v / 10 % 10, b = v % 10;
    // A gun already equipped keeps its slot, so it can't fill both.
    if (a == code || b == code) return;
    if (a <= b)
        a = code;
    else
        b = code;
    GameData::setWEquipT(a, b);
}

// A new item goes into the first empty slot, or replaces the smallest code when all are full.
void joinPropEquip(int code) {
    const int v = m_saveData.propEquip;
    // One decimal digit per slot, slot 1 in the thousands. 3105 with new code 7 becomes 3175; the
    // full 4213 with new code 8 loses its 1 and becomes 4283.
    int d[4] = {v / 1000 % 10, v / 100 % 10, v / 10 % 10, v % 10};
    int target = 0;
    for (int i = 0; i < 4; ++i) {
        // Nothing is written until all four slots have been checked, so an item already equipped
        // is never doubled.
        if (d[i] == code) return;
        if (d[i] < d[target]) target = i;
    }
    for (int i = 0; i < 4; ++i)
        if (d[i] == 0) {
            target = i;
            break;
        }
    d[target] = code;
    GameData::setPEquipT(d[0], d[1], d[2], d[3]);
}

// Changes the record in memory only; the caller has to save it. The amounts added here are
// repeated in giftInit() for the "x" label, so change both together.
void grant(const Gift& g) {
    switch (g.kind) {
        case GiftKind::Weapon: {
            SaveRecord::WeaponState& w = m_saveData.weaponStates[g.index];
            // The mark is a random number in 100..198. Props get 1000..1998 and defences 1..100,
            // so it is never 0.
            w.ownMark = static_cast<int>(lrand48() % 99) + 100;
            w.level = 1;
            // One clip is added on top of the ammo already held.
            w.ammo = saturatingAdd(w.ammo, weaponRow(g.index)[kClipSize]);
            joinWeaponEquip(g.index + 1);
            break;
        }
        case GiftKind::Prop: {
            joinPropEquip(g.index + 1);
            SaveRecord::PropState& p = m_saveData.propStates[g.index];
            p.level = 1;
            p.ownMark = static_cast<int>(lrand48() % 999) + 1000;
            p.count = saturatingAdd(p.count, 2);
            break;
        }
        // Defences have no count and no equip slot here, which is why the board shows no amount
        // for them.
        case GiftKind::Defense: {
            SaveRecord::DefenseState& d = m_saveData.defenseStates[g.index];
            d.ownMark = static_cast<int>(lrand48() % 100) + 1;
            d.level = 1;
            break;
        }
        // Kept in the prop table at index 8, but not put into an equip slot.
        case GiftKind::BigBomb: {
            SaveRecord::PropState& p = m_saveData.propStates[8];
            p.level = 1;
            p.ownMark = static_cast<int>(lrand48() % 999) + 1000;
            p.count = saturatingAdd(p.count, 1);
            break;
        }
        case GiftKind::None: break;
    }
}

}  // namespace

bool PauseLayer::giftInit(const Ptr<Texture>& snapshot, int code, Vec2 origin) {
    // Not one of the boards: the back key leaves this overlay alone.
    overlayKind = kGiftBoard;
    overlayLevel = giftLevelOf(code);
    // Besides choosing the gift, a code other than 0 makes keyCallBack() ignore the back key.
    giftCode = giftCodeOf(code);
    giftOrigin = origin;
    addBackdrop(snapshot);

    const Gift gift = giftOf(giftCode);
    Ptr<Sprite> board = Sprite::createWithFile("giftBg.png");
    board->setPosition(origin);
    // Starts as a speck on the gift box; the action at the end grows it to full size while moving
    // it to the screen centre.
    board->setScale(0.001f);
    addChild(board, 0, kGiftBoardTag);

    Ptr<Sprite> hand = Sprite::create();
    hand->setPosition(365, 37);
    hand->run(Forever(PlayFrames(FrameList::fromNames({"TutorialHand1.png", "TutorialHand2.png"}, 0.3f))));
    board->addChild(hand, 20);

    // The dictionary texts are numbered from 0, so the first unlock gift reads entry 0 here and in
    // the description below.
    Ptr<Label> title = Label::create(dicText("UnlockGiftTitleLabel", giftCode - kFirstUnlockGift), 40);
    title->setColor({255, 0, 0});
    title->setPosition(300, 354);
    board->addChild(title, 1);

    if (gift.kind != GiftKind::None) {
        Ptr<Sprite> item = Sprite::createWithFrameName(picture(gift));
        item->setScale(0.81f);
        item->setPosition(300, 258);
        board->addChild(item, 1);
        // The same amounts grant() adds: a clip for a gun, 1 big bomb, 2 of any other item. 0
        // hides the label.
        int quantity = gift.kind == GiftKind::Weapon ? weaponRow(gift.index)[kClipSize]
                       : gift.kind == GiftKind::Defense ? 0
                       : gift.kind == GiftKind::BigBomb ? 1
                                                        : 2;
        if (quantity > 0) {
            Ptr<Label> amount = Label::create("x" + std::to_string(quantity), 30);
            amount->setPosition(382, 206);
            board->addChild(amount, 2);
        }
    }
    Ptr<Label> about = Label::create(dicText("UnlockGiftLabel", giftCode - kFirstUnlockGift), 25, {480, 0});
    about->setColor({186, 54, 3});
    about->setPosition(300, 160);
    board->addChild(about, 1);

    Ptr<ImageItem> take = ImageItem::fromFrames("getGift.png", [this](Node* n) { giftCallBack(n); });
    take->setScale(0.75f);
    take->setPosition(300, 79);
    Ptr<Menu> menu = Menu::create({take});
    menu->setPosition(0, 0);
    board->addChild(menu, 10);

    board->run(EaseInOut(Together({ScaleTo(0.5f, 1), MoveTo(0.5f, {480, 320})}), 2));
    return true;
}

// Does its own locking instead of calling beginExit(), which looks for the board under kBoardTag
// and would leave this menu enabled. Without the flag a second press would grant the gift twice.
void PauseLayer::giftCallBack(Node*) {
    if (exiting) return;
    exiting = true;
    Node* board = child(kGiftBoardTag);
    MG_ASSERT(board);  // giftInit always adds it
    for (const Ptr<Node>& c : board->children())
        if (auto* menu = dynamic_cast<Menu*>(c.get())) menu->setEnabled(false);
    // Granted and saved before the animation starts, so quitting during that half second does not
    // lose the gift.
    grant(giftOf(giftCode));
    GameData::save();
    Sound::playEffect(2);
    // Copied so that the closing step needs nothing from the layer once the scene has been popped.
    const int u = giftCode;
    board->run(Sequence({EaseInOut(Together({ScaleTo(0.5f, 0.001f), MoveTo(0.5f, giftOrigin)}), 2),
                         Call([u](Node*) {
                             App::get().popScene();
                             sceneMessage = u;
                         })}));
}
