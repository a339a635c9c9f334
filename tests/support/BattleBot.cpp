/*
 * Plays battles with the taps and drags of a player. enter() readies the player's record on the
 * server and starts a stage; playToEnd() then takes turns between waiting for the player's move,
 * which also clears tutorials out of the way, and making one. A move is a random shot in the
 * careless style, and otherwise the skills that are ready followed by an aimed shot. The scene is
 * searched anew for the battle and its overlays, because they come and go while the game steps.
 */
#include "tests/support/BattleBot.h"

#include "CData.h"
#include "battle/BattleRevive.h"
#include "battle/Waves.h"
#include "battle/hud/PetBar.h"
#include "battle/monsters/Monsters.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"
#include "battle/team/Slingshot.h"
#include "guide/GuideDialog.h"
#include "maoxian/LevelMapMgr.h"
#include "server/features/Stages.h"
#include "server/game/Player.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace test {
namespace {

constexpr int kMostTurns = 300;
/// Longer than a shot, the monsters' answer, a wave's end and the next one's entrance together.
constexpr double kLongestWait = 60;
constexpr float kDragLength = 150;
constexpr float kMostDegreesOff = 6;
/// A careless shot goes anywhere between these, counter-clockwise from the right.
constexpr float kCarelessFrom = 20;
constexpr float kCarelessTo = 160;
/// From a boss's middle to that of a ball that touches it.
constexpr float kBossTouchDistance = 114;
constexpr float kPetBarY = 107;

// Looks at direct children only and returns the first of that type, or null.
template <class T>
T* childOfType(const eng::Node& parent) {
    for (const auto& child : parent.children())
        if (auto* match = dynamic_cast<T*>(child.get()))
            return match;
    return nullptr;
}

} // namespace

void BattleBot::setTeam(const std::vector<int>& templates, int level) {
    setTeam(templates, std::vector<int>(templates.size(), level));
}

void BattleBot::setTeam(const std::vector<int>& templates, const std::vector<int>& levels) {
    game_.editPlayer([&](server::Player& player) {
        player.teams = {};
        player.teamIndex = 1;
        for (std::size_t slot = 0; slot < templates.size(); ++slot) {
            server::Pet& pet = player.addPet(templates[slot]);
            // A level above what the template allows is cut down to its maxlv. There must be a
            // level for each template, or at() throws.
            pet.level = std::min(levels.at(slot), player.templateOf(pet).maxlv);
            player.teams.at(slot) = pet.id;
        }
    });
    zhujiemian::send_2306();
    game_.settle();
}

void BattleBot::enter(int stage) {
    // Stage 1203 belongs to chapter 12.
    const int chapter = stage / 100;
    const int dungeonType = server::dungeonTypeOf(gameData(), chapter);
    game_.editPlayer([&](server::Player& player) {
        const tb_zhanyi_ItemData& row = server::stageRow(player.tables, chapter, stage);
        // Level and stamina are only ever raised, so a stronger player keeps what he has.
        player.level = std::max(player.level, row.need_level);
        player.stamina = std::max(player.stamina, player.maxStamina());
        if (dungeonType == DungeonType::TicketEvent)
            ++player.tickets[chapter - server::kTicketChapterBase];
        // For an adventure, each stage of that type with a lower id gets a record with its
        // chapter, as if the player had come that way. The other types need no such past here.
        for (const auto* earlier : player.tables.getZhangJieInfoDict())
            if (dungeonType == DungeonType::Adventure && earlier->type == dungeonType)
                for (const auto* other : *player.tables.getConfigOftb_zhanyi(earlier->id))
                    if (other->id < stage)
                        player.stages[other->id].chapter = earlier->id;
    });
    // The choice is left on the level map before the battle is asked for, since send_battleBegin()
    // is given neither chapter nor stage.
    levelMap().setSelectZhangJie(chapter);
    levelMap().setSelectZhanYi(stage);
    levelMap().setSelectFBType(dungeonType);
    levelMap().send_battleBegin(true);
    battle();
}

// Steps until the scene is there, so it may be called straight after a request. The reference
// holds only as long as that scene does.
Fire& BattleBot::battle() {
    game_.stepUntil([this] { return childOfType<Fire>(*game_.scene()) != nullptr; }, "the battle");
    return *childOfType<Fire>(*game_.scene());
}

BattleBot::State BattleBot::waitForPlayer() {
    Fire& fire = battle();
    State state = State::Turn;
    // This runs at each check and also acts: it taps tutorials away, without which the wait could
    // not end. The state stays at Turn unless a victory or the offer of a revive is found.
    const auto needsPlayer = [&] {
        followTutorial();
        if (fire.childByTag(battle::tag::kVictory))
            state = State::Won;
        else if (childOfType<BattleRevive>(*game_.scene()))
            state = State::Lost;
        // A ready slingshot is not enough, as a mask or a guide still on the screen would have to
        // be dealt with before a shot.
        return state != State::Turn || (fire.slingshot().isReady() && !childOfType<MaskLayer>(fire) &&
                                        !childOfType<GuideOverlay>(*game_.scene()));
    };
    game_.stepUntil(needsPlayer, "the player's turn", kLongestWait);
    return state;
}

void BattleBot::followTutorial() {
    const Fire& fire = battle();
    // A guide is tapped in the middle of the screen, wherever it hangs. A mask has a place of its
    // own to be clicked, so it is tapped there.
    if (childOfType<GuideOverlay>(*game_.scene()) || childOfType<GuideOverlay>(fire))
        game_.tapAt(fire.toWindow(kDesignSize.middle()));
    else if (const auto* mask = childOfType<MaskLayer>(fire))
        game_.tapAt(fire.toWindow(mask->clickRect().middle()));
}

void BattleBot::shoot(eng::Vec2 direction) {
    const eng::Vec2 from = battle().toWindow({320, 560});
    // A slingshot is pulled away from its target: a shot up and to the right drags down and to the
    // left. Only the angle of the direction counts, as the pull has a fixed length.
    game_.drag(from, from - eng::Vec2::ofAngle(direction.angle()) * kDragLength, 0.1);
}

BattleBot::State BattleBot::useSkill(int pet) {
    Fire& fire = battle();
    game_.tapAt(fire.toWindow({fire.petBar().slotX(pet), kPetBarY}));
    game_.wait(0.5);
    game_.tap("skill_use");
    waitForPlayer();
    // Its victims leave a moment later.
    game_.wait(1.2);
    // Asked a second time because the victims' leaving may end the battle or the wave, which the
    // first answer could not know.
    return waitForPlayer();
}

void BattleBot::playTurn() {
    Fire& fire = battle();
    if (style_ == Style::Careless) {
        shoot(eng::Vec2::ofAngle(eng::radians(random_.between(kCarelessFrom, kCarelessTo))));
        return;
    }
    // Using a skill does not end the turn, so several may go before the shot. If one of them
    // decides the battle, there is nothing left to shoot at.
    for (int pet = 0; pet < fire.team().size(); ++pet)
        if (fire.skills().isReady(pet) && useSkill(pet) != State::Turn)
            return;
    shoot(aim());
}

eng::Vec2 BattleBot::aim() {
    Fire& fire = battle();
    const eng::Vec2 ball = fire.ball().position();
    const auto& monsters = fire.monsters().all();
    const eng::Vec2 weakSide = eng::Vec2::ofAngle(eng::radians(battle::player().getCiticalAngle()));
    const float error = eng::radians(random_.between(-kMostDegreesOff, kMostDegreesOff));
    for (const sMonsterItem& monster : monsters) {
        // Leads from the ball to where its middle would be on touching the boss's weak side. With
        // that side to the right and a boss at x 300, the point is at x 414.
        const eng::Vec2 toWeakPoint = monster.node->position() + weakSide * kBossTouchDistance - ball;
        // A negative product means that the shot flies against the weak side and so meets it
        // first. In that example a ball at x 500 gives -86 and is shot; one at x 320 gives 94,
        // would have to come from behind, and the search goes on.
        if (monster.info->getCriticalPart() != 0 && toWeakPoint.x * weakSide.x + toWeakPoint.y * weakSide.y < 0)
            return toWeakPoint.rotated(error);
    }
    // With no weak side in reach, the middle of a random monster will do. There must be at least
    // one.
    return (monsters[random_.below(static_cast<int>(monsters.size()))].node->position() - ball).rotated(error);
}

BattleBot::State BattleBot::playToEnd(const std::function<void()>& beforeTurn) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // beforeTurn is called only when a turn is about to be played, not once the end is known.
        if (const State state = waitForPlayer(); state != State::Turn)
            return state;
        beforeTurn();
        playTurn();
    }
    throw Stuck("the battle does not end");
}

void BattleBot::winQuickly() {
    // Done before each turn, so that the monsters of later waves are weakened too and the team
    // starts every turn with full health.
    const State end = playToEnd([this] {
        battle::player().setHp(battle::player().getHpCeiling());
        for (const sMonsterItem& monster : battle().monsters().all()) {
            monster.info->setHp(0);
            monster.info->setCdNum(9);
        }
    });
    if (end != State::Won)
        throw Stuck("the battle was lost");
}

void BattleBot::leaveVictory() {
    constexpr int kMostTaps = 100;
    for (int taps = 0; taps < kMostTaps && childOfType<Fire>(*game_.scene()); ++taps) {
        const eng::Node* button = nullptr;
        // The last name in the list that is on the screen wins.
        for (const char* name : {"fanhui", "queding2", "quxiao"})
            button = game_.named(name) ? game_.named(name) : button;
        // An open box goes before all of these, and its first button is pressed.
        if (const CustomPopTest* box = CustomPopTest::openBox())
            button =
                game_
                    .nodes([box](eng::Node& node) { return dynamic_cast<eng::Button*>(&node) && box->encloses(&node); })
                    .front();
        if (button)
            game_.tap(button);
        game_.wait(0.5);
    }
    // Also reached when the taps have run out, so leaving the loop is not taken as proof that the
    // battle has gone.
    waitUntilGone();
}

void BattleBot::giveUp() {
    game_.tap("onCancelClick");
    game_.tapText(getConfigOfchinese("btn_ok"));
    waitUntilGone();
}

void BattleBot::waitUntilGone() {
    game_.stepUntil([this] { return !childOfType<Fire>(*game_.scene()); }, "the battle's scene to go");
    // Lets the screen that follows the battle come to rest before the caller goes on.
    game_.settle();
}

} // namespace test
