#include "tests/support/BattleCurve.h"

#include "CData.h"
#include "battle/Collaborator.h"
#include "battle/Fire.h"
#include "battle/hud/Hud.h"
#include "battle/team/Roster.h"
#include "battle/team/SuperShot.h"
#include "engine/ui/TableView.h"
#include "maoxian/LevelMapMgr.h"
#include "net/Requests.h"
#include "rules/GrowthRules.h"
#include "rules/Milestones.h"
#include "server/features/Drops.h"
#include "server/features/Friendships.h"
#include "server/features/Stages.h"
#include "server/game/Player.h"
#include "zhujiemian/zhujiemian.h"

#include <fmt/format.h>

namespace test::curve {
namespace {

/// The evolved starter, the free summon's pet and the starting kit's two.
constexpr std::array kTeam{2, 217, 31, 25};
/// The same before the tutorial evolves the starter.
constexpr std::array kTutorialTeam{1, 217, 31, 25};
/// The demonstration battle's lesson fills the gauge at the start of this wave.
constexpr int kSuperShotWave = 2;
/// Enough clears for the food that one is expected to drop.
constexpr int kClearsAveraged = 400;
/// Apart, so that each battle is seeded anew from the clock.
constexpr double kSecondsBetweenSeeds = 7;

const tb_zhanyi_ItemData& rowOf(int stage) {
    return server::stageRow(gameData(), stage / 100, stage);
}

/// The experience that each pet of the team is expected to have eaten before the stage.
std::vector<int> experienceBefore(Game& game, int stage) {
    std::vector<int> eaten(kTeam.size());
    game.editPlayer([&](server::Player& me) {
        std::vector<FeedTraits> eaters;
        for (const int id : kTeam) {
            const auto& kind = *me.tables.getConfigOftb_pet_template(id);
            eaters.push_back({.level = 1, .race = kind.type, .skill = kind.skill, .swallowExp = kind.swallow_exp});
        }
        std::size_t next = 0;
        for (const int earlier : adventureStages()) {
            if (earlier >= stage)
                break;
            if (inTutorial(earlier))
                continue;
            const tb_zhanyi_ItemData& row = rowOf(earlier);
            for (int clear = 0; clear < kClearsAveraged; ++clear)
                for (int wave = 0; wave < waveCount(row); ++wave)
                    if (const auto drop = server::rollDrop(me, row, wave); drop && drop->petTemplate != 0) {
                        const auto& kind = *me.tables.getConfigOftb_pet_template(drop->petTemplate);
                        const FeedTraits food{.race = kind.type, .skill = kind.skill, .swallowExp = kind.swallow_exp};
                        const std::size_t eater = next++ % eaters.size();
                        eaten[eater] += experienceGain(eaters[eater], std::span(&food, 1));
                    }
        }
    });
    for (int& experience : eaten)
        experience /= kClearsAveraged;
    return eaten;
}

} // namespace

std::string nameOf(Player player) {
    switch (player) {
    case Player::Intended: return "intended";
    case Player::Careless: return "careless";
    case Player::UnderLevelled: return "under-levelled";
    }
    return "";
}

std::vector<int> adventureStages() {
    std::vector<int> stages;
    for (const auto* chapter : gameData().getZhangJieInfoDict())
        if (chapter->type == DungeonType::Adventure)
            for (const auto* stage : *gameData().getConfigOftb_zhanyi(chapter->id))
                stages.push_back(stage->id);
    return stages;
}

bool endsChapter(int stage) {
    return gameData().getConfigOftb_zhanyi(stage / 100)->back()->id == stage;
}

bool inTutorial(int stage) {
    return stage / 100 == gameData().getZhangJieInfoDict().front()->id;
}

std::vector<Member> teamFor(Game& game, int stage, Player player) {
    std::vector<Member> team;
    if (stage == adventureStages().front()) {
        // The first battle lends its team round the starter of the account's profession.
        for (const int id : battle::Roster::demonstrationTeam(kTutorialTeam.front()))
            team.push_back({id, 1});
        return team;
    }
    if (inTutorial(stage)) {
        for (const int id : kTutorialTeam)
            team.push_back({id, 1});
        return team;
    }
    const std::vector<int> eaten = experienceBefore(game, stage);
    for (std::size_t pet = 0; pet < kTeam.size(); ++pet) {
        const auto& kind = *gameData().getConfigOftb_pet_template(kTeam[pet]);
        const int level = petLevelReached(gameData(), kind, {1, 0}, eaten[pet]).level;
        team.push_back({kTeam[pet], player == Player::UnderLevelled ? 1 : level});
    }
    return team;
}

void bringTeam(Game& game, BattleBot& bot, int stage, Player player) {
    std::vector<int> templates, levels;
    for (const Member& member : teamFor(game, stage, player)) {
        templates.push_back(member.templateId);
        levels.push_back(member.level);
    }
    // Only the team, so that what the battles drop never fills the bag.
    game.editPlayer([](server::Player& me) { me.pets.clear(); });
    bot.setTeam(templates, levels);
}

Member hireGuest(Game& game, int stage) {
    // The demonstration battle comes before the reinforcement list.
    if (stage == adventureStages().front())
        return {};
    // The tutorial's last stage teaches the leader skill of a friend's pet with a pet of its own.
    if (inTutorial(stage) && endsChapter(stage)) {
        hub().setEmployFriendInfo(zhujiemian::petTempJson(kTutorialGuestTemplate), true);
        return {kTutorialGuestTemplate, 1};
    }
    // A newcomer of the least level that the stage admits, who has made no friends: the list starts with strangers.
    std::vector<int> friends;
    game.editPlayer([&](server::Player& me) {
        me.level = rowOf(stage).need_level;
        std::ranges::copy(server::friendIds(me), std::back_inserter(friends));
    });
    for (const int id : friends)
        sendRequest(cmd::kDeleteFriend, {{"friendId", id}});
    game.settle();
    levelMap().send_employInfo();
    game.settle();
    // Until the rows have slid in.
    game.wait(1);
    const JsonView first = levelMap().getEmployNotFriendJsonData()[0];
    const int owner = first["friendId"].asInt();
    const auto rows = game.nodes([owner](eng::Node& node) {
        return node.tag() == owner && dynamic_cast<eng::TableCell*>(node.parent()) != nullptr;
    });
    if (rows.empty())
        throw Stuck("no guest offered for stage " + std::to_string(stage));
    game.tap(rows.front());
    game.settle();
    if (!hub().getTeamInfo().get(kGuestSlot))
        throw Stuck(fmt::format("the guest of stage {} was not hired: {} hire requests", stage,
                                game.requests(cmd::kHireReinforcement).size()));
    return {first["petId"].asInt(), first["petObj"]["level"].asInt()};
}

Outcome play(Game& game, int stage, Player player, std::uint32_t seed) {
    BattleBot bot(game, seed, player == Player::Careless ? BattleBot::Style::Careless : BattleBot::Style::Intended);
    bringTeam(game, bot, stage, player);
    Outcome outcome{.guest = hireGuest(game, stage)};
    game.clock.advance(kSecondsBetweenSeeds * (1 + seed % 1000));
    bot.enter(stage);
    bool gaugeFilled = stage != adventureStages().front();
    const auto asTheLessonsDo = [&] {
        if (!gaugeFilled && battle::player().getBattleIndex() == kSuperShotWave) {
            gaugeFilled = true;
            battle::player().setSp(battle::player().getSpCeiling());
            bot.battle().superShot().showAngerAni();
        }
    };
    const BattleBot::State end = bot.playToEnd(asTheLessonsDo);
    outcome.turns = bot.battle().hud().turn();
    if (end == BattleBot::State::Lost) {
        bot.giveUp();
        return outcome;
    }
    outcome.hpLeft = battle::player().getHp() * 100 / battle::player().getHpCeiling();
    bot.leaveVictory();
    return outcome;
}

int hpLeft(Game& game, int stage, Player player, std::uint32_t seed) {
    return play(game, stage, player, seed).hpLeft;
}

} // namespace test::curve
