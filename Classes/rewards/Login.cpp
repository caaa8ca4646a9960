/*
 * Shows the daily gift panel, lets one box be opened and pays its prize into the save record.
 * Creation goes through loginInit, which checks the day, blocks touches to what lies below and has
 * the panel laid out. A tap on a box does all the record work at once: the cycle moves on, the
 * prize is drawn, credited and saved. What follows is animation, a chain of timed callbacks that
 * ends with the layer removing itself. The members day, prize and opened carry the state between
 * these steps, and prize means nothing until the draw has been made.
 */
#include "Login.h"

#include <cstdlib>
#include <string>

#include "Actions.h"
#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Input.h"
#include "Label.h"
#include "Menu.h"
#include "Saturating.h"
#include "SaveRecord.h"
#include "Sound.h"
#include "Sprite.h"
#include "WeaponData.h"

using namespace engine;

namespace {

constexpr int kFlySound = 16;
const Vec2 kPrizeGoesTo{327, 565};

// Two of the seven kinds are magazines. Prize::gun holds a real gun for these kinds alone, so code
// that indexes by gun must check the kind first.
bool isMagazine(int kind) { return kind == 4 || kind == 6; }

std::string prizePicture(const Login::Prize& p) {
    if (isMagazine(p.kind)) return numberedName("Weapons", p.gun);
    if (p.kind == 2) return "Props0.png";
    if (p.kind == 7) return "Shop_Battery.png";
    // Kinds 1, 3 and 5 end up here; they differ in their amount, not in their picture.
    return "CoinIcon.png";
}

}  // namespace

Login::Prize Login::drawPrize(const SaveRecord& r) {
    Prize p;
    // lrand48 is never negative, so the remainder is 0 to 6 and the kind 1 to 7, each about
    // equally likely.
    p.kind = static_cast<int>(lrand48() % 7) + 1;
    if (!isMagazine(p.kind)) return p;
    // The loop fills this with guns 1 to kWeapons - 1, so the array must grow if there are ever
    // more than five of them. Weapon 0 is never offered.
    int owned[5];
    int n = 0;
    for (int w = 1; w < SaveRecord::kWeapons; ++w)
        if (SaveRecord::isWeaponOwned(r.weaponStates[w].ownMark)) owned[n++] = w;
    if (n == 0) p.kind = 1;  // nothing to load: the coins of kind 1 instead
    else p.gun = owned[lrand48() % n];
    return p;
}

// For kinds 4 and 6 the gun must be valid, as drawPrize ensures, because its row gives the clip
// size. The default covers kind 1.
int Login::amount(const Prize& p) {
    switch (p.kind) {
        case 2: return 4;
        case 3: return 500;
        case 4:
        case 6: return weaponRow(p.gun)[kClipSize];
        case 5: return 600;
        case 7: return 2;
        default: return 400;
    }
}

// Takes its number from amount, which also fills the label in rewardFly, so what is shown and what
// is paid cannot differ. The default pays the coins of kinds 1, 3 and 5.
void Login::credit(SaveRecord& r, const Prize& p) {
    const int n = amount(p);
    switch (p.kind) {
        case 2: r.propStates[0].count = saturatingAdd(r.propStates[0].count, n); break;
        case 4:
        case 6: r.weaponStates[p.gun].ammo = saturatingAdd(r.weaponStates[p.gun].ammo, n); break;
        case 7: r.battery = saturatingAdd(r.battery, n); break;
        default: r.coins = saturatingAdd(r.coins, n); break;
    }
}

// On days 1 to 4 the cycle's start time stays as it was: after day 3 a loginDay of 3 becomes 4.
// After day 5 it returns to 1 and the cycle starts at now.
void Login::advanceCycle(SaveRecord& r, int day, int now) {
    if (day >= kBigBoxDay) {
        r.loginDay = 1;
        r.loginCycleTime = now;
    } else {
        r.loginDay += 1;
    }
}

// Callers must check for null, which is the result for any day outside 1 to 5.
Ptr<Login> Login::create(int day) {
    Ptr<Login> l = make<Login>();
    l->setColor({0, 0, 0});
    l->setOpacity(180);
    if (!l->loginInit(day)) return nullptr;
    return l;
}

bool Login::loginInit(int d) {
    // The day is checked before anything is built, as the layout and advanceCycle both depend on
    // it.
    if (d < 1 || d > kBigBoxDay) return false;
    day = d;
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [](Touch&) { return true; };
    touch->onMoved = [](Touch&) {};
    touch->onEnded = [](Touch&) {};
    addListener(touch);
    login(d);
    return true;
}

void Login::login(int d) {
    Ptr<Sprite> panel = Sprite::createWithFrameName("EndGameTable1.png");
    panel->setAnchor({0.5f, 0});
    panel->setPosition(480, -10);
    addChild(panel, 0, kPanelTag);

    Ptr<Sprite> figure = Sprite::createWithFrameName("DailyReward1.png");
    figure->setPosition(-33, 196);
    panel->addChild(figure, 10);
    Ptr<Sprite> plate = Sprite::createWithFrameName("DailyReward5.png");
    plate->setPosition(-13, 450);
    panel->addChild(plate, 11);
    Ptr<Label> title = Label::create(dicText("Login", 0), 40);
    title->setTextColor({0, 0, 0});
    title->setPosition(102, 96);
    // A long translation is shrunk to stay on the plate.
    if (const float room = plate->width() - 24; title->width() > room && room > 0) title->setScale(room / title->width());
    plate->addChild(title, 1);
    Ptr<Label> motto = Label::create(dicText("Login", 1), 45);
    motto->setTextColor({140, 0, 0});
    motto->setPosition(332, 475);
    panel->addChild(motto, 1);

    for (int i = kFirstSmallBox; i <= kLastSmallBox; ++i) {
        Ptr<ImageItem> box = ImageItem::fromFrames("DailyReward8.png", [this](Node* s) { boxCallBack(s); });
        box->setAnchor({0.5f, 0});
        // With tags 2 to 5 the boxes stand at x = 140, 260, 380 and 500.
        box->setPosition(120.0f * static_cast<float>(i) - 100, 360);
        Ptr<Menu> menu = Menu::create({box});
        box->setTag(i);
        // The menu carries the same tag as its box, which lets boxCallBack find and disable all
        // the menus by counting through the tags.
        panel->addChild(menu, 1, i);
        if (d == kBigBoxDay) {
            // On day 5 the small boxes are still shown, but they neither react nor pulse.
            menu->setEnabled(false);
            continue;
        }
        // The boxes pulse a little out of step.
        const float r = static_cast<float>(lrand48() % 10);
        // The wait of 0 to 0.09 s is inside the loop, so each round lasts 1 to 1.09 s and boxes
        // with different waits drift further apart.
        box->run(Forever(Sequence({Wait(r / 100), ScaleTo(0.5f, 1.05f), ScaleTo(0.5f, 1.0f)})));
    }

    Ptr<ImageItem> big = ImageItem::fromFrames("DailyReward7.png", [this](Node* s) { boxCallBack(s); });
    big->setPosition(245, 232);
    big->setTag(kBigBox);
    Ptr<Menu> bigMenu = Menu::create({big});
    panel->addChild(bigMenu, 10, kBigBox);
    if (d == kBigBoxDay) {
        Ptr<Sprite> shine = Sprite::createWithFrameName("DailyReward3.png");
        shine->setPosition(69, 52);
        big->addChild(shine, -1);
    } else {
        bigMenu->setEnabled(false);
        Ptr<Sprite> lock = Sprite::createWithFrameName("DailyReward4.png");
        lock->setPosition(103, 22);
        big->addChild(lock);
    }

    Ptr<Sprite> dayPlate = Sprite::createWithFile("Shop_Images3.png");
    dayPlate->setPosition(327, 228);
    panel->addChild(dayPlate, 1);
    Ptr<Label> dayLabel = Label::create(dicText("Login", 2) + " " + std::to_string(d) + "/5", 30);
    dayLabel->setPosition(245, 35);
    dayPlate->addChild(dayLabel, 1);

    // The panel swings up about its bottom centre.
    panel->setRotation(-90);
    // Turning by 90 from -90 brings the panel upright at 0; rewardReached later undoes exactly
    // this turn.
    panel->run(RotateBy(0.2f, 90));
}

void Login::boxCallBack(Node* sender) {
    // One panel pays once: a second tap, on this or another box, must not advance the cycle or
    // credit again.
    if (opened) return;
    opened = true;
    Sound::playEffect(2);
    auto* box = static_cast<ImageItem*>(sender);
    box->setEnabled(false);
    Node* panel = child(kPanelTag);
    // The range runs through the small boxes to the big one. The dynamic_cast yields null for a
    // missing child or one that is not a menu, and the loop passes over it.
    for (int tag = kFirstSmallBox; tag <= kBigBox; ++tag)
        if (auto* menu = dynamic_cast<Menu*>(panel->child(tag))) menu->setEnabled(false);
    // The time is read once, so on day 5 the start of the new cycle and lastRewardTime are the
    // same moment.
    const int now = GameData::getTimeNow();
    advanceCycle(m_saveData, day, now);
    // The lid flips open on top of the box.
    if (Node* picture = box->child(kLidTag)) {
        Ptr<Sprite> lid = Sprite::createWithFrameName("DailyReward6.png");
        lid->setAnchor({0.5f, 0.2f});
        lid->setPosition(picture->width() * 0.4f, picture->height() * 0.85f);
        lid->setRotation(-20);
        picture->addChild(lid, 1, kLidTag);
    }
    // This must come before the credit, because rewardFly is what draws the prize. The other way
    // round, the default prize of kind 1 would be paid while another was shown.
    rewardFly(box->position());
    // The day and its prize reach the file together.
    credit(m_saveData, prize);
    m_saveData.lastRewardTime = now;
    // Saved last, when the cycle, the prize and the reward time are all in the record.
    GameData::save();
}

void Login::rewardFly(Vec2 p) {
    Sound::playEffect(kFlySound);
    prize = drawPrize(m_saveData);
    Ptr<Sprite> shown = Sprite::createWithFrameName(prizePicture(prize));
    shown->setPosition(p.x, p.y + 100);
    child(kPanelTag)->addChild(shown, 20);
    Ptr<Sprite> glow = Sprite::createWithFrameName("UnlockedIcons1.png");
    glow->setPosition(shown->width() / 2, shown->height() / 2);
    glow->setScale(0.7f);
    glow->run(Forever(RotateBy(4.0f, 360)));
    shown->addChild(glow, -1);
    Ptr<Label> count = Label::create(std::to_string(amount(prize)), 30);
    count->setTextColor({90, 50, 20});  // dark on the light panel and the glow
    count->setPosition(shown->width() / 2, -20);
    shown->addChild(count, 1);
    // The prize flies for 1.5 s and rests for 1.5 s. With the second's wait and the 0.2 s swing in
    // rewardReached, the layer closes about 4.2 s after the tap.
    shown->run(Sequence({MoveTo(1.5f, kPrizeGoesTo), Wait(1.5f), Call([this](Node* n) { rewardReached(n); })}));
}

// The prize was credited at the tap; the panel only swings away.
void Login::rewardReached(Node*) {
    child(kPanelTag)->run(Sequence({Wait(1.0f), RotateBy(0.2f, -90), Call([this](Node*) { close(); })}));
}

void Login::close() { removeFromParent(); }
