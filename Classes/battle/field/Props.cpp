/*
 * Decides when and where props appear, and gives them a node, a body and a tag. The turn counters,
 * a monster's skill or a direct place() lead to createBuffItem(), which finds a free place by kind
 * or hands over to createWall(). The resulting pieces share one list, from which occupied places
 * are worked out and hidden props are cleared. Walls have a second record that counts their turns.
 */
#include "battle/field/Props.h"

#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/UnitLayers.h"
#include "battle/field/Obstacles.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"

#include "CData.h"

namespace battle {
namespace {

constexpr std::size_t kMostPickups = 3;

struct WallSide {
    eng::Vec2 position;
    bool upright;
};
constexpr std::array<WallSide, 4> kWallSides{
    {{{20, 520}, true}, {{620, 520}, true}, {{320, 210}, false}, {{320, 890}, false}}};

PropPlaces::Points pointsOf(const std::vector<PropPosition>& rows) {
    PropPlaces::Points points;
    for (const PropPosition& row : rows)
        points.emplace_back(row.posX, row.posY);
    return points;
}

} // namespace

// The tag is checked before the cast because user data differs by node: an obstacle's points at an
// ObstacleInfo.
const tb_props_ItemData* propRow(const eng::Node& node) {
    const bool isProp = node.tag() == tag::kProp || node.tag() == tag::kMine;
    return isProp ? static_cast<const tb_props_ItemData*>(node.userData()) : nullptr;
}

void Props::setPropPos() {
    std::vector<PropPosition> pickups;
    std::vector<PropPosition> traps;
    gameData().getConfigOfTb_propsPos(pickups, traps);
    // The obstacles' positions are a copy made now, so setPropPos() has to follow their creation.
    places_ = {pointsOf(pickups), pointsOf(traps), fire_.obstacles().positions()};
}

void Props::clear() {
    fire_.physics().removeAll(props_);
    walls_.clear();
    turnsToHpProp_ = turnsToBuffProp_ = 1;
}

void Props::dropDue() {
    if (isDue(turnsToHpProp_, "produceHpItem")) {
        place(gameData().getConfigOftb_config("produceHpItem")["id"].asInt());
        Lessons::onHpProp();
    }
    // Asked after the health item is placed, so that item, if it is a pickup, already counts
    // towards the limit.
    if (isDue(turnsToBuffProp_, "produceBuffItem"))
        if (const tb_props_ItemData* row = drawProp(gameData().getbuffItemList(), eng::random()))
            createBuffItem(*row);
}

// Counters start at 1, so a period of 3 is due on the second call and on each second call after
// that. While three pickups lie on the field the counter keeps rising without a reset, and the
// drop comes at the first call that finds room.
bool Props::isDue(int& turns, const char* periodSetting) const {
    if (++turns < gameData().configValue(periodSetting) || positionsOf(PropKind::Pickup).size() >= kMostPickups)
        return false;
    turns = 1;
    return true;
}

void Props::removeHurtWall() {
    // With a cdTime of 2 a wall goes at the second call. Hiding the node leaves its body to
    // removeSpent(), while the turn record is erased here.
    for (sWallInfo& wall : walls_)
        if (--wall.turnsLeft == 0 && wall.node)
            wall.node->setVisible(false);
    std::erase_if(walls_, [](const sWallInfo& wall) { return wall.turnsLeft == 0; });
}

void Props::showDisorder(int propId, int count) {
    // Later props see the earlier ones as occupying their places, so fewer than count may appear.
    for (int i = 0; i < count; ++i)
        place(propId);
    Lessons::guideDebuffProps(propId);
}

void Props::place(int propId) {
    const auto& rows = gameData().getbuffItemList();
    const auto row = std::find_if(rows.begin(), rows.end(), [propId](const auto& prop) { return prop.id == propId; });
    if (row != rows.end())
        createBuffItem(*row);
}

void Props::createBuffItem(const tb_props_ItemData& row) {
    if (row.buffType == PropKind::Wall)
        return createWall(row);
    const auto position = getPropBirthPlace(row.buffType);
    eng::Node* node = position ? layoutReader().read(fmt::sprintf("ccb/prop/ver01/%s.ccbi", row.ccbiPath)) : nullptr;
    if (!node)
        return;
    if (row.buffType == PropKind::Pickup) {
        fire_.addAt(node, *position, z::kPickups)->play("appear");
        // Lets the entrance play for half a second before the idle timeline takes over.
        node->runSequence({act::delay(0.5F), act::call([node] { node->play(kMainTimeline); })});
    } else {
        fire_.addAt(node, *position, z::kTraps)->play(kMainTimeline);
    }
    createPropBody(node, row, row.bodyPath);
}

void Props::createWall(const tb_props_ItemData& row) {
    auto* wall = layoutReader().read<Monster_Layer>("ccb/prop/ver01/d_0008.ccbi");
    if (!wall)
        return;
    const WallSide& side = kWallSides[eng::random().below(kWallSides.size())];
    // Just the inner node is turned. The body has a fixed rotation, so an upright wall needs a
    // shape of its own, with the suffix 1 in place of 2.
    if (side.upright && wall->scale)
        wall->scale->setRotation(90);
    fire_.addAt(wall, side.position, z::kTraps)->play(kMainTimeline);
    createPropBody(wall, row, row.bodyPath + (side.upright ? "1" : "2"));
    walls_.push_back({row.cdTime, wall});
}

// A mine is laid where the ball is. Walls do not come here, as createBuffItem() has sent them to
// createWall().
std::optional<eng::Vec2> Props::getPropBirthPlace(int kind) {
    switch (kind) {
    case PropKind::Pickup: return places_.getPosIndex(positionsOf(kind), fire_.ball().position(), eng::random());
    case PropKind::Trap: return places_.getDebuffPos(positionsOf(kind), fire_.monsters().boxes(), eng::random());
    case PropKind::Mine: return fire_.ball().position();
    default: return std::nullopt;
    }
}

// The node keeps the row's address, so pass the configuration's own row and not a temporary copy.
void Props::createPropBody(eng::Node* node, const tb_props_ItemData& row, const std::string& shape) {
    node->setTag(row.buffType == PropKind::Mine ? tag::kMine : tag::kProp);
    // Only ever read back through propRow(), as const.
    node->setUserData(const_cast<tb_props_ItemData*>(&row));
    props_.push_back(fire_.physics().add(node, shape, b2_dynamicBody));
}

PropPlaces::Points Props::positionsOf(int kind) const {
    PropPlaces::Points positions;
    // Nodes in this list were tagged by createPropBody(), which is why propRow() can be used
    // unchecked.
    for (const Piece& prop : props_)
        if (propRow(*prop.node)->buffType == kind)
            positions.push_back(prop.node->position());
    return positions;
}

} // namespace battle
