#include "widgets/ListScreen.h"

#include <algorithm>

namespace {

/// Just behind the title bar's lower edge: a row that has scrolled up there must not answer to a tap on the bar.
constexpr float kTitleBarFoot = 808;
/// How much room a banner keeps above and below itself, and how far it shrinks or grows to fill the rest.
constexpr float kBannerMargin = 10;
constexpr float kBannerLeastScale = 0.55F;
constexpr float kBannerMostScale = 1.4F;

} // namespace

template <class Base>
void BasicListScreen<Base>::bindList(eng::Binder& layout, const char* firstRow, const char* secondRow,
                                     const char* area) {
    Base::bind(layout);
    templates_.bind(layout, firstRow, secondRow, area);
    frame_.bind(layout);
    layout.optionalMember("node_band", banner_);
}

template <class Base>
void BasicListScreen<Base>::showList(const char* descriptionKey, const ListOptions& options,
                                     const ListPlacement& placement) {
    eng::Node* area = templates_.area;
    const float offset = screenOffset();
    if (offset == 0) {
        area->moveBy({0, -placement.listDropWhenShort});
        frame_.show(descriptionKey,
                    {.drop = 0, .buttons = placement.buttonsDropWhenShort, .raiseButtons = placement.buttonsAboveList});
    } else {
        area->moveBy({0, -offset * placement.listDrop});
        area->setSize({area->width(), area->height() + offset * placement.listGrowth});
        frame_.show(descriptionKey, {.drop = offset,
                                     .buttons = offset * placement.buttonsDrop,
                                     .counts = offset * placement.countsDrop,
                                     .raiseButtons = placement.buttonsAboveList});
    }
    addList(options);
    placeBanner();
}

template <class Base>
void BasicListScreen<Base>::placeBanner() {
    if (!banner_)
        return;
    // The layout stands the banner at the top of its room, whose foot is where the first row rests.
    const float top = banner_->y();
    const eng::Node* listParent = list_->parent();
    const eng::Node* bannerParent = banner_->parent();
    const float bottom = bannerParent->toLocal(listParent->toWindow({0, list_->firstRowTop()})).y;
    const float scale = std::min(kBannerMostScale, (top - bottom - 2 * kBannerMargin) / banner_->height());
    banner_->setVisible(scale >= kBannerLeastScale);
    if (scale < kBannerLeastScale)
        return;
    banner_->setScale(scale);
    banner_->setPosition({banner_->x(), (top + bottom) / 2});
    list_->cutOffAbove(list_->firstRowTop());
}

template <class Base>
void BasicListScreen<Base>::showPopupList(const ListOptions& options) {
    this->takeTouches(options.touchPriority);
    addList(options);
}

template <class Base>
void BasicListScreen<Base>::addList(const ListOptions& options) {
    eng::Node* parent = templates_.area->parent() ? templates_.area->parent() : this;
    list_ = parent->addChild(ListView::create(this, templates_, options));
    if (frame_.hasTitle() && parent == this)
        list_->cutOffAbove(kTitleBarFoot);
    list_->table()->setOnScrolled(eng::weakCall(this, &BasicListScreen::tellScrollFollower));
}

template <class Base>
void BasicListScreen<Base>::tellScrollFollower() {
    if (auto* follower = dynamic_cast<ScrollFollower*>(this->childByTag(ScrollFollower::kTag)))
        follower->onListScrolled(list_->table()->offset().y);
}

template class BasicListScreen<eng::Layer>;
template class BasicListScreen<CBaseViewArr>;
