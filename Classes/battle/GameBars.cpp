// The weapon bar (left), the prop bar (top right) and the big-bomb button of the battle: the
// icons of what the player carries, their counts, the selection, swapping the gun in hand
// and throwing the selected prop.
#include <cstdlib>
#include <string>

#include "Actions.h"
#include "BattleTags.h"
#include "CharMapLabel.h"
#include "Game.h"
#include "GunIds.h"
#include "ImageItem.h"
#include "ItemKinds.h"
#include "Log.h"
#include "Menu.h"
#include "Prop.h"
#include "MyMenu.h"
#include "SaveRecord.h"
#include "Sound.h"
#include "ToggleItem.h"
#include "Weapon.h"
#include "WeaponData.h"

using namespace engine;

namespace {

// The label is anchored at its centre, so a count stays centred under its icon when it goes from
// one digit to two.
Ptr<CharMapLabel> countLabel(int value) {
    Ptr<CharMapLabel> l = CharMapLabel::create("numbers5.png", 25, 41, U'0', std::to_string(value));
    l->setAnchor({0.5f, 0.5f});
    return l;
}

// State 0 is the normal picture and state 1 the selected one; setToggle and the callbacks select
// by these indexes, so the order of the pair matters.
Ptr<ToggleItem> iconToggle(const std::string& normal, const std::string& selected, float scale,
                           MenuItem::Callback cb) {
    Ptr<ImageItem> off = ImageItem::fromFrames(normal);
    Ptr<ImageItem> on = ImageItem::fromFrames(selected);
    off->setScale(scale);
    on->setScale(scale);
    return ToggleItem::create({off, on}, std::move(cb));
}

// The toggle of a bar icon: the child of its menu, both carrying the same tag.
ToggleItem* toggleOf(const Node* battle, int tag) {
    Node* menu = battle->child(tag);
    return menu ? dynamic_cast<ToggleItem*>(menu->child(tag)) : nullptr;
}

// A tag with no icon on the bar is skipped, which lets cleanWPIcons run through every code without
// knowing which ones are carried.
void setToggle(const Node* battle, int tag, bool on) {
    if (ToggleItem* t = toggleOf(battle, tag)) t->setSelectedIndex(on ? 1 : 0);
}

// The code in slot i of the prop selection (thousands digit first).
int propSlot(int i) {
    // A selection of 3105 gives code 3 in slot 0, 1 in slot 1, 0 in slot 2 and 5 in slot 3. Code 0
    // is an empty slot, and the callers pass over it.
    static const int place[4] = {1000, 100, 10, 1};
    const int equip = m_saveData.propEquip;
    return equip > 0 ? equip / place[i] % 10 : 0;
}

// The three gun codes of the bar: the shotgun, then the two digits of the selection.
void gunSlots(int codes[3]) {
    // A selection of 42 gives the codes 1, 4 and 2; with nothing selected only the shotgun's 1 is
    // left, and the zeros are skipped by wEquipInit.
    const int equip = m_saveData.weaponEquip;
    codes[0] = 1;
    codes[1] = equip > 0 ? equip / 10 % 10 : 0;
    codes[2] = equip > 0 ? equip % 10 : 0;
}

// The button depends on the own mark and not on the count, so an unlocked big bomb with none left
// still shows, with the shade added.
bool bigBombUnlocked() { return m_saveData.propStates[8].ownMark >= 1; }

}  // namespace

// Rebuilds the gun bar from the save, at set-up and again after an unlock gift. All six codes are
// cleared first, because a gun shown before may no longer be in the selection and a second icon
// under the same tag would hide from the lookups by tag.
void Game::wEquipInit() {
    for (int code = 1; code <= 6; ++code) {
        removeChildByTag(kGunIconTag + code);
        removeChildByTag(kGunLabelTag + code);
    }
    int codes[3];
    gunSlots(codes);
    for (int i = 0; i < 3; ++i) {
        const int code = codes[i];
        if (code < 1 || code > 6) continue;
        // The slots stand at heights 450, 350 and 250. The place follows the slot and not the
        // number of icons built, so an empty slot leaves a gap.
        const Vec2 at(55, 450 - 100.0f * i);
        Ptr<ToggleItem> icon = iconToggle(numberedName("WeaponIconsN", code), numberedName("WeaponIconsS", code), 1.5f,
                                          [this](Node* n) { WIconsCallBack(n); });
        icon->setPosition(at);
        icon->setTag(kGunIconTag + code);
        Ptr<Menu> menu = Menu::create({icon});
        menu->setPosition(0, 0);
        addChild(menu, 100, kGunIconTag + code);
        Ptr<Node> below;
        if (code == 1) below = Sprite::createWithFrameName("unlimited.png");
        else below = countLabel(m_saveData.weaponStates[code - 1].ammo);
        below->setPosition(at.x, at.y - 35);
        addChild(below, 110, kGunLabelTag + code);
    }
    // The gun in hand stays highlighted on the rebuilt bar.
    cleanWPIcons(true, currentWeaponId - 1000);
}

// Rebuilds the prop bar and the big-bomb button from the save; the revive and the unlock gifts
// call it again in mid-battle. The clearing loop takes each icon together with the label tagged
// 100 above it, so the two tag ranges must keep that distance.
void Game::pEquipInit() {
    for (int tag = kPropIconTag + 1; tag <= kBigBombTag; ++tag) {
        removeChildByTag(tag);
        removeChildByTag(tag + 100);
    }
    removeChildByTag(kEmptyBigBombTag);
    for (int i = 0; i < 4; ++i) {
        const int d = propSlot(i);
        if (d < 1 || d > 8) continue;
        // Slot 0 is the rightmost: the icons stand at x 880, 770, 660 and 550.
        const Vec2 at(880 - 110.0f * i, 535);
        Ptr<ToggleItem> icon = iconToggle(numberedName("PropIconN", d), numberedName("PropIconS", d), 1.5f,
                                          [this](Node* n) { PIconsCallBack(n); });
        icon->setPosition(at);
        icon->setTag(kPropIconTag + d);
        // The prop bar reacts the moment the finger lands, so the finger can drag the prop on.
        Ptr<MyMenu> menu = MyMenu::create(icon);
        menu->setGame();
        menu->setPosition(0, 0);
        addChild(menu, 100, kPropIconTag + d);
        Ptr<CharMapLabel> count = countLabel(m_saveData.propStates[d - 1].count);
        count->setScale(0.65f);
        count->setPosition(at.x + 30, at.y - 25);
        addChild(count, 110, kPropLabelTag + d);
    }
    if (!bigBombUnlocked()) return;
    Ptr<ToggleItem> bomb = iconToggle("bigbang.png", "bigbang.png", 1, [this](Node* n) { PIconsCallBack(n); });
    bomb->setPosition(65, 50);
    bomb->setTag(kBigBombTag);
    Ptr<Menu> menu = Menu::create({bomb});
    menu->setPosition(0, 0);
    addChild(menu, 100, kBigBombTag);
    Ptr<CharMapLabel> count = countLabel(m_saveData.propStates[8].count);
    count->setScale(0.65f);
    count->setPosition(65 + 35, 50 - 28);
    addChild(count, 110, kBigBombLabelTag);
    // The shade marks a button with no bomb left. Its turning and its pulsing are two separate
    // endless actions that run side by side.
    if (m_saveData.propStates[8].count == 0) {
        Ptr<Sprite> shade = Sprite::createWithFrameName("bigBang_shader.png");
        shade->setPosition(67, 50);
        addChild(shade, 10, kEmptyBigBombTag);
        shade->run(Forever(RotateBy(1, 100)));
        shade->run(Forever(Sequence({ScaleTo(0.5f, 0.9f), ScaleTo(0.5f, 0.95f)})));
    }
}

// Lights the one icon whose tag is given and puts out the rest of its bar; a tag that matches
// none, such as -100, puts out all of them. For the big bomb's tag it does more than highlight: it
// spends a bomb and starts the strike.
void Game::cleanWPIcons(bool isWeapon, int tag) {
    if (isWeapon) {
        for (int code = 1; code <= 6; ++code) setToggle(this, kGunIconTag + code, tag == kGunIconTag + code);
        return;
    }
    for (int code = 1; code <= 8; ++code) setToggle(this, kPropIconTag + code, tag == kPropIconTag + code);
    setToggle(this, kBigBombTag, false);
    if (tag != kBigBombTag) return;
    // The big bomb goes off at once: the UFO strike carries it.
    currentPropId = kBigBombKind;
    Sound::playEffect(17);
    // The count is not tested here, so a caller must first see that it is above 0, as
    // PIconsCallBack and actOnMessage do. It is lowered before changeProp and propF, which write
    // the label from the save.
    m_saveData.propStates[8].count -= 1;
    // This inner call clears the bar and returns before the firing part, since -100 is not the big
    // bomb's tag.
    cleanWPIcons(false, -100);
    changeProp();
    propF();
    // changeProp chose the strike by this id. It is cleared afterwards so that the big bomb does
    // not stay the selected prop; a prop selected earlier is dropped as well.
    currentPropId = -1;
    // The lookup keeps a second shade from being stacked on one already there.
    if (m_saveData.propStates[8].count <= 0 && !child(kEmptyBigBombTag)) {
        Ptr<Sprite> shade = Sprite::createWithFrameName("bigBang_shader.png");
        shade->setPosition(67, 50);
        addChild(shade, 10, kEmptyBigBombTag);
        shade->run(Forever(RotateBy(1, 100)));
        shade->run(Forever(Sequence({ScaleTo(0.5f, 0.9f), ScaleTo(0.5f, 0.95f)})));
    }
}

void Game::WIconsCallBack(Node* sender) {
    const int t = sender->tag();
    const int code = t - kGunIconTag;
    auto* toggle = dynamic_cast<ToggleItem*>(sender);
    // This test comes before the ammunition test, so the gun in hand keeps its highlight even when
    // its rounds are used up.
    if (currentWeaponId == gunId(code - 1)) {
        if (toggle) toggle->setSelectedIndex(1);
        return;
    }
    // The range is tested first, which keeps the index into weaponStates within 0 to 5. A gun
    // without rounds is refused and the present one stays in hand.
    if (code < 1 || code > 6 || m_saveData.weaponStates[code - 1].ammo < 1) {
        if (toggle) toggle->setSelectedIndex(0);
        return;
    }
    cleanWPIcons(true, t);
    takeGun(gunId(code - 1));
}

// The new id must be stored before changeWeapon, which builds the gun from it. The bar is not
// touched here: callers set the highlight themselves through cleanWPIcons.
void Game::takeGun(int weaponId) {
    if (gun) gun->removeFromParent();
    gun = nullptr;
    currentWeaponId = weaponId;
    changeWeapon();
}

void Game::PIconsCallBack(Node* sender) {
    Sound::playEffect(2);
    if (guideStep == 1) {
        if (Node* hand = child(kGuideHandTag)) {
            hand->stopAllActions();
            removeChildByTag(kGuideHandTag);
            removeChildByTag(kGuideTextTag);
        }
    }
    const int t = sender->tag();
    auto* toggle = dynamic_cast<ToggleItem*>(sender);
    // A prop's kind is its icon's tag plus 1000, so this is a second press on the selected prop,
    // and it takes the selection back.
    if (currentPropId == t + 1000) {
        currentPropId = -1;
        if (toggle) toggle->setSelectedIndex(0);
        return;
    }
    if (t == kBigBombTag) {
        if (m_saveData.propStates[8].count > 0) {
            cleanWPIcons(false, kBigBombTag);
            currentPropId = -1;
        } else if (toggle) {
            toggle->setSelectedIndex(0);
        }
        return;
    }
    const int code = t - kPropIconTag;
    if (code >= 1 && code <= 8 && m_saveData.propStates[code - 1].count > 0) {
        cleanWPIcons(false, t);
        currentPropId = t + 1000;
        // The menu lies at 0,0, so the icon's own position serves as a point on the battlefield.
        dragStart = sender->position();
        propDragActive = true;
        log("pcallBack: %f,%f", aimPoint_.x, aimPoint_.y);
        return;
    }
    // With none left the icon goes dark, while a prop selected earlier keeps its selection and
    // highlight.
    if (toggle) toggle->setSelectedIndex(0);
}

void Game::changeWeapon() {
    Sound::playEffect(13);
    gun = Weapon::createForId(currentWeaponId);
    // Without its picture the gun is an empty sprite that still fires.
    if (!gun) gun = Weapon::createBlank(currentWeaponId);
    if (!gun) return;
    // The shells left in the shotgun are carried over from shotgunCapacity, so swapping guns does
    // not change how many are loaded.
    if (currentWeaponId == kShotgunId) gun->setBulletNum(shotgunCapacity);
    addChild(gun, 10);
    bulletEquip();
    refreshLabel(false, currentWeaponId);
}

// Throws the selected prop from the gun's muzzle towards the aim point; the big bomb calls
// the UFO strike instead.
void Game::changeProp() {
    // The strike needs no muzzle, so it is handled before the test for a gun and runs even with
    // none in hand.
    if (currentPropId == kBigBombKind) {
        ufoRunning_ = true;
        UFOCome();
        refreshLabel(false, currentPropId);
        return;
    }
    if (!gun) return;
    Vec2 origin = gun->position();
    if (currentWeaponId == kShotgunId || currentWeaponId == kMachinegunId) origin = origin + Vec2(63, 42);
    else if (currentWeaponId == kRifleId) origin = origin + Vec2(68, 47);
    else origin = origin + Vec2(60, 45);
    Vec2 target = aimPoint_;
    // The freezer, the oil barrel, the lightning and the road block land on the ground.
    const int item = itemOfKind(currentPropId);
    // Only the height is limited: an aim at 600,300 becomes 600,110, while one at 600,80 is kept.
    // The other kinds fly to the aim point as it is.
    if ((item == 2 || item == 3 || item == 4 || item == 6) && target.y > 110) target.y = 110;
    log("changeProp: %d from %f,%f to %f,%f", currentPropId, origin.x, origin.y, target.x, target.y);
    // The items that land on the ground lie among the creatures' lanes.
    auto onGround = [] { return 30 + static_cast<int>(lrand48() % 50); };
    Ptr<Prop> thrown;
    // Kinds that set no z of their own draw at 80, above the ground items, whose z is picked from
    // 30 to 79 for each throw.
    int z = 80;
    switch (currentPropId) {
        case kGrenadeKind: thrown = Prop::createWithSpriteFrameName("Props0.png", currentPropId, origin, target); break;
        case kFireBombKind: thrown = Prop::createWithSpriteFrameName("Props1.png", currentPropId, origin, target); break;
        case kFreezerKind:
            thrown = Prop::createWithSpriteFrameName("Fridge0.png", currentPropId, origin, target);
            z = onGround();
            break;
        case kOilBarrelKind:
        case kLightningKind:
        case kRoadBlockKind:
            thrown = Prop::createWithSpriteFrameName("Props" + std::to_string(item) + ".png", currentPropId, origin,
                                                     target);
            z = onGround();
            break;
        case kAcidRainKind:
            thrown = Prop::createWithSpriteFrameName("Props5.png", currentPropId, origin, target);
            z = 50;
            break;
        case kGasCloudKind:
            thrown = Prop::create(kGasCloudKind);
            // The gas cloud gets zero for both points, because neither the muzzle nor the aim
            // point plays a part in it.
            if (thrown) thrown->propInit(kGasCloudKind, {0, 0}, {0, 0});
            break;
        default: break;
    }
    // An item that could not be made, or a kind not listed above, puts nothing on the field.
    if (thrown) {
        // The road block becomes a house where it lands and is never an item of the list.
        if (currentPropId == kRoadBlockKind) addChild(thrown, z);
        else addItem(thrown, z);
    }
    refreshLabel(false, currentPropId);
}

// Rewrites every count on the prop bar from the save, where refreshLabel handles a single id.
// Labels that are not on the bar are skipped.
void Game::propF() {
    for (int i = 0; i < 4; ++i) {
        const int d = propSlot(i);
        if (d < 1 || d > 8) continue;
        if (auto* l = dynamic_cast<CharMapLabel*>(child(kPropLabelTag + d)))
            l->setText(std::to_string(m_saveData.propStates[d - 1].count));
    }
    if (!bigBombUnlocked()) return;
    if (auto* l = dynamic_cast<CharMapLabel*>(child(kBigBombLabelTag)))
        l->setText(std::to_string(m_saveData.propStates[8].count));
}

// Takes a gun id or a prop kind and brings its label in line with the save; other ids are ignored.
// The shotgun passes the filter although its label is a picture without a count, because a pulsing
// call must still reach the reload at the end.
void Game::refreshLabel(bool pulse, int id) {
    const bool prop = isBarItemKind(id);
    const bool ammoGun = id >= kSubMgunId && id <= kMachinegunId;
    if (!prop && !ammoGun && id != kShotgunId) return;
    auto* label = dynamic_cast<CharMapLabel*>(child(barLabelTagOf(id)));
    if (label && prop) label->setText(std::to_string(m_saveData.propStates[itemOfKind(id)].count));
    // Gun ids run on from kShotgunId, so the difference is the gun's index in weaponStates.
    if (label && ammoGun) label->setText(std::to_string(m_saveData.weaponStates[id - kShotgunId].ammo));
    if (id == kBigBombKind && m_saveData.propStates[8].count > 0) removeChildByTag(kEmptyBigBombTag);
    // A quiet call ends here, so only a pulsing one reloads the gun in hand.
    if (!pulse) return;
    if (label) {
        const float big = prop ? 1.0f : 1.5f;
        // The resting scales are those the labels were built with, 0.65 for props and 1 for guns;
        // a different value here would leave the label resized after its first pulse.
        const float rest = prop ? 0.65f : 1.0f;
        label->run(Sequence({ScaleTo(0.5f, big), ScaleTo(0.5f, rest)}));
    }
    // New rounds are ready at once.
    if (gun) gun->reload(gun.get());
}
