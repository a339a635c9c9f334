#pragma once

#include "battle/field/Physics.h"
#include "battle/rules/PropPlaces.h"

namespace battle {

/// The row of a prop's node; null for any other node.
const tb_props_ItemData* propRow(const eng::Node& node);

/// Puts a wave's pickups and traps on the field, and takes away those that are spent. PropEffects.h has what they do.
class Props : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Prepares a wave, after its obstacles.
    void setPropPos();
    void clear();

    /// One prop of that id, if it has a row and there is room for it.
    void place(int propId);
    /// A monster's skill.
    void showDisorder(int propId, int count);

    /// @name At the start of each player turn
    ///@{
    void dropDue();
    /// Counts the spike walls' turns down.
    void removeHurtWall();
    ///@}
    /// Every tick.
    void removeSpent() { fire_.physics().removeHidden(props_); }

private:
    struct sWallInfo {
        int turnsLeft = 0;
        eng::Weak<eng::Node> node;
    };

    [[nodiscard]] bool isDue(int& turns, const char* periodSetting) const;
    void createBuffItem(const tb_props_ItemData& row);
    void createWall(const tb_props_ItemData& row);
    std::optional<eng::Vec2> getPropBirthPlace(int kind);
    void createPropBody(eng::Node* node, const tb_props_ItemData& row, const std::string& shape);
    [[nodiscard]] PropPlaces::Points positionsOf(int kind) const;

    std::vector<Piece> props_;
    std::vector<sWallInfo> walls_;
    PropPlaces places_;
    int turnsToHpProp_ = 1;
    int turnsToBuffProp_ = 1;
};

} // namespace battle
