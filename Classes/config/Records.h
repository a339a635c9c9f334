#pragma once

#include <array>
#include <string>

// The rows of the configuration tables. A field is named after its column; numbered columns are one array, whose
// element 0 is the first of them. Names and descriptions are titles of the language table.

struct tb_pet_template_ItemData {
    int id = 0;
    std::string nickname, descript;
    int icon = 0;
    int type = 0; ///< the race
    int attrType = 0;
    int star = 0, maxstar = 0;
    int exp_type = 0;
    int growpet = 0; ///< the template that it evolves into
    int maxlv = 0;
    int hp_lv = 0, init_hp = 0, enhanced_hp = 0, add_hp = 0;
    int atk_lv = 0, init_atk = 0, enhanced_atk = 0, add_atk = 0;
    int reply_lv = 0, init_reply = 0, enhanced_reply = 0, add_reply = 0; ///< "reply" is healing
    std::array<int, 5> reitemid{}, reitemcount{};                        ///< the materials of its evolution
    int reitemmoney = 0;
    int swallow_exp = 0, base_price = 0;
    int skill = 0;
    int ordskill = 0; ///< the leader skill
    int init_def = 0;
    int specialskill = 0; ///< the trait
    std::string skillSound, detailsOfSound, bossDeathSound;
};

/// A chapter.
struct tb_zhangjie_ItemData {
    int id = 0, type = 0;
    std::string name;
    int priority = 0;
};

/// A stage.
struct tb_zhanyi_ItemData {
    int id = 0;
    int yid = 0; ///< its chapter
    std::string name;
    int need_level = 0, priority = 0;
    std::array<int, 5> mconfig{}; ///< its waves
    int gameMusic = 0, time_limit = 0, need_energy = 0, reply_bounts = 0, props_bounts = 0, suggest = 0;
    std::array<int, 3> starCond{}, starCond_Para1{}, starCond_Para2{};
    int starWardType = 0, starWardNum = 0;
};

/// A wave.
struct tb_mconfig_ItemData {
    std::array<int, 10> monsterid{}, monsterid_posX{}, monsterid_posY{};
    std::array<int, 10> obstacleid{}, obstacleid_posX{}, obstacleid_posY{};
    int vic_conditions = 0, droprate = 0;
    std::string id, map_id;
};

/// A battle map.
struct tb_map_ItemData {
    std::string id;
    int type = 0, percentage = 0, fixed_damage = 0;
    std::string map_resources;
};

struct tb_obstacle_ItemData {
    int id = 0, type = 0;
    std::string icon;
    int size = 0, hp = 0, def = 0, ldis = 0, rdis = 0, attribute = 0;
    std::string collision_id;
};

struct configMonsterItem {
    int PhysicalAttack = 0, viptype = 0, hp = 0, def = 0, attrType = 0, weakness_pos = 0, size = 0;
    std::array<int, 2> skill_id{}, skill_bouts{};
    int id = 0;
    std::string icon, collision_id;
};

/// A leader skill.
struct tb_captain_skills_ItemData {
    int skillId = 0, targetType = 0, targetObject = 0, skillType = 0;
    int effect1 = 0, effect2 = 0, effect3 = 0;
    std::string name, dec;
};

/// A trait.
struct tb_specialSkill_config {
    int skillType = 0, attribute = 0, ratio = 0, id = 0, count = 0;
    std::string name, dec, effectName, collision, icon;
};

/// One level of an active skill.
struct skill_ItemData {
    int skillId = 0, level = 0, maxLevel = 0, type = 0, cd = 0, target = 0, sp = 0;
    int effect1 = 0, effect2 = 0, effect3 = 0;
    std::array<int, 3> buffId{};
    std::string name, dec, ccbiPath;
};

struct tb_monsterSkill_config {
    int id = 0, itemId = 0, count = 0, skillType = 0, attType = 0, ratio = 0;
    std::string dec, bodyName, ccbiPath, warnIcon;
};

struct tb_skillBuff_config {
    int buffId = 0, type = 0, time = 0;
    int effect1 = 0, effect2 = 0, effect3 = 0;
    std::string ccbiPath, icon;
};

/// A battle prop.
struct tb_props_ItemData {
    int id = 0, percentage = 0, dropPro = 0, buffType = 0, attType = 0, cdTime = 0, skillId = 0;
    std::string ccbiPath, bodyPath;
};

/// A place where a prop may appear.
struct PropPosition {
    int type = 0, posX = 0, posY = 0;
};

/// A material.
struct tb_stuff {
    int item_id = 0;
    std::string item_name, icon;
    std::array<std::string, 3> describe, title;
};

/// The recipe of a material.
struct tb_composite_formula {
    int id = 0;
    std::array<int, 5> stuffId{}, stuffcount{};
};

struct tb_drawcard_activity_ItemData {
    int id = 0;
    std::string descript;
    std::array<int, 5> spare_data{};
};

struct tb_vip_package_config {
    int level = 0;
    int gold = 0; ///< the crystals that must have been bought to reach the level
    std::string describe;
};

/// A player level.
struct levelItemData {
    int level = 0, ExpRequired = 0, addenergycount = 0, addfriendCount = 0, addpackageSize = 0;
};

struct tb_pet_experience_ItemData {
    int level = 0;
    std::array<int, 6> ExpType{};
};

/// A loading tip.
struct tb_tips_ItemData {
    int id = 0, type = 0;
    std::string descript;
};

struct HelpConfig {
    std::string title, dec;
};

struct AchievementInfo {
    bool completed = false; ///< not a column: the achievements screen sets it in its own copy
    int id = 0, type = 0, points = 0;
    std::string title, dec, total;
};

/// A milestone of achievement points.
struct sAcRewardDec {
    int point = 0;
    std::string dec;
};

struct RandNameconfig {
    std::string name;
};

struct bulletinContents {
    int id = 0, type = 0;
    std::string buttonName, title;
    std::string titleImage, contentsImage; ///< whole paths, or empty
    std::string contentsTitle, contents, url;
};
