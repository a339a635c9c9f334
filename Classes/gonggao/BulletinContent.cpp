/*
 * Shows one bulletin and leads on to what it announces. Once loaded, the screen copies the
 * bulletin that is selected in the game data, then sets the title, the buttons and the scrolling
 * content from that copy. The bulletin's type decides which buttons appear and which screen or
 * link the action opens. Both button handlers end in close, which also clears the selection.
 */
#include "gonggao/BulletinContent.h"

#include "CData.h"
#include "engine/ui/ScrollView.h"
#include "gonggao/BulletinPicture.h"
#include "iosAndandroid.h"
#include "maoxian/MapParts.h"
#include "widgets/Row.h"
#include "zhujiemian/zhujiemian.h"

namespace {

enum BulletinType : int {
    TextOnly = 101,
    ToSummon = 201,
    ToMonthCard = 202,
    ToCrystalShop = 203,
    ToAdventure = 204,
    ToEventStages = 205,
    ToActivities = 206,
    ToVipPackages = 207,
    WebLink = 401,
};

constexpr int kServerBulletinId = 0;
constexpr float kServerFontSize = 32;
constexpr int kBulletinLink = 2;

void follow(const bulletinContents& bulletin) {
    switch (bulletin.type) {
    case ToSummon: return hub().openZhaoHuan();
    case ToMonthCard: return hub().openVIPMonth();
    case ToCrystalShop: return hub().openShuijinshop();
    case ToAdventure: return openMap(OpenMode::AdventureStages);
    case ToEventStages: return openMap(OpenMode::EventStages);
    case ToActivities: return hub().openActivity();
    case ToVipPackages: return hub().openVIPPackage();
    case WebLink:
        return iosAndandroid::GetInstance()->CallbackSDK(
            HostCall::OpenLink, jsonObject({{"type", kBulletinLink}, {"openUrl", bulletin.url}}));
    // A text-only bulletin and an unlisted type lead nowhere, so the button merely closes the
    // screen.
    default: return;
    }
}

} // namespace

void BulletinContentLayer::bind(eng::Binder& layout) {
    layout.member("label_title", title_);
    layout.member("label_doc", text_);
    layout.member("view_rec", area_);
    layout.members("button_%d", buttons_);
    layout.members("label_%d", captions_);
    layout.button("button_1", this, &BulletinContentLayer::sure);
    layout.button("closeForm", this, &BulletinContentLayer::closeForm);
}

void BulletinContentLayer::onLoaded() {
    shiftDown({this}, 0.5F);
    takeTouches(priority::kScreen);

    const std::vector<bulletinContents>& bulletins = gameData().getCurBulletinContents();
    // Without a valid index bulletin_ keeps its default state, and the screen is built from that.
    if (const int index = gameData().getSelectBulletinIndex(); index >= 0 && index < std::ssize(bulletins))
        bulletin_ = bulletins.at(index);
    title_->setText(getLanguageDec(bulletin_.contentsTitle));
    showButtons();
    createScrollView();
}

void BulletinContentLayer::sure() {
    playClick();
    follow(bulletin_);
    close();
}

void BulletinContentLayer::closeForm() {
    playClick();
    close();
}

void BulletinContentLayer::close() {
    // An index of -1 fails the range test in onLoaded and so stands for no selection.
    gameData().setSelectBulletinIndex(-1);
    closeScreen(this);
}

void BulletinContentLayer::showButtons() {
    constexpr std::size_t kLoneButton = 1;
    captions_.front()->setText(getLanguageDec(bulletin_.buttonName));
    for (std::size_t place = 0; place < buttons_.size(); ++place) {
        // True when both comparisons agree. For TextOnly that is place 1 alone; for any other
        // type, such as 201, it is places 0 and 2.
        const bool shown = (place == kLoneButton) == (bulletin_.type == TextOnly);
        buttons_[place]->setVisible(shown);
        captions_[place]->setVisible(shown);
    }
}

void BulletinContentLayer::createScrollView() {
    auto* view = addBeside(eng::ScrollView::create(area_->size()), area_);
    view->takeTouches(priority::kScreen);

    auto* text = view->content()->addChild(labelLike(text_, getLanguageDec(bulletin_.contents)));
    // The font size must be settled before the text's height is read below, because the picture's
    // position and the height of the content are worked out from it.
    if (bulletin_.id == kServerBulletinId)
        text->setFontSize(kServerFontSize);
    text->setAnchor({0, 0});
    text->setPosition({0, 0});
    auto* picture = view->content()->addAt(bulletinPicture(bulletin_.contentsImage), {0, text->height()});
    picture->setAnchor({0, 0});

    // The picture stands on top of the text: with a text 300 high and a picture 200 high, the
    // picture starts at 300 and the content is 500 high.
    view->setContentSize({view->width(), text->height() + picture->height()});
    view->setOffset(view->startOffset());
}
