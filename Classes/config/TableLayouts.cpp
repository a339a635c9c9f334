/*
 * Names the file of each configuration table and pairs its columns with the fields of a record.
 * Calling load() on the result of layoutOf() reads the rows through a PackReader and lets each
 * Column fill its field. Columns are found by name, so their order in a list is free, but the
 * names must match the file's. The template has no general definition: a record type without a
 * specialization does not link.
 */
#include "config/Records.h"
#include "config/TableLayout.h"

// clang-format off

template <>
TableLayout<tb_pet_template_ItemData> layoutOf() {
    using R = tb_pet_template_ItemData;
    // reitemid and reitemcount are arrays, so overload resolution prefers Column's numbered
    // constructor: %d runs from 1, and reitemid_1 to reitemid_5 land in elements 0 to 4. One index
    // describes one material: reitemid[2] goes with reitemcount[2], from reitemid_3 and
    // reitemcount_3.
    return {"tb_pet_template", {
        {"id", &R::id}, {"nickname", &R::nickname}, {"descript", &R::descript}, {"icon", &R::icon}, {"type", &R::type},
        {"attrType", &R::attrType}, {"star", &R::star}, {"maxstar", &R::maxstar}, {"exp_type", &R::exp_type},
        {"growpet", &R::growpet}, {"maxlv", &R::maxlv}, {"hp_lv", &R::hp_lv}, {"init_hp", &R::init_hp},
        {"enhanced_hp", &R::enhanced_hp}, {"add_hp", &R::add_hp}, {"atk_lv", &R::atk_lv}, {"init_atk", &R::init_atk},
        {"enhanced_atk", &R::enhanced_atk}, {"add_atk", &R::add_atk}, {"reply_lv", &R::reply_lv},
        {"init_reply", &R::init_reply}, {"enhanced_reply", &R::enhanced_reply}, {"add_reply", &R::add_reply},
        {"reitemid_%d", &R::reitemid}, {"reitemcount_%d", &R::reitemcount}, {"reitemmoney", &R::reitemmoney},
        {"swallow_exp", &R::swallow_exp}, {"base_price", &R::base_price}, {"skill", &R::skill},
        {"ordskill", &R::ordskill}, {"init_def", &R::init_def}, {"specialskill", &R::specialskill},
        {"skillSound", &R::skillSound}, {"detailsOfSound", &R::detailsOfSound}, {"bossDeathSound", &R::bossDeathSound},
    }};
}

template <>
TableLayout<tb_zhangjie_ItemData> layoutOf() {
    using R = tb_zhangjie_ItemData;
    return {"tb_zhangjie", {
        {"id", &R::id}, {"type", &R::type}, {"name", &R::name}, {"priority", &R::priority},
    }};
}

template <>
TableLayout<tb_zhanyi_ItemData> layoutOf() {
    using R = tb_zhanyi_ItemData;
    // The mconfig columns count from 0 and the starCond ones from 1: mconfig_0 fills mconfig[0],
    // while starCond1 fills starCond[0]. The %d may stand inside a name, so starCond2_Para1 goes
    // to starCond_Para1[1].
    return {"tb_zhanyi", {
        {"id", &R::id}, {"yid", &R::yid}, {"name", &R::name}, {"need_level", &R::need_level},
        {"priority", &R::priority}, {"mconfig_%d", &R::mconfig, 0}, {"gameMusic", &R::gameMusic},
        {"time_limit", &R::time_limit}, {"need_energy", &R::need_energy}, {"reply_bounts", &R::reply_bounts},
        {"props_bounts", &R::props_bounts}, {"suggest", &R::suggest}, {"starCond%d", &R::starCond},
        {"starCond%d_Para1", &R::starCond_Para1}, {"starCond%d_Para2", &R::starCond_Para2},
        {"starWardType", &R::starWardType}, {"starWardNum", &R::starWardNum},
    }};
}

template <>
TableLayout<tb_mconfig_ItemData> layoutOf() {
    using R = tb_mconfig_ItemData;
    // The 0 after each array is the number of its first column. Without it the constructor would
    // start at 1, look for monsterid_1 to monsterid_10 and never read monsterid_0. One index ties
    // a monster to its place: monsterid[3], monsterid_posX[3] and monsterid_posY[3] belong
    // together.
    return {"tb_mconfig", {
        {"monsterid_%d", &R::monsterid, 0}, {"monsterid_%d_posX", &R::monsterid_posX, 0},
        {"monsterid_%d_posY", &R::monsterid_posY, 0}, {"obstacleid_%d", &R::obstacleid, 0},
        {"obstacleid_%d_posX", &R::obstacleid_posX, 0}, {"obstacleid_%d_posY", &R::obstacleid_posY, 0},
        {"vic_conditions", &R::vic_conditions}, {"droprate", &R::droprate}, {"id", &R::id}, {"map_id", &R::map_id},
    }};
}

template <>
TableLayout<tb_map_ItemData> layoutOf() {
    using R = tb_map_ItemData;
    // The id is a string, unlike tb_zhanyi's: the type of the field decides whether asInt() or
    // asString() reads the column.
    return {"tb_map", {
        {"id", &R::id}, {"type", &R::type}, {"percentage", &R::percentage}, {"fixed_damage", &R::fixed_damage},
        {"map_resources", &R::map_resources},
    }};
}

template <>
TableLayout<tb_obstacle_ItemData> layoutOf() {
    using R = tb_obstacle_ItemData;
    return {"tb_obstacle", {
        {"id", &R::id}, {"type", &R::type}, {"icon", &R::icon}, {"size", &R::size}, {"hp", &R::hp}, {"def", &R::def},
        {"ldis", &R::ldis}, {"rdis", &R::rdis}, {"attribute", &R::attribute}, {"collision_id", &R::collision_id},
    }};
}

template <>
TableLayout<configMonsterItem> layoutOf() {
    using R = configMonsterItem;
    // freeRowNames makes load() accept rows whatever their members are called; without it, a row
    // not named by a number from "1" to "N" would be lost. The records then follow the order of
    // memberNames(). Two skills are read: skill_id1 with skill1_bouts, and skill_id2 with
    // skill2_bouts.
    return {"monster", {
        {"PhysicalAttack", &R::PhysicalAttack}, {"viptype", &R::viptype}, {"hp", &R::hp}, {"def", &R::def},
        {"attrType", &R::attrType}, {"weakness_pos", &R::weakness_pos}, {"size", &R::size},
        {"skill_id%d", &R::skill_id}, {"skill%d_bouts", &R::skill_bouts}, {"id", &R::id}, {"icon", &R::icon},
        {"collision_id", &R::collision_id},
    }, /*freeRowNames=*/true};
}

template <>
TableLayout<tb_captain_skills_ItemData> layoutOf() {
    using R = tb_captain_skills_ItemData;
    return {"tb_captain_skills", {
        {"skillId", &R::skillId}, {"targetType", &R::targetType}, {"targetObject", &R::targetObject},
        {"skillType", &R::skillType}, {"effect1", &R::effect1}, {"effect2", &R::effect2}, {"effect3", &R::effect3},
        {"name", &R::name}, {"dec", &R::dec},
    }};
}

template <>
TableLayout<tb_specialSkill_config> layoutOf() {
    using R = tb_specialSkill_config;
    return {"tb_specialSkill_config", {
        {"skillType", &R::skillType}, {"attribute", &R::attribute}, {"ratio", &R::ratio}, {"id", &R::id},
        {"count", &R::count}, {"name", &R::name}, {"dec", &R::dec}, {"effectName", &R::effectName},
        {"collision", &R::collision}, {"icon", &R::icon},
    }};
}

template <>
TableLayout<skill_ItemData> layoutOf() {
    using R = skill_ItemData;
    // A record is one level of a skill, so it takes skillId and level together to pick one out.
    // buffId1 to buffId3 fill elements 0 to 2.
    return {"tb_skill", {
        {"skillId", &R::skillId}, {"level", &R::level}, {"maxLevel", &R::maxLevel}, {"type", &R::type}, {"cd", &R::cd},
        {"target", &R::target}, {"sp", &R::sp}, {"effect1", &R::effect1}, {"effect2", &R::effect2},
        {"effect3", &R::effect3}, {"buffId%d", &R::buffId}, {"name", &R::name}, {"dec", &R::dec},
        {"ccbiPath", &R::ccbiPath},
    }};
}

template <>
TableLayout<tb_monsterSkill_config> layoutOf() {
    using R = tb_monsterSkill_config;
    return {"tb_monsterSkill", {
        {"id", &R::id}, {"itemId", &R::itemId}, {"count", &R::count}, {"skillType", &R::skillType},
        {"attType", &R::attType}, {"ratio", &R::ratio}, {"dec", &R::dec}, {"bodyName", &R::bodyName},
        {"ccbiPath", &R::ccbiPath}, {"warnIcon", &R::warnIcon},
    }};
}

template <>
TableLayout<tb_skillBuff_config> layoutOf() {
    using R = tb_skillBuff_config;
    // The first string is the file's name, not the record's: this table is read from
    // json/tb_skill_buff.json.
    return {"tb_skill_buff", {
        {"buffId", &R::buffId}, {"type", &R::type}, {"time", &R::time}, {"effect1", &R::effect1},
        {"effect2", &R::effect2}, {"effect3", &R::effect3}, {"ccbiPath", &R::ccbiPath}, {"icon", &R::icon},
    }};
}

template <>
TableLayout<tb_props_ItemData> layoutOf() {
    using R = tb_props_ItemData;
    return {"tb_props", {
        {"id", &R::id}, {"percentage", &R::percentage}, {"dropPro", &R::dropPro}, {"buffType", &R::buffType},
        {"attType", &R::attType}, {"cdTime", &R::cdTime}, {"skillId", &R::skillId}, {"ccbiPath", &R::ccbiPath},
        {"bodyPath", &R::bodyPath},
    }};
}

template <>
TableLayout<PropPosition> layoutOf() {
    using R = PropPosition;
    return {"tb_props_pos", {
        {"type", &R::type}, {"posX", &R::posX}, {"posY", &R::posY},
    }};
}

template <>
TableLayout<tb_stuff> layoutOf() {
    using R = tb_stuff;
    // These arrays hold strings; the same numbered constructor serves, with describe1 to describe3
    // and title1 to title3 read through asString().
    return {"tb_stuff", {
        {"item_id", &R::item_id}, {"item_name", &R::item_name}, {"icon", &R::icon}, {"describe%d", &R::describe},
        {"title%d", &R::title},
    }};
}

template <>
TableLayout<tb_composite_formula> layoutOf() {
    using R = tb_composite_formula;
    return {"tb_composite_formula", {
        {"id", &R::id}, {"stuffId%d", &R::stuffId}, {"stuffcount%d", &R::stuffcount},
    }};
}

template <>
TableLayout<tb_drawcard_activity_ItemData> layoutOf() {
    using R = tb_drawcard_activity_ItemData;
    return {"tb_drawcard_activity", {
        {"id", &R::id}, {"descript", &R::descript}, {"spare_data%d", &R::spare_data},
    }};
}

template <>
TableLayout<tb_vip_package_config> layoutOf() {
    using R = tb_vip_package_config;
    return {"tb_vip_package", {
        {"level", &R::level}, {"gold", &R::gold}, {"describe", &R::describe},
    }};
}

template <>
TableLayout<levelItemData> layoutOf() {
    using R = levelItemData;
    return {"level", {
        {"level", &R::level}, {"ExpRequired", &R::ExpRequired}, {"addenergycount", &R::addenergycount},
        {"addfriendCount", &R::addfriendCount}, {"addpackageSize", &R::addpackageSize},
    }};
}

template <>
TableLayout<tb_pet_experience_ItemData> layoutOf() {
    using R = tb_pet_experience_ItemData;
    // ExpType1 to ExpType6 fill elements 0 to 5, so a type counted from 1 needs 1 subtracted
    // before it indexes the array.
    return {"tb_pet_experience", {
        {"level", &R::level}, {"ExpType%d", &R::ExpType},
    }};
}

template <>
TableLayout<tb_tips_ItemData> layoutOf() {
    using R = tb_tips_ItemData;
    return {"tb_tips", {
        {"id", &R::id}, {"type", &R::type}, {"descript", &R::descript},
    }};
}

template <>
TableLayout<HelpConfig> layoutOf() {
    using R = HelpConfig;
    // No id is read, so an entry is known by its position. Rows that are not objects are dropped:
    // if "2" is none, row "3" becomes element 1.
    return {"help", {
        {"title", &R::title}, {"dec", &R::dec},
    }};
}

template <>
TableLayout<AchievementInfo> layoutOf() {
    using R = AchievementInfo;
    // completed has no column here, so load() leaves it false in every record.
    return {"achievement", {
        {"id", &R::id}, {"type", &R::type}, {"points", &R::points}, {"title", &R::title}, {"dec", &R::dec},
        {"total", &R::total},
    }};
}

template <>
TableLayout<sAcRewardDec> layoutOf() {
    using R = sAcRewardDec;
    // The spelling is part of the path json/achievmentReward.json; a name without a file behind it
    // loads no records.
    return {"achievmentReward", {
        {"point", &R::point}, {"dec", &R::dec},
    }};
}

template <>
TableLayout<RandNameconfig> layoutOf() {
    using R = RandNameconfig;
    return {"rand_name", {
        {"name", &R::name},
    }};
}

template <>
TableLayout<bulletinContents> layoutOf() {
    using R = bulletinContents;
    // Two columns are named otherwise than their fields: titleImageName fills titleImage, and
    // imageName fills contentsImage. A field can be renamed freely in the code, whereas the string
    // must stay as the file has it.
    return {"bulletin", {
        {"id", &R::id}, {"type", &R::type}, {"buttonName", &R::buttonName}, {"title", &R::title},
        {"titleImageName", &R::titleImage}, {"imageName", &R::contentsImage}, {"contentsTitle", &R::contentsTitle},
        {"contents", &R::contents}, {"url", &R::url},
    }};
}

// clang-format on
