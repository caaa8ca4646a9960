// What a row of a shop list shows: the icon frame, panel, badge, picture and name of every
// row; the pack and upgrade buttons, level pips and stock of an owned thing; the padlock,
// hint, description and unlock button of a locked one; the text and price of a bundle.
#include <algorithm>

#include "Actions.h"
#include "CharMapLabel.h"
#include "DefenseData.h"
#include "Dictionary.h"
#include "Frame.h"
#include "GameData.h"
#include "Label.h"
#include "MyMenu.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "ShopTableView.h"
#include "ShopTags.h"
#include "WeaponData.h"

using namespace engine;
using namespace shoptags;

namespace {

// Row geometry (the row is 736 × 155; the icon frame is at its left, the panel beside it).
constexpr float kTextLeft = 193;  // 8 px right of the icon frame
// Positions in the row's own coordinates. addButton leaves each menu at the row's origin, so they
// can be used as they are.
constexpr Vec2 kPackAt{453, 45};
constexpr Vec2 kUpgradeAt{593, 45};
constexpr Vec2 kUnlockAt{655, 50};
constexpr Vec2 kLevelBarAt{590, 114};
constexpr float kPipStep = 26;
// Same index as in the purchase handlers, which sell neither a pack nor an unlock of this item;
// the rows therefore show no price on those two buttons.
constexpr int kBigBomb = 8;

// The anchor decides which point of the text sits at the given place: {0, 0.5} fixes the left
// edge, {1, 0.5} the right one.
Ptr<Label> textAt(Node* parent, const std::string& text, float size, Vec2 at, Vec2 anchor, int z) {
    Ptr<Label> label = Label::create(text, size);
    label->setAnchor(anchor);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Whatever is neither guns nor items gets the defences' key, so it must not be asked for bundles.
const char* tipsKey(int category) {
    return category == ShopTableView::kWeapons ? "WeaponsTips"
           : category == ShopTableView::kProps ? "PropsTips"
                                               : "DefenseTips";
}

}  // namespace

// Gives each button a menu of its own. The menu's tag tells the row's buttons apart, and the
// button's tag is the row's index, which the handlers read from the sender and the flash and shake
// effects use to find the button again. The row's tree holds the button, so the returned plain
// pointer is valid only while the row keeps it.
ImageItem* ShopTableView::addButton(ListCell* cell, const std::string& picture, Vec2 at, int menuTag, int item,
                                    void (ShopTableView::*handler)(Node*), int z) {
    // The callback holds a plain pointer to the list, so the list must outlive its rows' buttons.
    Ptr<ImageItem> button = ImageItem::fromFrames(picture, [this, handler](Node* sender) { (this->*handler)(sender); });
    button->setPosition(at);
    button->setTag(item);
    Ptr<MyMenu> menu = MyMenu::create(button);
    menu->setShopOrStage(true);
    menu->setPosition(0, 0);
    cell->addChild(menu, z, menuTag);
    return button.get();
}

// Has two layouts. An empty price centres the caption alone; otherwise the caption goes to the
// upper left, the coin to the lower right and the amount just left of the coin.
void ShopTableView::dressButton(Node* button, const std::string& caption, float captionSize, const std::string& price) {
    Ptr<Label> title = Label::create(caption, captionSize);
    const float h = button->height();
    if (price.empty()) {
        title->setPosition(button->width() / 2, h / 2);
        button->addChild(title, 1, 1);
        return;
    }
    title->setPosition(title->width() / 2 + 10, h / 2 + title->height() / 2);
    button->addChild(title, 1, 1);
    Ptr<Sprite> coin = Sprite::createWithFrameName("CoinIcon.png");
    coin->setScale(0.8f);
    // Positions are worked out from the scaled size, so the 0.8 here must stay equal to the one
    // given to setScale.
    const float coinW = coin->width() * 0.8f, coinH = coin->height() * 0.8f;
    coin->setPosition(button->width() - coinW / 2 - 5, coinH / 2 + 4);
    button->addChild(coin, 1);
    Ptr<Label> amount = Label::create(price, 30);
    // Anchored at the right, so a longer amount grows away from the coin.
    amount->setAnchor({1, 0.5f});
    amount->setPosition(coin->x() - coinW / 2 - 2, coin->y());
    // A long price shrinks to stay on its button.
    const float room = amount->x() - 4;
    // With the amount's right edge at x 150 there is room for 146; a label 200 wide is scaled by
    // 0.73 and its left edge stops at 4. Shorter amounts keep their size.
    if (amount->width() > room) amount->setScale(room / amount->width());
    button->addChild(amount, 1);
}

// The base of every row, laid out from the icon frame outwards: the panel, badge, picture and name
// all take their place from the frame, so moving it moves them.
void ShopTableView::buildCommon(ListCell* cell, int item) {
    const bool bundle = listCategory == kBundles;
    // Bundle rows are lit whether bought or not; their bought state is shown by buildBundle.
    const bool lit = bundle || owned(listCategory, item);
    // In a bundle row a tap on the icon buys the bundle; in the other lists it opens the tips
    // popup.
    auto icon = bundle ? &ShopTableView::payCallBack : &ShopTableView::listIconCallback;
    ImageItem* frame = addButton(cell, lit ? "Shop_WeaponIconBg1.png" : "Shop_WeaponIconBg2.png", {0, 0}, kIconMenu,
                                 item, icon, 1);
    // The frame's size is known only once the button exists, so it is created at the origin and
    // moved here.
    frame->setPosition(frame->width() / 2 + 15, frame->height() / 2);
    const float frameRight = frame->x() + frame->width() / 2;

    Ptr<Sprite> panelPicture = Sprite::createWithFrameName("Shop_WeaponBg1.png");
    // The panel slips 2 under the frame's edge to leave no gap. A frame 150 wide is centred at x
    // 90 and ends at 165, so the panel begins at 163.
    const Vec2 panelAt{frameRight - 2 + panelPicture->width() / 2, kRowHeight / 2};
    if (bundle) {
        // A bundle's whole panel is a buy button. The plain picture made above then serves only to
        // measure the width.
        addButton(cell, "Shop_WeaponBg1.png", panelAt, kPanelMenu, item, &ShopTableView::payCallBack, 1);
    } else {
        panelPicture->setPosition(panelAt);
        cell->addChild(panelPicture, 1);
    }

    Ptr<Sprite> badge = Sprite::createWithFrameName("Shop_Images8.png");
    badge->setPosition(frame->x() - frame->width() / 2 + 14, frame->y() + frame->height() / 2 - 14);
    // Swings between 0.8 and 1.1 of full size, one round taking 1.6 seconds.
    badge->run(Forever(Sequence({ScaleTo(0.8f, 0.8f), ScaleTo(0.8f, 1.1f)})));
    cell->addChild(badge, 2, kBadge);

    static const char* const kBundlePictures[4] = {"Shop_WeaponIcons-23.png", "Shop_TabIcons0.png",
                                                   "Shop_TabIcons1.png", "Shop_TabIcons2.png"};
    // The table has four pictures, so a bundle's index must stay within 0 to 3.
    Ptr<Sprite> picture = Sprite::createWithFrameName(bundle ? kBundlePictures[item] : numberedName(listName, item));
    picture->setPosition(frame->x() + (listCategory == kWeapons && item == 5 ? 7 : 0), frame->y());
    cell->addChild(picture, 3);

    // Rows past the end reuse the last name: with rowCount 9, item 9 shows text 8. The list must
    // have at least one row, or the index would be -1 before the cast.
    textAt(cell, listTexts[static_cast<size_t>(std::min(item, rowCount - 1))], 26, {kTextLeft, frame->y() + 45},
           {0, 0.5f}, 4);
}

// The branches gather level, stock and prices per list, and the code after them builds the same
// buttons from those values. Defences keep the defaults: no stock, no room and an empty pack
// price.
void ShopTableView::buildOwned(ListCell* cell, int item) {
    int level = 1, stock = 0, upgradePrice = 0;
    bool room = false;
    std::string packPrice;
    const SaveRecord& r = m_saveData;
    if (listCategory == kWeapons) {
        const auto& s = r.weaponStates[item];
        level = s.level, stock = s.ammo, room = s.ammo < weaponRow(item)[kMaxAmmo];
        upgradePrice = weaponRow(item)[kUpgradePrice];
        // A full gun passes an empty price, which makes dressButton leave out the coin and centre
        // the caption.
        packPrice = room ? formatPrice(weaponRow(item)[kAmmoPrice]) : "";
    } else if (listCategory == kProps) {
        const auto& s = r.propStates[item];
        // The big bomb counts as having room whatever its stock, so its pack button keeps the
        // usual picture, but without a price.
        level = s.level, stock = s.count, room = item == kBigBomb || s.count < propRow(item)[kMaxCount];
        upgradePrice = propRow(item)[kPropUpgradePrice];
        packPrice = room && item != kBigBomb ? formatPrice(propRow(item)[kPackPrice]) : "";
    } else {
        level = r.defenseStates[item].level;
        upgradePrice = defenseRow(item)[kDefenseUpgradePrice];
    }
    // Only the local copy is clamped, not the save. A stored 0 shows one pip and the price of
    // level 1, as UpdateCallback also counts it.
    level = std::clamp(level, 1, SaveRecord::kMaxLevel);

    ImageItem* pack = addButton(cell, room ? "Shop_WeaponBg3.png" : "Shop_WeaponBg5.png", kPackAt, kPackMenu, item,
                                &ShopTableView::BulletBuyCallback);
    // Defences are excluded because their room flag is false without meaning that anything is
    // full.
    const bool full = listCategory != kDefenses && !room;
    dressButton(pack, full ? dicText("ShopLabels", 9) : dicText("ShopLabels", 7), 30, packPrice);
    // Defences have no packs to buy, so the button stays visible but takes no taps. The lookup
    // relies on addButton having just added the menu under this tag.
    if (listCategory == kDefenses) static_cast<Menu*>(cell->child(kPackMenu))->setEnabled(false);

    const bool upgradable = level <= SaveRecord::kMaxLevel - 1;
    ImageItem* upgrade = addButton(cell, upgradable ? "Shop_WeaponBg3.png" : "Shop_WeaponBg5.png", kUpgradeAt,
                                   kUpgradeMenu, item, &ShopTableView::UpdateCallback);
    // Must be the same sum that UpdateCallback charges: level 4 with a unit price of 200 shows
    // 800. At the top level the price is empty and the caption changes.
    dressButton(upgrade, dicText("ShopLabels", upgradable ? 6 : 8), 30,
                upgradable ? formatPrice(level * upgradePrice) : "");
    if (listCategory == kDefenses && upgradable) {
        Ptr<Sprite> stamp = Sprite::createWithFrameName("Shop_Images9.png");
        stamp->setScale(0.7f);
        stamp->setPosition(330, 50);
        cell->addChild(stamp, 2);
    }
    addLevel(cell, level);
    if (listCategory != kDefenses) addStock(cell, stock);
}

void ShopTableView::addLevel(ListCell* cell, int level) {
    Ptr<Sprite> bar = Sprite::createWithFrameName("Shop_WeaponLevelBg.png");
    bar->setPosition(kLevelBarAt);
    cell->addChild(bar, 4);
    // Centres the pips: nine steps of 26 make 234, so in a bar 300 wide the first stands at 33 and
    // the tenth at 267. The 9 is one less than the pip count and must follow
    // SaveRecord::kMaxLevel.
    const float first = (bar->width() - 9 * kPipStep) / 2;
    for (int i = 0; i < SaveRecord::kMaxLevel; ++i) {
        Ptr<Sprite> pip = Sprite::createWithFrameName(i < level ? "Shop_WeaponLevel1.png" : "Shop_WeaponLevel3.png");
        pip->setPosition(first + kPipStep * i, bar->height() / 2);
        bar->addChild(pip);
    }
}

void ShopTableView::addStock(ListCell* cell, int stock) {
    // The digit picture starts at the character 0, so a minus sign would fall outside it; a
    // negative stock is shown as 0.
    Ptr<CharMapLabel> digits = CharMapLabel::create("numbers5.png", 25, 41, U'0', std::to_string(std::max(0, stock)));
    digits->setScale(0.7f);
    // Anchored at the lower right, so the last digit stays at the row's right edge however long
    // the number is.
    digits->setAnchor({1, 0});
    digits->setPosition(726, 12);
    cell->addChild(digits, 4);
}

void ShopTableView::buildLocked(ListCell* cell, int item) {
    Ptr<Sprite> padlock = Sprite::createWithFrameName("Shop_WeaponIcons18.png");
    padlock->setPosition(150, 42);
    cell->addChild(padlock, 3);
    // Rows without a hint return kNoHint and show only the padlock. The value splits by fourteen,
    // the first part counted from 1 and the second from 0: 30 gives 3 and 2, 28 gives 3 and 0.
    if (const int v = unlockLevelHint(listCategory, item); v != kNoHint) {
        const std::string hint = dicFormat("ShopLabels", 11, {v / 14 + 1, v % 14}, dicText("ShopLabels", 5));
        textAt(cell, hint, 20, {100, 14}, {0.5f, 0.5f}, 4);
    }
    textAt(cell, GameData::myWrap(dicText(tipsKey(listCategory), item), 30), 22, {kTextLeft, 35}, {0, 0.5f}, 2);

    ImageItem* unlock = addButton(cell, "Shop_WeaponUnlock1.png", kUnlockAt, kUnlockMenu, item,
                                  &ShopTableView::unlockCallback);
    // unlockCallback does nothing for this item, so no price is offered for it.
    const bool priced = !(listCategory == kProps && item == kBigBomb);
    int price = 0;
    if (listCategory == kWeapons) price = weaponRow(item)[kUnlockPrice];
    else if (listCategory == kProps) price = propRow(item)[kPropUnlockPrice];
    else price = defenseRow(item)[kDefenseUnlockPrice];
    dressButton(unlock, dicText("ShopLabels", 4), 31, priced ? formatPrice(price) : "");
}

// A bought bundle gets a stamp and a text and returns early, so the coin and price appear only
// while it can still be bought.
void ShopTableView::buildBundle(ListCell* cell, int bundle) {
    textAt(cell, dicText("GiftsContent", bundle), 30, {kTextLeft, 45}, {0, 0.5f}, 4);
    if (owned(kBundles, bundle)) {
        Ptr<Sprite> stamp = Sprite::createWithFrameName("Shop_Images9.png");
        stamp->setPosition(670, 70);
        cell->addChild(stamp, 4);
        textAt(cell, dicText("ShopLabels", 10), 33, {600, 70}, {1, 0.5f}, 5);
        return;
    }
    Ptr<Sprite> coin = Sprite::createWithFrameName("CoinIcon.png");
    coin->setScale(0.8f);
    coin->setPosition(750 - coin->width() - 5, 142 - coin->height() / 2 + 5);
    cell->addChild(coin, 4);
    // Reads the same payConfig entry that payCallBack charges, so the price shown and the price
    // taken agree.
    Ptr<CharMapLabel> price = CharMapLabel::create("numbers5.png", 25, 41, U'0', std::to_string(payConfig[bundle]));
    price->setColor({255, 255, 0});
    price->setScale(0.7f);
    // The right edge is fixed 25 left of the coin's centre, and longer prices extend to the left.
    price->setAnchor({1, 0.5f});
    price->setPosition(coin->x() - 25, coin->y());
    cell->addChild(price, 4);
}
