#pragma once

#include "battle/Collaborator.h"
#include "battle/UnitLayers.h"
#include "engine/text/DigitLabel.h"

namespace battle {

/// The display round the arena, which lasts through all waves. It reads the layout, lets the gauges and the pet bar
/// take their members, and keeps the rest: the turn, the loot, the team's buffs and the pause button.
class Hud : public Collaborator {
public:
    using Collaborator::Collaborator;

    void createBattleUI();
    /// Unless the tutorial still forbids it.
    void enablePause();
    /// Also closes an open pause menu, which would hide the screen that comes next and fight it for the touches.
    void disablePause();
    /// The display flinches.
    static void shake();

    /// Fades the chart of the attributes in or out.
    void showChart(bool shown);
    /// Every tick. The chart stands in a corner of the arena: while anything that the player must see lies under it,
    /// it is only a shadow of itself.
    void keepChartClear();
    [[nodiscard]] eng::Vec2 chartPosition() const;
    void updatePlayerBuffIcon();
    void showMonsterDrop(const PlayerMgr::sBattleData& drop);

    /// @name The turn
    ///@{
    [[nodiscard]] int turn() const { return turn_; }
    void countTurn();
    void showRoundBeginAni();
    /// Gets the banner out of the player's way.
    void setRoundFinish();
    ///@}

private:
    /// A number of things won.
    struct Loot {
        void add(int amount);

        eng::Ref<eng::Label> label;
        int count = 0;
    };

    void bind(eng::Binder& layout);
    [[nodiscard]] bool chartCoversPlay() const;
    [[nodiscard]] int chartOpacity() const;
    void createRoundBanner();
    void showBattleMenu();

    eng::Ref<eng::Button> menu_;
    eng::Weak<eng::Node> pauseMenu_;
    eng::Ref<eng::Node> chart_;
    bool chartShown_ = true;
    bool chartMakesWay_ = false;
    eng::Ref<eng::Label> turnLabel_;
    std::array<eng::Ref<eng::Sprite>, 8> buffIcons_;
    Loot coins_, materials_, pets_, rarePets_;
    eng::Ref<eng::Node> banner_;
    eng::Ref<eng::DigitLabel> bannerNumber_;
    int turn_ = 1;
};

/// Where a member of a layout stands in the battle layer.
eng::Vec2 positionIn(const eng::Node& layer, const eng::Node& member);

} // namespace battle
