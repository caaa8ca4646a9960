#include "ShopPopups.h"

#include <cstdlib>

#include "Actions.h"
#include "GameData.h"
#include "Host.h"
#include "ImageItem.h"
#include "Label.h"
#include "Log.h"
#include "Login.h"
#include "Menu.h"
#include "Page.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Dictionary.h"
#include "Sprite.h"
#include "WeaponData.h"
#include "Saturating.h"

using namespace engine;

namespace {

struct GiftLook {
    const char* picture;  // nullptr: the weapon's picture
    float scale;
    int amount;           // 0: the weapon's clip size
};

// Gift kinds 1..7.
const GiftLook kGiftLooks[8] = {
    {"CoinIcon.png", 1.7f, 400},  {"CoinIcon.png", 1.7f, 400}, {"Props0.png", 0.81f, 4},
    {"CoinIcon.png", 1.7f, 500},  {nullptr, 0.81f, 0},         {"CoinIcon.png", 1.7f, 600},
    {nullptr, 0.81f, 0},          {"Shop_Battery.png", 0.81f, 2},
};

constexpr int kDailyRewardZ = 1000;  // over the title page

bool isWeaponGift(int kind) { return kind == 4 || kind == 6; }

}  // namespace

Ptr<ShopPopups> ShopPopups::create(int kind) {
    Ptr<ShopPopups> p = make<ShopPopups>();
    p->setColor({0, 0, 0});
    p->setOpacity(180);
    if (!p->shopPopupsInit(kind)) return nullptr;
    return p;
}

void ShopPopups::listen() {
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    touch->onMoved = [](Touch&) {};
    touch->onEnded = [](Touch&) {};
    addListener(touch);
}

bool ShopPopups::shopPopupsInit(int kind) {
    shopPopupKind = kind;
    listen();
    if (kind == kGuideUpgrade) guide();
    else if (kind == kGuideItemsTab) guide2();
    else gift();
    return true;
}

void ShopPopups::decodeGift(int returnGift, int& kind, int& weapon) {
    if (returnGift < 10) {
        kind = returnGift;
        weapon = 0;
    } else {
        kind = returnGift / 10;
        weapon = returnGift % 10;
    }
    // A damaged value falls back to the coins of the first gift.
    if (kind < 1 || kind > 7 || (isWeaponGift(kind) && (weapon < 1 || weapon > 5))) {
        kind = 1;
        weapon = 0;
    }
}

void ShopPopups::gift() {
    leaveMode_ = sceneMessage == kLeaveGiftMessage;
    if (leaveMode_) {
        // The gift for the next visit is drawn and stored every time the popup opens.
        int k = static_cast<int>(lrand48() % 7) + 1;
        int w = 0;
        if (isWeaponGift(k)) {
            int owned[5];
            int n = 0;
            for (int i = 1; i <= 5; ++i)
                if (SaveRecord::isWeaponOwned(m_saveData.weaponStates[i].ownMark)) owned[n++] = i;
            if (n == 0) k = 1;
            else w = owned[lrand48() % n];
        }
        m_saveData.returnGift = k * 10 + w;
        GameData::save();
        giftKind_ = k;
        giftWeapon_ = w;
    } else {
        decodeGift(m_saveData.returnGift, giftKind_, giftWeapon_);
    }

    Ptr<Sprite> board = Sprite::createWithFile("giftBg.png");
    board->setPosition(480, 320);
    addChild(board, 10, kBoardTag);

    const GiftLook& look = kGiftLooks[giftKind_];
    std::string picture = look.picture ? look.picture : "Weapons";
    if (!look.picture) picture += std::to_string(giftWeapon_) + ".png";
    Ptr<Sprite> icon = Sprite::createWithFrameName(picture);
    icon->setPosition(300, 260);
    icon->setScale(look.scale);
    board->addChild(icon);

    std::string amount = isWeaponGift(giftKind_) ? std::string() : std::string("x");
    amount += std::to_string(isWeaponGift(giftKind_) ? weaponRow(giftWeapon_)[kClipSize] : look.amount);
    Ptr<Label> amountLabel = Label::create(amount, 30);
    amountLabel->setTextColor({90, 50, 20});
    amountLabel->setPosition(300, 200);
    board->addChild(amountLabel);

    // Narrow enough to stay inside the board's wooden frame at the top of its pulse (× 1.15).
    Ptr<Label> message = Label::create(dicText("fuckTheGift_8", leaveMode_ ? 6 : 7), 24, {460, 0});
    message->setTextColor({255, 0, 60});
    message->setPosition(300, 136);
    if (leaveMode_) message->run(Forever(Sequence({ScaleTo(0.5f, 1.15f), ScaleTo(0.5f, 1)})));
    board->addChild(message);

    Ptr<ImageItem> claim = ImageItem::fromFiles("getGift.png", [this](Node* sender) { giftCallBack(sender); });
    claim->setPosition(300, 60);
    Ptr<Menu> menu = Menu::create({claim});
    menu->setPosition(0, 0);
    board->addChild(menu);

    board->setScale(0.001f);
    board->run(EaseBackInOut(ScaleTo(0.5f, 1)));
}

void ShopPopups::giftCallBack(Node* sender) {
    if (claimed_) return;
    claimed_ = true;
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    if (!leaveMode_) {
        SaveRecord& r = m_saveData;
        switch (giftKind_) {
            case 1: r.coins = saturatingAdd(r.coins, 400); break;
            case 2: r.propStates[0].count = saturatingAdd(r.propStates[0].count, 4); break;
            case 3: r.coins = saturatingAdd(r.coins, 500); break;
            case 5: r.coins = saturatingAdd(r.coins, 600); break;
            case 7: r.battery = saturatingAdd(r.battery, 2); break;
            default: r.weaponStates[giftWeapon_].ammo = saturatingAdd(r.weaponStates[giftWeapon_].ammo, weaponRow(giftWeapon_)[kClipSize]); break;
        }
    }
    m_saveData.returnGiftTime = GameData::getTimeNow();
    GameData::save();
    Sound::playEffect(2);
    if (Node* board = child(kBoardTag)) {
        board->run(Sequence({EaseBackInOut(ScaleTo(0.5f, 0.001f)), Call([this](Node*) {
                                 if (leaveMode_) giftCloseJIN();
                                 else giftRemove();
                             })}));
    }
}

void ShopPopups::giftCloseJIN() {
    Ptr<ShopPopups> keep(this);
    sceneMessage = kNoMessage;
    if (Page* page = Page::current()) page->leavePopupState = 0;
    removeFromParent();
    log("JNI:Touch exit!!!");
    HostBridge* host = Host::bridge();
    if (host && host->gameExit(1)) log("jni succeed");
    else log("jni no succeed");
}

void ShopPopups::giftRemove() {
    Ptr<ShopPopups> keep(this);
    // The daily reward decision, on whole days since the cycle began (across the year end
    // too). A missed day starts the cycle again at day 1. The fields are written by the next
    // save of the record.
    const int now = GameData::getTimeNow();
    const int days = GameData::packedElapsed(now, m_saveData.loginCycleTime) / 1000000;
    int day = 0;
    if (days == m_saveData.loginDay && days >= 1) {
        day = days;
    } else if (days > m_saveData.loginDay) {
        m_saveData.loginCycleTime = now;
        m_saveData.loginDay = 1;
        day = 1;
    }
    if (day > 0) {
        log("daily reward due: day %d", day);
        if (Node* page = parent())
            if (Ptr<Login> reward = Login::create(day)) page->addChild(reward, kDailyRewardZ);
    }
    sceneMessage = kNoMessage;
    removeFromParent();
}

bool ShopPopups::onTouchBegan(Touch& touch) {
    // The guide steps claim every touch and act only on the one that lands on their element.
    if (shopPopupKind == kGuideUpgrade || shopPopupKind == kGuideItemsTab || shopPopupKind == kGuideNext) {
        onGuideTouch(touch.location());
        return true;
    }
    if (shopPopupKind == kNewYearPointer || shopPopupKind == kLotteryPointer || shopPopupKind == kBattleScreen)
        return onPointerTouch(touch.location());
    if (shopPopupKind != kGift) return true;
    // Once claimed, the popup is closing: a touch then must not cancel the quit or the
    // daily reward that follow the claim.
    if (claimed_) return true;
    // A touch that misses the claim button (the button's menu swallows the ones that hit it)
    // dismisses the popup without a reward; the touch goes on to the title page, whose back
    // key opens the leave popup again.
    Ptr<ShopPopups> keep(this);
    sceneMessage = kNoMessage;
    if (Page* page = Page::current()) page->leavePopupState = 0;
    removeFromParent();
    return false;
}
