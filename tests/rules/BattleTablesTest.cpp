/*
 * Walks the battle tables of the pack and checks that rows lead to things that exist: other rows,
 * shapes, pictures, sounds, layouts and texts. The fixture opens the pack once per test; stages()
 * lists the stages, waves() follows them to their waves, and unitsOf() turns a wave into
 * footprints for the overlap test. Several tests also collect the kinds they meet in sets and
 * compare these with a list at the end, so that data which stops using a kind fails as well.
 */
#include "base/FileIo.h"
#include "config/Tables.h"
#include "config/Texts.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using testing::IsSupersetOf;

constexpr int kBoss = 2;

// A file that cannot be read is parsed as an empty text, so the failure shows up in the check that
// uses the result.
JsonView jsonOf(const std::filesystem::path& file) {
    return parseJson(readWholeFile(file).value_or(""));
}

/// All the ground that a unit can ever cover: a box, grown by a radius.
struct Footprint {
    std::string name;
    double x = 0, y = 0;
    double halfWidth = 0, halfHeight = 0, radius = 0;
};

// Measures the gap between the boxes on each axis, taken as 0 where they overlap, and compares its
// length with both radii together. A box of half width 10 at x 0 and a circle of radius 5 at x 14
// on the same height leave a gap of 4, so they overlap. Mere touching counts too.
bool overlap(const Footprint& a, const Footprint& b) {
    const double gapX = std::max(std::abs(a.x - b.x) - a.halfWidth - b.halfWidth, 0.0);
    const double gapY = std::max(std::abs(a.y - b.y) - a.halfHeight - b.halfHeight, 0.0);
    return std::hypot(gapX, gapY) <= a.radius + b.radius;
}

class BattleTables : public testing::Test {
protected:
    // Most checks sit in loops over the stages and would pass unseen with none. A fatal failure
    // here keeps the test body from running.
    void SetUp() override { ASSERT_FALSE(stages().empty()); }

    static std::filesystem::path pack() { return test::packFolder() / "Default"; }
    static void expectFile(const std::string& name) { EXPECT_TRUE(std::filesystem::exists(pack() / name)) << name; }
    /// "0" names nothing.
    static void expectLayout(const std::string& folder, const std::string& name, const char* timeline = "normal_01") {
        const std::string file = fmt::format("ccb/{}/{}.ccbi", folder, name);
        EXPECT_TRUE(name == "0" || jsonOf(pack() / file)["timelines"].has(timeline)) << file << ": " << timeline;
    }
    void expectFrame(const std::string& name) const { EXPECT_TRUE(frames_.has(name)) << name; }
    void expectShape(const std::string& name) const { EXPECT_TRUE(shapes_.has(name)) << name; }
    // A text counts as present when the lookup answers with something other than the title it was
    // given.
    void expectText(const std::string& title) const { EXPECT_NE(texts_.getLanguageDec(title), title); }

    // Takes the keys from the raw rows but the records from getZhanYi, so the lookup by chapter
    // and id is exercised too.
    std::vector<const tb_zhanyi_ItemData*> stages() const {
        std::vector<const tb_zhanyi_ItemData*> all;
        for (const JsonView& row : tables_.tableRows("tb_zhanyi"))
            all.push_back(tables_.getZhanYi(row["yid"].asInt(), row["id"].asInt()));
        return all;
    }

    /// The waves that stages use; a missing one fails the test.
    std::vector<const tb_mconfig_ItemData*> waves() const {
        std::vector<const tb_mconfig_ItemData*> all;
        for (const auto* stage : stages())
            for (const int id : stage->mconfig) {
                // Id 0 marks an unused slot and is passed over. A wave that two stages share is
                // listed twice.
                if (const auto* wave = tables_.getConfigOftb_mconfig(std::to_string(id)))
                    all.push_back(wave);
                else
                    EXPECT_EQ(id, 0) << "is no wave";
            }
        return all;
    }

    // Gives the first row with this id, or null if there is none.
    const tb_props_ItemData* prop(int id) const {
        for (const auto& row : tables_.getbuffItemList())
            if (row.id == id)
                return &row;
        return nullptr;
    }

    // The box holds an offset from the unit's position, then the full width and height, which are
    // halved here. A box of 0, 10, 40, 20 at 100, 200 is centred on 100, 210 with half sizes 20
    // and 10. The third number of the circle is its radius.
    Footprint footprint(const std::string& shape, double x, double y, int fixtureIndex = 0) const {
        const JsonView fixture = shapes_[shape]["fixtures"][fixtureIndex];
        const JsonView box = fixture["box"];
        return {fmt::format("{} at {}, {}", shape, x, y),
                x + box[0].asDouble(),
                y + box[1].asDouble(),
                box[2].asDouble() / 2,
                box[3].asDouble() / 2,
                fixture["circle"][2].asDouble()};
    }

    // Grows an obstacle's footprint by the way it moves, judged by its type: 3 along x, 4 along y,
    // 5 around its position. The larger of the two distances is used on both sides, so with ldis
    // -80 and rdis 120 a half width of 20 becomes 140.
    Footprint sweep(const tb_obstacle_ItemData& obstacle, double x, double y) const {
        Footprint swept = footprint(obstacle.collision_id, x, y);
        const double reach = std::max(std::abs(obstacle.ldis), std::abs(obstacle.rdis));
        if (obstacle.type == 3)
            swept.halfWidth += reach;
        if (obstacle.type == 4)
            swept.halfHeight += reach;
        // A box that turns stays within the circle through its corners: half sizes 30 and 40 give
        // a radius of 50.
        if (obstacle.type == 5)
            return {swept.name, x, y, 0, 0, std::hypot(swept.halfWidth, swept.halfHeight)};
        return swept;
    }

    /// The monsters and obstacles of a wave; a missing row fails the test.
    std::vector<Footprint> unitsOf(const tb_mconfig_ItemData& wave) const {
        std::vector<Footprint> units;
        // One index runs through the monsters and the obstacles, so a wave needs at least as many
        // obstacle slots as monster slots. Id 0 is an empty slot in both.
        for (std::size_t k = 0; k < wave.monsterid.size(); ++k) {
            if (const auto* monster = tables_.getConfigOfMonster(wave.monsterid[k]))
                units.push_back(footprint(monster->collision_id, wave.monsterid_posX[k], wave.monsterid_posY[k]));
            else
                EXPECT_EQ(wave.monsterid[k], 0) << "is no monster";
            if (const auto* obstacle = tables_.getConfigOftb_obstacle(wave.obstacleid[k]))
                units.push_back(sweep(*obstacle, wave.obstacleid_posX[k], wave.obstacleid_posY[k]));
            else
                EXPECT_EQ(wave.obstacleid[k], 0) << "is no obstacle";
        }
        return units;
    }

    // Must stay above tables_ and texts_: members are built in the order of their declaration, and
    // both take this reader.
    const PackReader read_ = packFolderReader(
        test::packFolder(), jsonOf(test::sourceFolder() / "config/default.json")["cipherKey"].asString());
    const Tables tables_{read_};
    const Texts texts_{read_, "English"};
    const JsonView shapes_ = jsonOf(pack() / "asset_p_d_001.plist");
    const JsonView frames_ = jsonOf(pack() / "ccbResources/item/item_01.plist")["frames"];
};

TEST_F(BattleTables, StagesNameChaptersConditionsAndRewardsThatExist) {
    std::set<int> conditions;
    std::set<int> rewards;
    int previous = 0;
    for (const auto* stage : stages()) {
        SCOPED_TRACE(stage->id);
        // std::exchange hands out the previous id while storing this one, so ids must rise
        // strictly from row to row and start above 0.
        EXPECT_GT(stage->id, std::exchange(previous, stage->id)) << "progress is compared by id";
        EXPECT_TRUE(tables_.getConfigOftb_zhangjie(stage->yid));
        EXPECT_NE(stage->mconfig[0], 0);
        for (const int condition : stage->starCond) {
            // The number is padded to two digits: condition 3 looks up zhanyi_condition_03.
            expectText(fmt::format("zhanyi_condition_{:02}", condition));
            conditions.insert(condition);
        }
        rewards.insert(stage->starWardType);
        // Reads as "if the type is 3, then the pet exists": starWardNum is a pet id for type 3 and
        // a tb_stuff id for type 4. Other types are not looked up.
        EXPECT_TRUE(stage->starWardType != 3 || tables_.getConfigOftb_pet_template(stage->starWardNum));
        EXPECT_TRUE(stage->starWardType != 4 || tables_.getConfigOftb_stuff(stage->starWardNum));
    }
    // The other direction: a chapter without stages fails, just as a stage without its chapter
    // does above.
    for (const auto* chapter : tables_.getZhangJieInfoDict())
        EXPECT_TRUE(tables_.getConfigOftb_zhanyi(chapter->id)) << chapter->id;
    // The lists name kinds that the data must keep in use; further kinds are allowed.
    EXPECT_THAT(conditions, IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_THAT(rewards, IsSupersetOf({1, 2, 3, 4, 5}));
}

TEST_F(BattleTables, WavesResolveAndUseEveryKindOfGroundObstacleAndMonsterSkill) {
    std::set<int> grounds;
    std::set<int> obstacles;
    std::set<int> skills;
    for (const auto* wave : waves()) {
        SCOPED_TRACE(wave->id);
        const auto* map = tables_.getConfigOftb_map(wave->map_id);
        // Fatal, because the next line reads through the pointer.
        ASSERT_TRUE(map);
        grounds.insert(map->type);
        for (const int id : wave->obstacleid)
            if (const auto* obstacle = tables_.getConfigOftb_obstacle(id)) {
                expectShape(obstacle->collision_id);
                obstacles.insert(obstacle->type);
            }
        EXPECT_NE(wave->monsterid[0], 0);
        // vic_conditions is either 0 or the id of a monster that stands in the wave exactly once.
        EXPECT_TRUE(wave->vic_conditions == 0 || std::ranges::count(wave->monsterid, wave->vic_conditions) == 1);
        for (const int id : wave->monsterid) {
            const auto* monster = tables_.getConfigOfMonster(id);
            if (!monster)
                continue;
            // Ties the boss mark to the victory condition in both directions: the named monster
            // must be a boss, and no other may be one. A wave with 0 there has no boss.
            EXPECT_EQ(monster->viptype == kBoss, id == wave->vic_conditions) << id;
            expectShape(monster->collision_id);
            expectFile("ccbResources/ball/" + monster->icon + ".plist");
            // The first 0 ends the skill list. The size is tested first, so that a full list is
            // not read past its end.
            for (std::size_t k = 0; k < monster->skill_id.size() && monster->skill_id[k] != 0; ++k) {
                const auto* skill = tables_.getConfigOfmonsterSkill(monster->skill_id[k]);
                ASSERT_TRUE(skill) << id;
                EXPECT_GT(monster->skill_bouts[k], 0) << id;
                EXPECT_TRUE(skill->skillType != 6 || shapes_.has(skill->bodyName)) << id;
                EXPECT_TRUE(skill->skillType != 8 || prop(skill->itemId)) << id;
                const bool warns = skill->warnIcon != "0";
                // Concerns the first skill alone: with skill_bouts of 1 it may have no warning
                // picture, with 2 it may.
                EXPECT_FALSE(k == 0 && warns && monster->skill_bouts[k] == 1) << id << ": no first turn has warnings";
                skills.insert(skill->skillType);
            }
        }
    }
    EXPECT_THAT(grounds, IsSupersetOf({1, 2, 3}));
    EXPECT_THAT(obstacles, IsSupersetOf({1, 2, 3, 4, 5}));
    EXPECT_THAT(skills, IsSupersetOf({2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(BattleTables, UnitsKeepClearOfEachOtherTheWallsTheBallAndTheProps) {
    std::vector<Footprint> fixed = {footprint("player", 320, 300)};
    // The arena's shape has several fixtures, and each becomes a footprint of its own.
    for (int wall = 0; wall < shapes_["bg"]["fixtures"].size(); ++wall)
        fixed.push_back(footprint("bg", 320, 480, wall));
    for (const JsonView& place : tables_.tableRows("tb_props_pos"))
        fixed.push_back(footprint(place["type"].asInt() == 1 ? "pickup" : "hazard", place["posX"].asDouble(),
                                  place["posY"].asDouble()));

    for (const auto* wave : waves()) {
        // Starts afresh from the fixed places, since units of different waves never need to keep
        // clear of each other. A unit is added after its own comparison, so it does not meet
        // itself and a pair is compared once.
        std::vector<Footprint> taken = fixed;
        for (const Footprint& unit : unitsOf(*wave)) {
            for (const Footprint& other : taken)
                EXPECT_FALSE(overlap(unit, other)) << wave->id << ": " << unit.name << " and " << other.name;
            taken.push_back(unit);
        }
    }
}

TEST_F(BattleTables, PetsResolveAndBringEveryKindOfSkill) {
    std::set<int> actives;
    std::set<int> buffs;
    std::set<int> traits;
    std::set<int> leaders;
    for (const auto* pet : tables_.getAllTemplatePet()) {
        SCOPED_TRACE(pet->id);
        for (const std::string& sound : {pet->skillSound, pet->detailsOfSound, pet->bossDeathSound})
            expectFile("music/soundEffect/" + sound + ".m4a");

        const auto* trait = tables_.getConfigOfTb_specialSkill(pet->specialskill);
        ASSERT_TRUE(trait);
        expectFile("ccbResources/out_ui/" + trait->icon + ".png");
        // Traits of type 4 name a shape in collision; for other types the name is not checked.
        EXPECT_TRUE(trait->skillType != 4 || shapes_.has(trait->collision));
        traits.insert(trait->skillType);

        // A pet may go without a leader skill, but then ordskill must be 0, not an id that leads
        // nowhere.
        if (const auto* leader = tables_.getConfigOftb_captain_skills(pet->ordskill))
            leaders.insert(leader->skillType);
        else
            EXPECT_EQ(pet->ordskill, 0);

        // The end of the loop is learnt on the way: level 1 is looked up first, and its maxLevel
        // then becomes the last level. A maxLevel of 5 gives five rounds; a pet whose skill is 0
        // starts with last at 0 and gets none.
        for (int level = 1, last = pet->skill == 0 ? 0 : 1; level <= last; ++level) {
            const auto* skill = tables_.getConfigOfskill(pet->skill, level);
            ASSERT_TRUE(skill) << "level " << level;
            last = skill->maxLevel;
            actives.insert(skill->type);
            for (const int id : skill->buffId) {
                if (const auto* buff = tables_.getConfigOfskillBuff(id)) {
                    expectFrame(buff->icon);
                    buffs.insert(buff->type);
                } else {
                    EXPECT_EQ(id, 0);
                }
            }
        }
    }
    EXPECT_THAT(actives,
                IsSupersetOf({1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26}));
    EXPECT_THAT(buffs, IsSupersetOf({10, 11, 13, 14, 15, 16, 18, 23, 24, 25}));
    EXPECT_THAT(traits, IsSupersetOf({1, 2, 3, 4, 5, 8, 9, 11, 14}));
    EXPECT_THAT(leaders, IsSupersetOf({1, 2, 3, 5, 6}));
}

TEST_F(BattleTables, PropsResolveForEveryAttribute) {
    std::set<int> effects;
    for (const auto& row : tables_.getbuffItemList()) {
        effects.insert(row.attType);
        const bool isWall = row.buffType == 3;
        // A wall prop, buffType 3, consists of two shapes named by the suffixes 1 and 2. For other
        // props both lines check the same plain name.
        expectShape(row.bodyPath + (isWall ? "1" : ""));
        expectShape(row.bodyPath + (isWall ? "2" : ""));
        // Props with attType 28 need one special skill for each of five attributes, 10000 apart:
        // skillId 7 stands for 10007, 20007 and so on up to 50007.
        for (int attribute = 1; attribute <= 5 && row.attType == 28; ++attribute)
            EXPECT_TRUE(tables_.getConfigOfTb_specialSkill(row.skillId + 10000 * attribute)) << row.id;
    }
    EXPECT_THAT(effects, IsSupersetOf({1, 2, 3, 4, 5, 6, 12, 27, 28}));
}

TEST_F(BattleTables, ShapesAndUnitsBehaveAsTheBattleCountsOn) {
    constexpr int kWalls = 0x0001;
    constexpr int kObstacles = 0x0010;
    const auto fixtures = [this](const std::string& shape) { return shapes_[shape]["fixtures"]; };

    // Passing through leaves out this bit, so it belongs to the obstacles and to nothing else.
    std::set<std::string> obstacleShapes;
    // The names are collected first, because the loop below asks of every shape, obstacle or not,
    // whether it may carry the bit.
    for (const JsonView& row : tables_.tableRows("tb_obstacle"))
        obstacleShapes.insert(row["collision_id"].asString());
    for (const std::string& shape : shapes_.memberNames())
        for (const JsonView fixture : fixtures(shape))
            EXPECT_EQ((fixture["category"].asInt() & kObstacles) != 0, obstacleShapes.contains(shape)) << shape;

    for (const char* bullet : {"pet_bullet", "monster_bullet"})
        for (const JsonView fixture : fixtures(bullet))
            EXPECT_EQ(fixture["mask"].asInt() & kWalls, 0) << bullet << " leaves the arena, where it is removed";
    // A prop that could be pushed would leave its place, and could be pushed onto a monster.
    for (const auto& row : tables_.getbuffItemList())
        for (const char* suffix : row.buffType == 3 ? std::vector{"1", "2"} : std::vector{""})
            for (const JsonView fixture : fixtures(row.bodyPath + suffix))
                EXPECT_TRUE(fixture["sensor"].asBool()) << row.bodyPath + suffix;

    const JsonView timelines = jsonOf(pack() / "ccb/ball/ver01/monster.ccbi")["timelines"];
    EXPECT_LT(timelines["skill"]["duration"].asDouble(), 2) << "the monsters' side ends 2 s after their skills";
    const JsonView drop = timelines["drop_01"];
    // A key is a pair of time and value. The last one must lie exactly at the end of the timeline
    // and switch the picture off.
    const JsonView lastKey = drop["tracks"]["root"]["visible"][drop["tracks"]["root"]["visible"].size() - 1];
    EXPECT_EQ(lastKey[0].asDouble(), drop["duration"].asDouble());
    EXPECT_FALSE(lastKey[1].asBool()) << "a monster that drops its loot ends out of sight";
}

TEST_F(BattleTables, RowsNamePicturesAndLayoutsThatExist) {
    // This test goes through raw rows, so it also covers rows that no stage, wave or pet refers
    // to.
    for (const JsonView& row : tables_.tableRows("tb_map"))
        expectFile("ccbResources/bg/" + row["map_resources"].asString() + ".png");
    for (const JsonView& row : tables_.tableRows("tb_obstacle"))
        expectFile("ccbResources/obstacle/" + row["icon"].asString() + ".png");
    for (const auto& row : tables_.getbuffItemList()) {
        expectLayout("prop/ver01", row.ccbiPath);
        expectLayout("prop/ver01", row.ccbiPath, "normal_02");
        // Props with buffType 1 need an "appear" timeline on top of the two normal ones.
        if (row.buffType == 1)
            expectLayout("prop/ver01", row.ccbiPath, "appear");
    }

    // Skills that fire bullets name a frame where the others name a layout.
    const auto expectEffect = [this](const JsonView& name, bool firesBullets) {
        firesBullets ? expectFrame(name.asString() + ".png") : expectLayout("skill", name.asString());
    };
    for (const JsonView& row : tables_.tableRows("tb_specialSkill_config"))
        expectEffect(row["effectName"], row["skillType"].asInt() == 4);
    for (const JsonView& row : tables_.tableRows("tb_monsterSkill")) {
        // The type that fires bullets differs by table: 4 for special skills, 6 for monster
        // skills.
        expectEffect(row["ccbiPath"], row["skillType"].asInt() == 6);
        if (const std::string warning = row["warnIcon"].asString(); warning != "0")
            expectFile("ccbResources/warning/" + warning + ".png");
    }
    for (const JsonView& row : tables_.tableRows("tb_skill")) {
        const std::string layout = row["ccbiPath"].asString();
        // Target 1 decides before the type does: such a skill needs a "buff" timeline in the
        // effect folder. Of the others, type 9 is looked up there as well, with the default
        // timeline.
        if (row["target"].asInt() == 1)
            expectLayout("effect", layout, "buff");
        else
            expectLayout(row["type"].asInt() == 9 ? "effect" : "skill", layout);
    }
}

} // namespace
