#include "tests/support/BattleCurve.h"

#include "CData.h"
#include "battle/Collaborator.h"
#include "rules/GrowthRules.h"
#include "server/features/Drops.h"
#include "server/features/Stages.h"
#include "server/game/Player.h"

namespace test::curve {
namespace {

/// The evolved starter, the free summon's pet and the starting kit's two.
constexpr std::array kTeam{2, 217, 31, 25};
/// The same before the tutorial evolves the starter.
constexpr std::array kTutorialTeam{1, 217, 31, 25};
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

int hpLeft(Game& game, int stage, Player player, std::uint32_t seed) {
    BattleBot bot(game, seed, player == Player::Careless ? BattleBot::Style::Careless : BattleBot::Style::Intended);
    bringTeam(game, bot, stage, player);
    game.clock.advance(kSecondsBetweenSeeds * (1 + seed % 1000));
    bot.enter(stage);
    if (bot.playToEnd() == BattleBot::State::Lost) {
        bot.giveUp();
        return 0;
    }
    const int left = battle::player().getHp() * 100 / battle::player().getHpCeiling();
    bot.leaveVictory();
    return left;
}

} // namespace test::curve
