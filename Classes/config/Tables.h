#pragma once

#include "config/PackReader.h"
#include "config/Records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The configuration tables. Each is read when it is first asked for, and again for as long as it has no rows.
/// An absent key gives null. Every pointer and reference stays valid for the life of this object. For one thread only.
class Tables {
public:
    /// Records in the order of their rows; a row that repeats a key takes the place of the earlier one.
    template <class Record>
    using List = std::vector<const Record*>;

    explicit Tables(PackReader read);
    ~Tables();

    /// Has every table read afresh at its next use. Records that were handed out stay as they are.
    void reload();

    const tb_pet_template_ItemData* getConfigOftb_pet_template(int id) const;
    const List<tb_pet_template_ItemData>& getAllTemplatePet() const;
    /// The experience of a pet level on curve 1 to 6; 0 when there is none.
    int getConfigOftb_pet_experience(int level, int curve) const;
    const tb_captain_skills_ItemData* getConfigOftb_captain_skills(int id) const;
    const tb_specialSkill_config* getConfigOfTb_specialSkill(int id) const;
    const skill_ItemData* getConfigOfskill(int id, int level) const;
    const tb_stuff* getConfigOftb_stuff(int id) const;
    const List<tb_stuff>& getAllStuff() const;
    const tb_composite_formula* getConfigOftb_composite_formula(int id) const;
    const tb_drawcard_activity_ItemData* getConfigOftb_drawcard_activity(int id) const;

    const tb_zhangjie_ItemData* getConfigOftb_zhangjie(int id) const;
    const List<tb_zhangjie_ItemData>& getZhangJieInfoDict() const;
    /// The stages of a chapter; null when it has none.
    const List<tb_zhanyi_ItemData>* getConfigOftb_zhanyi(int chapter) const;
    /// Null for an unknown stage of a known chapter, but an empty record for an unknown chapter.
    const tb_zhanyi_ItemData* getZhanYi(int chapter, int stage) const;

    const tb_mconfig_ItemData* getConfigOftb_mconfig(const std::string& id) const;
    const tb_map_ItemData* getConfigOftb_map(const std::string& id) const;
    const tb_obstacle_ItemData* getConfigOftb_obstacle(int id) const;
    const configMonsterItem* getConfigOfMonster(int id) const;
    const tb_monsterSkill_config* getConfigOfmonsterSkill(int id) const;
    const tb_skillBuff_config* getConfigOfskillBuff(int id) const;
    const std::vector<tb_props_ItemData>& getbuffItemList() const;
    /// Appends the places of type 1 to the first list and those of type 2 to the second, unless the first has some.
    void getConfigOfTb_propsPos(std::vector<PropPosition>& first, std::vector<PropPosition>& second) const;

    const levelItemData* getConfigOfLevel(int level) const;
    const tb_vip_package_config* getConfigOfVIPPackage(int level) const;
    int getMaxVIPLevel() const;

    /// The tips of a type; all of them for type 0.
    std::vector<tb_tips_ItemData> getConfigOftb_tips(int type) const;
    /// The tips of the loading overlay.
    std::vector<tb_tips_ItemData> getTipsVec() const;
    const std::vector<HelpConfig>& getHelpDataVec() const;
    const std::vector<AchievementInfo>& getAchievementInfoVec() const;
    const std::vector<sAcRewardDec>& getAchRewardDecVec() const;
    /// The name that a uniformly random number picks; empty when the table is.
    std::string getConfigOfRandName(std::uint32_t random) const;
    /// The packaged bulletins; the one with key k is element k - 1.
    std::vector<bulletinContents> getBulletinContents() const;

    /// A setting of tb_config: an object with a "value".
    JsonView getConfigOftb_config(std::string_view name) const;
    /// The "value" of a setting of tb_config; 0 when there is none.
    int configValue(std::string_view name) const { return getConfigOftb_config(name)["value"].asInt(); }

    /// The rows of any table, for those that have no record here: `tableRows("tb_daily")`.
    const std::vector<JsonView>& tableRows(const std::string& name) const;
    /// For loading a table of a feature's own through a TableLayout.
    const PackReader& packReader() const { return read_; }

private:
    struct Caches;

    PackReader read_;
    std::unique_ptr<Caches> caches_;
    std::vector<std::unique_ptr<Caches>> retired_;
};
