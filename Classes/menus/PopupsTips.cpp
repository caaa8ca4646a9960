// The tips popup: the picture and description of one gun, item or defence.
#include "Dictionary.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Label.h"
#include "Menu.h"
#include "Popups.h"
#include "Sprite.h"

using namespace engine;

namespace {

// The tips picture stem and text key of a category letter.
struct TipsCategory {
    // Compared with the first character of the frame name, so the letter is case-sensitive.
    char letter;
    const char* picture;
    const char* texts;
};
const TipsCategory kCategories[] = {{'W', "W", "WeaponsTips"}, {'P', "P", "PropsTips"}, {'D', "D", "DefenseTips"}};

}  // namespace

// tipsName must already hold the frame name, because it is used both as the item's picture and as
// the key to its tips. The board, item and close button always appear; the large picture and
// description are added only when the name ends in a digit and starts with a known letter.
void Popups::tips() {
    board_ = Sprite::createWithFrameName("TutorialBg.png");
    board_->setPosition(465, 320);
    addChild(board_, 0, kInfoBoardTag);
    Ptr<Sprite> item = Sprite::createWithFrameName(tipsName);
    item->setPosition(100, 280);
    board_->addChild(item);
    Ptr<ImageItem> close = ImageItem::fromFrames("BuyCoins_Icons6.png", [this](Node* s) { closeTheWin(s); });
    close->setPosition(519, 320);
    board_->addChild(Menu::create({close}), 2);

    // Names end in one digit before ".png": "Weapons3.png" → "W3.png" and WeaponsTips[3].
    const std::string suffix = ".png";
    // Demanding more than the suffix's length guarantees a character before ".png", so the index
    // below cannot wrap. "Weapons3.png" has 12 characters, and 12 - 4 - 1 = 7 is the '3'.
    const bool named = tipsName.size() > suffix.size() &&
                       tipsName.compare(tipsName.size() - suffix.size(), suffix.size(), suffix) == 0;
    // The 0 for an unsuitable name lies outside '0'..'9', so the test below rejects it.
    const char last = named ? tipsName[tipsName.size() - suffix.size() - 1] : 0;
    if (named && last >= '0' && last <= '9') {
        const int d = last - '0';
        for (const TipsCategory& c : kCategories) {
            if (tipsName[0] != c.letter) continue;
            Ptr<Sprite> picture = Sprite::createWithFrameName(c.picture + std::to_string(d) + suffix);
            picture->setPosition(370, 260);
            board_->addChild(picture);
            Ptr<Label> text = Label::create(GameData::myWrap(dicText(c.texts, d), 30), 35);
            text->setAnchor({0.5f, 0.5f});
            text->setPosition(290, 92);
            text->setTextColor({140, 27, 0});
            board_->addChild(text);
        }
    }
    inScreen(board_.get());
}
