// The bot on the pre-battle selection: it stamps the two best guns it owns that have
// ammunition and up to four of the items it has in stock, the strongest first, by tapping
// them on the boards, then goes on. During a guide (the pointing hand) it only goes on.
#include <algorithm>

#include "AutoPlayer.h"
#include "Menu.h"
#include "MenuItem.h"
#include "Popups.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "Sprite.h"
#include "WeaponData.h"

namespace desktop {

using namespace engine;

namespace {

// Guns 1..5, the strongest first: rounds that come fast beat the bow's few arrows.
constexpr int kGunOrder[5] = {5, 3, 2, 1, 4};

bool showsHand(Node* root) {
    if (auto* s = dynamic_cast<Sprite*>(root); s && s->pictureName().rfind("TutorialHand", 0) == 0) return true;
    for (const Ptr<Node>& c : root->children())
        if (showsHand(c.get())) return true;
    return false;
}

bool stamped(const std::vector<Ptr<Sprite>>& stamps, int index) {
    return std::any_of(stamps.begin(), stamps.end(), [index](const Ptr<Sprite>& s) { return s->tag() == index; });
}

// What the board should carry, in the order of preference.
std::vector<int> wanted(bool items) {
    const SaveRecord& r = m_saveData;
    std::vector<int> want;
    if (!items) {
        for (int w : kGunOrder)
            if (SaveRecord::isWeaponOwned(r.weaponStates[w].ownMark) && r.weaponStates[w].ammo >= 1 &&
                want.size() < Popups::kMaxWeapons)
                want.push_back(w);
        return want;
    }
    std::vector<int> stock;
    for (int p = 0; p < Popups::kOfferedProps; ++p)
        if (SaveRecord::isPropUnlocked(r.propStates[p].ownMark) && r.propStates[p].count >= 1) stock.push_back(p);
    // The dearer an item is to unlock, the more it does.
    std::stable_sort(stock.begin(), stock.end(),
                     [](int a, int b) { return propRow(a)[kPropUnlockPrice] > propRow(b)[kPropUnlockPrice]; });
    if (stock.size() > Popups::kMaxProps) stock.resize(Popups::kMaxProps);
    return stock;
}

}  // namespace

bool AutoPlayer::onSelection(Popups* popup) {
    Sprite* board = popup->board();
    if (!board || showsHand(board)) return false;
    // The item board offers item 0; the gun board starts at gun 1.
    const bool items = board->child(Popups::kChoiceMenuBase) != nullptr;
    const auto& stamps = items ? popup->selectedProps : popup->selectedWeapons;
    const std::vector<int> want = wanted(items);
    auto choice = [&](int index) -> MenuItem* {
        Node* menu = board->child(Popups::kChoiceMenuBase + index);
        auto* item = menu ? dynamic_cast<MenuItem*>(menu->child(index)) : nullptr;
        return item && item->enabled() ? item : nullptr;
    };
    // A stamp on something not wanted comes off first, then the wanted ones go on.
    for (const Ptr<Sprite>& s : stamps)
        if (std::find(want.begin(), want.end(), s->tag()) == want.end())
            if (MenuItem* item = choice(s->tag())) {
                tap(item);
                return true;
            }
    for (int index : want)
        if (!stamped(stamps, index))
            if (MenuItem* item = choice(index)) {
                tap(item);
                return true;
            }
    return false;
}

}  // namespace desktop
