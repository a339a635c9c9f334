/*
 * Builds the battle's display and keeps its turn number, loot counts, buff icons, pause button and
 * chart up to date. Reading the layout binds the nodes of the HUD, the gauges and the pet bar;
 * after that their create() methods add what the layout lacks. The chart has two flags, whether it
 * is wanted and whether it gives way to units beneath it, and its opacity follows from both.
 */
#include "battle/hud/Hud.h"

#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/PetBar.h"
#include "battle/hud/PetPanels.h"

#include "CData.h"
#include "RatingStar/BattleMenuUI.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "widgets/Screen.h"

namespace battle {
namespace {

constexpr int kLastTurn = 999;
constexpr float kChartFade = 1;
/// Quick, as the ball may have come to rest under the chart just before the player looks for it.
constexpr float kChartMakingWay = 0.2F;
constexpr int kFaintChart = 60;
/// How far from its middle a unit without a picture of its own is drawn.
constexpr eng::Size kUnitSize{80, 80};
/// The part of a unit's picture that the chart may not cover. Its edges are the soft rim of a round piece, which may
/// pass under the chart.
constexpr float kUnitCore = 0.6F;
/// A pet with more stars is counted apart.
constexpr int kMostOrdinaryStars = 4;

/// The core of what a unit of the arena draws, in the window. A layout's root may have the window's size, so that of
/// its picture counts.
eng::Rect unitBox(const Fire& fire, const eng::Node& unit) {
    const eng::Node* picture = &unit;
    if (const auto* layout = dynamic_cast<const UnitLayer*>(&unit))
        picture = layout->monster.get();
    // A picture without an area says nothing about what is seen, so a box of 80 by 80 round the
    // unit's position stands in, converted to window coordinates.
    const eng::Rect drawn = picture && !eng::Rect({}, picture->size()).empty()
                                ? picture->windowBounds()
                                : fire.toWindow().apply(eng::Rect(unit.position() - kUnitSize.middle(), kUnitSize));
    // A picture of 100 by 50 leaves a core of 60 by 30 round the same middle.
    const eng::Size core(drawn.width * kUnitCore, drawn.height * kUnitCore);
    return {drawn.middle() - core.middle(), core};
}

} // namespace

// Goes through window coordinates, because the member may hang at some other depth of the tree.
// Without a parent its own position is returned unchanged.
eng::Vec2 positionIn(const eng::Node& layer, const eng::Node& member) {
    return member.parent() ? layer.toLocal(member.parent()->toWindow(member.position())) : member.position();
}

void Hud::createBattleUI() {
    const auto bindAll = [this](eng::Binder& layout) {
        bind(layout);
        fire_.gauges().bind(layout);
        fire_.petBar().bind(layout);
    };
    player().setBattleUiNode(fire_.addChild(readOwnedLayout("ccb/ui/ver01/battle_ui.ccbi", bindAll), z::kHud));
    enablePause();
    for (const Loot* loot : {&coins_, &materials_, &pets_, &rarePets_})
        loot->label->setNumber(0);
    turnLabel_->setNumber(turn_);
    updatePlayerBuffIcon();
    createRoundBanner();

    // These come after the layout has been read, since Gauges::create() draws on a bar that is
    // bound there.
    fire_.gauges().create();
    fire_.petBar().create();
    fire_.panels().createPetInfoPanel();
    fire_.combo().create();
}

void Hud::bind(eng::Binder& layout) {
    layout.member("battle_menu", menu_);
    layout.member("grams", chart_);
    layout.member("label_turn", turnLabel_);
    layout.members("buff%02d", buffIcons_);
    layout.member("label_coin", coins_.label);
    layout.member("label_drop1", materials_.label);
    layout.member("label_drop2", pets_.label);
    layout.member("label_drop3", rarePets_.label);
    layout.button("battle_menu", &fire_, bound(&Hud::showBattleMenu));
    layout.optionalButton("battle_exit", &fire_, &Fire::_gameExit);
    layout.optionalButton("battle_continue", &fire_, [] { playCancel(); });
}

void Hud::showBattleMenu() {
    playClick();
    if (auto* menu = BattleMenuUI::create()) {
        menu->initFile(&fire_, BattleRatingStarMgr::GetInstance()->getGateStarLv());
        pauseMenu_ = fire_.addChild(menu, z::kTop);
    }
}

void Hud::enablePause() {
    menu_->setEnabled(Lessons::areOver());
}

void Hud::disablePause() {
    menu_->setEnabled(false);
    // A menu that is already open is taken away too, as disabling the button would not close it.
    discard(pauseMenu_);
}

void Hud::shake() {
    if (eng::Node* display = player().getBattleUiNode())
        display->play("hit");
}

void Hud::showChart(bool shown) {
    // Both flags must be set before chartOpacity() is asked for the target of the fade.
    chartShown_ = shown;
    chartMakesWay_ = shown && chartCoversPlay();
    chart_->stopActions();
    // Showing starts from nothing, whereas hiding fades from whatever opacity the chart has.
    if (shown)
        chart_->setOpacity(0);
    chart_->run(act::fadeTo(kChartFade, chartOpacity()));
}

void Hud::keepChartClear() {
    // Acts when the chart becomes covered or clear, not while that state lasts; otherwise repeated
    // calls would restart the fade.
    if (!chartShown_ || chartCoversPlay() == chartMakesWay_)
        return;
    chartMakesWay_ = !chartMakesWay_;
    chart_->stopActions();
    chart_->run(act::fadeTo(kChartMakingWay, chartOpacity()));
}

int Hud::chartOpacity() const {
    if (!chartShown_)
        return 0;
    return chartMakesWay_ ? kFaintChart : 255;
}

bool Hud::chartCoversPlay() const {
    static constexpr std::array kPlay{tag::kBall,     tag::kClone, tag::kMonster, tag::kBreakable,
                                      tag::kObstacle, tag::kProp,  tag::kMine};
    const eng::Rect chart = chart_->windowBounds();
    // Looks at direct children of the battle layer and tests their cores, so a unit that just
    // brushes the chart with its rim does not count.
    for (const auto& child : fire_.children()) {
        if (!child->isVisible() || std::ranges::find(kPlay, child->tag()) == kPlay.end())
            continue;
        if (!chart.intersection(unitBox(fire_, *child)).empty())
            return true;
    }
    return false;
}

eng::Vec2 Hud::chartPosition() const {
    return positionIn(fire_, *chart_);
}

void Hud::updatePlayerBuffIcon() {
    for (const auto& icon : buffIcons_)
        icon->setVisible(false);
    // The icon advances only when one is filled, so a buff without a row leaves no gap. Buffs
    // beyond the last icon are not shown.
    auto* icon = buffIcons_.begin();
    for (const auto& [type, buff] : player().getPlayerBuffMap()) {
        const tb_skillBuff_config* row = gameData().getConfigOfskillBuff(buff.buffId);
        if (!row || icon == buffIcons_.end())
            continue;
        (*icon)->setPicture(row->icon);
        (*icon++)->setVisible(true);
    }
}

void Hud::showMonsterDrop(const PlayerMgr::sBattleData& drop) {
    // A pet with 4 stars goes to the ordinary count, one with 5 to the rare one. An id without a
    // template counts as no pet.
    if (const auto* pet = gameData().getConfigOftb_pet_template(drop.petid))
        (pet->star > kMostOrdinaryStars ? rarePets_ : pets_).add(1);
    if (drop.stuffid != 0)
        materials_.add(1);
    // Coins grow by the sum dropped, while pets and materials grow by one per drop.
    if (drop.money != 0)
        coins_.add(drop.money);
}

void Hud::Loot::add(int amount) {
    count += amount;
    label->setNumber(count);
    label->run(pop(2));
}

void Hud::countTurn() {
    // Stays at 999 once it is reached.
    turn_ = std::min(turn_ + 1, kLastTurn);
    turnLabel_->setNumber(turn_);
}

void Hud::createRoundBanner() {
    banner_ = fire_.addAt(readLayout("ccb/effect/e_round.ccbi"), {300, 500}, z::kBanners);
    banner_->setVisible(false);
    eng::Node* place = banner_->find("number");
    // The number hangs on the layout's own marker if there is one, and otherwise on the banner
    // itself. In both cases hiding the banner hides it as well.
    bannerNumber_ =
        (place ? place : banner_.get())->addChild(eng::DigitLabel::create({}, "font/round.png", {61, 87}, '0'));
    bannerNumber_->setAnchor({0.5F, 0.5F});
}

void Hud::showRoundBeginAni() {
    banner_->setVisible(true);
    banner_->play(kMainTimeline, [this] { setRoundFinish(); });
    bannerNumber_->setNumber(turn_);
    // Takes 0.91 seconds in all. If the banner's timeline ends sooner, setRoundFinish() stops the
    // sequence.
    bannerNumber_->runSequence({act::fadeIn(0.01F), act::delay(0.6F), act::fadeOut(0.3F)});
}

void Hud::setRoundFinish() {
    bannerNumber_->stopActions();
    banner_->setVisible(false);
}

} // namespace battle
