/*
 * Serves the configuration tables from caches that fill on demand. A getter hands the pack reader
 * to its cache, which loads the rows at the first request and answers later ones from memory, by
 * an index over one field or by a scan of the rows. The caches sit together in one Caches object,
 * so that reload can swap the whole set at once, and the old set is kept because callers may still
 * hold pointers into it. The getters are const and yet fill the caches through the pointer,
 * without a lock.
 */
#include "config/Tables.h"

#include "config/TableLayout.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kLoadingTipType = 1;

/// The records of one table, loaded on first use.
template <class Record>
class Rows {
public:
    // Emptiness is the only mark of an unread table: one that came back without rows is loaded
    // again at the next call. Once it has rows the vector no longer changes, which keeps the
    // addresses of its records fixed for the pointers taken from it.
    const std::vector<Record>& all(const PackReader& read) {
        if (records_.empty())
            records_ = layoutOf<Record>().load(read);
        return records_;
    }

    // Scans in the order of the rows, so the earliest of several matches wins, unlike in Keyed,
    // where the last one does. The pointer leads into the cached rows; it is no copy.
    const Record* first(const PackReader& read, auto matches) {
        const auto& records = all(read);
        const auto found = std::find_if(records.begin(), records.end(), matches);
        return found != records.end() ? &*found : nullptr;
    }

private:
    std::vector<Record> records_;
};

/// A table whose records are found by one of their fields.
template <auto KeyField>
class Keyed;

// Takes the member pointer apart, so that naming the field is enough: Keyed<&tb_stuff::item_id>
// gives tb_stuff as Record and the type of item_id as Key.
template <class Record, class Key, Key Record::*KeyField>
class Keyed<KeyField> {
public:
    const Tables::List<Record>& all(const PackReader& read) {
        if (list_.empty()) {
            // The list stores addresses of records that rows_ owns. With an empty table the loop
            // does nothing, the list stays empty and the next call tries again.
            for (const Record& record : rows_.all(read)) {
                // The offered position is that of the next free element, and it is kept only for a
                // new key. Rows with the keys 5, 7, 5 give 5 position 0 and 7 position 1; the
                // third row finds position 0 again and replaces the first row there. The list then
                // holds the third row, followed by the second.
                const auto [position, isNew] = positions_.try_emplace(record.*KeyField, list_.size());
                if (isNew)
                    list_.emplace_back();
                list_[position->second] = &record;
            }
        }
        return list_;
    }

    /// Every row, a later one of a key counted beside the one that it replaced.
    std::size_t rowCount(const PackReader& read) { return rows_.all(read).size(); }

    const Record* find(const PackReader& read, const Key& key) {
        // Called for its effect: positions_ is empty until the list has been built.
        all(read);
        const auto position = positions_.find(key);
        return position != positions_.end() ? list_[position->second] : nullptr;
    }

private:
    Rows<Record> rows_;
    // Ordered by the first appearance of each key; positions_ holds indexes into this list, so the
    // two must be filled together.
    Tables::List<Record> list_;
    std::map<Key, std::size_t> positions_;
};

// An empty name stays empty, so that a bulletin without a picture does not get a path made of the
// folder and extension alone. The name "a" becomes "ccbResources/bulletin/a.png".
std::string bulletinPicture(const std::string& name) {
    return name.empty() ? name : "ccbResources/bulletin/" + name + ".png";
}

} // namespace

// One generation of loaded tables. Keyed holds those that are looked up by a single field, Rows
// those that are handed out whole, grouped, or searched by a condition.
struct Tables::Caches {
    Keyed<&tb_pet_template_ItemData::id> pets;
    Keyed<&tb_pet_experience_ItemData::level> petExperience;
    Keyed<&tb_captain_skills_ItemData::skillId> leaderSkills;
    Keyed<&tb_specialSkill_config::id> traits;
    // Two fields, skillId and level, pick a row here, which a single key field could not do.
    Rows<skill_ItemData> skills;
    Keyed<&tb_stuff::item_id> materials;
    Keyed<&tb_composite_formula::id> recipes;
    Keyed<&tb_drawcard_activity_ItemData::id> drawEvents;
    Keyed<&tb_zhangjie_ItemData::id> chapters;
    Rows<tb_zhanyi_ItemData> stages;
    // Points into the records of stages, so the two must be replaced together, as reload does.
    std::map<int, List<tb_zhanyi_ItemData>> stagesByChapter;
    Keyed<&tb_mconfig_ItemData::id> waves;
    Keyed<&tb_map_ItemData::id> maps;
    Keyed<&tb_obstacle_ItemData::id> obstacles;
    Keyed<&configMonsterItem::id> monsters;
    Rows<tb_monsterSkill_config> monsterSkills;
    Keyed<&tb_skillBuff_config::buffId> buffs;
    Rows<tb_props_ItemData> props;
    Rows<PropPosition> propPositions;
    Keyed<&levelItemData::level> levels;
    Keyed<&tb_vip_package_config::level> vipPackages;
    Rows<tb_tips_ItemData> tips;
    Rows<HelpConfig> help;
    Rows<AchievementInfo> achievements;
    Rows<sAcRewardDec> milestones;
    Rows<RandNameconfig> names;
    Rows<bulletinContents> bulletins;
    // By table name. A std::map leaves its elements in place when others are added, so a reference
    // from tableRows survives the loading of another table.
    std::map<std::string, std::vector<JsonView>> untyped;
};

Tables::Tables(PackReader read) : read_(std::move(read)), caches_(std::make_unique<Caches>()) {}

// Defined here, where Caches is a complete type, because unique_ptr needs that to delete it.
Tables::~Tables() = default;

// The old caches move to retired_ instead of being destroyed, and later calls fill the fresh set.
// Each reload therefore keeps one more set in memory until this object goes.
void Tables::reload() {
    retired_.push_back(std::exchange(caches_, std::make_unique<Caches>()));
}

const tb_pet_template_ItemData* Tables::getConfigOftb_pet_template(int id) const {
    return caches_->pets.find(read_, id);
}

const Tables::List<tb_pet_template_ItemData>& Tables::getAllTemplatePet() const {
    return caches_->pets.all(read_);
}

int Tables::getConfigOftb_pet_experience(int level, int curve) const {
    const auto* row = caches_->petExperience.find(read_, level);
    // Curves count from 1 and the array from 0, so curve 3 reads ExpType[2]. The range is tested
    // before the element is read.
    return row && curve >= 1 && curve <= std::ssize(row->ExpType) ? row->ExpType[curve - 1] : 0;
}

const tb_captain_skills_ItemData* Tables::getConfigOftb_captain_skills(int id) const {
    return caches_->leaderSkills.find(read_, id);
}

const tb_specialSkill_config* Tables::getConfigOfTb_specialSkill(int id) const {
    return caches_->traits.find(read_, id);
}

const skill_ItemData* Tables::getConfigOfskill(int id, int level) const {
    return caches_->skills.first(read_, [&](const auto& skill) { return skill.skillId == id && skill.level == level; });
}

const tb_stuff* Tables::getConfigOftb_stuff(int id) const {
    return caches_->materials.find(read_, id);
}

const Tables::List<tb_stuff>& Tables::getAllStuff() const {
    return caches_->materials.all(read_);
}

const tb_composite_formula* Tables::getConfigOftb_composite_formula(int id) const {
    return caches_->recipes.find(read_, id);
}

const tb_drawcard_activity_ItemData* Tables::getConfigOftb_drawcard_activity(int id) const {
    return caches_->drawEvents.find(read_, id);
}

const tb_zhangjie_ItemData* Tables::getConfigOftb_zhangjie(int id) const {
    return caches_->chapters.find(read_, id);
}

const Tables::List<tb_zhangjie_ItemData>& Tables::getZhangJieInfoDict() const {
    return caches_->chapters.all(read_);
}

// The first call groups the stages of all chapters, later ones only look up. Within a chapter a
// repeated stage id replaces the earlier entry in its place; the same id in two chapters is kept
// in both.
const Tables::List<tb_zhanyi_ItemData>* Tables::getConfigOftb_zhanyi(int chapter) const {
    auto& byChapter = caches_->stagesByChapter;
    if (byChapter.empty()) {
        for (const tb_zhanyi_ItemData& stage : caches_->stages.all(read_)) {
            auto& stages = byChapter[stage.yid];
            // Either branch of the conditional below yields a reference, to the entry found or to
            // one just appended, and the assignment stores the row there.
            const auto same = std::find_if(stages.begin(), stages.end(), [&](auto* s) { return s->id == stage.id; });
            (same != stages.end() ? *same : stages.emplace_back()) = &stage;
        }
    }
    // Uses find because operator[] would add an empty list for an unknown chapter, and the answer
    // would no longer be null.
    const auto found = byChapter.find(chapter);
    return found != byChapter.end() ? &found->second : nullptr;
}

const tb_zhanyi_ItemData* Tables::getZhanYi(int chapter, int stage) const {
    // Static, because its address is returned and has to outlive the call.
    static const tb_zhanyi_ItemData kEmpty;
    const auto* stages = getConfigOftb_zhanyi(chapter);
    if (!stages)
        return &kEmpty;
    const auto found = std::find_if(stages->begin(), stages->end(), [&](auto* s) { return s->id == stage; });
    return found != stages->end() ? *found : nullptr;
}

const tb_mconfig_ItemData* Tables::getConfigOftb_mconfig(const std::string& id) const {
    return caches_->waves.find(read_, id);
}

const tb_map_ItemData* Tables::getConfigOftb_map(const std::string& id) const {
    return caches_->maps.find(read_, id);
}

const tb_obstacle_ItemData* Tables::getConfigOftb_obstacle(int id) const {
    return caches_->obstacles.find(read_, id);
}

const configMonsterItem* Tables::getConfigOfMonster(int id) const {
    return caches_->monsters.find(read_, id);
}

const tb_monsterSkill_config* Tables::getConfigOfmonsterSkill(int id) const {
    return caches_->monsterSkills.first(read_, [&](const auto& skill) { return skill.id == id; });
}

const tb_skillBuff_config* Tables::getConfigOfskillBuff(int id) const {
    return caches_->buffs.find(read_, id);
}

const std::vector<tb_props_ItemData>& Tables::getbuffItemList() const {
    return caches_->props.all(read_);
}

void Tables::getConfigOfTb_propsPos(std::vector<PropPosition>& first, std::vector<PropPosition>& second) const {
    if (!first.empty())
        return;
    // The records are copied into the caller's lists. A row whose type is neither 1 nor 2 goes to
    // neither.
    for (const PropPosition& position : caches_->propPositions.all(read_)) {
        if (position.type == 1)
            first.push_back(position);
        else if (position.type == 2)
            second.push_back(position);
    }
}

const levelItemData* Tables::getConfigOfLevel(int level) const {
    return caches_->levels.find(read_, level);
}

const tb_vip_package_config* Tables::getConfigOfVIPPackage(int level) const {
    return caches_->vipPackages.find(read_, level);
}

int Tables::getMaxVIPLevel() const {
    // Counts rows and does not look at their levels: 15 rows for the levels 1 to 15 give 15.
    return static_cast<int>(caches_->vipPackages.rowCount(read_));
}

std::vector<tb_tips_ItemData> Tables::getConfigOftb_tips(int type) const {
    // A copy, since the rows of other types are erased from it and the cached table must keep
    // them.
    std::vector<tb_tips_ItemData> tips = caches_->tips.all(read_);
    std::erase_if(tips, [&](const auto& tip) { return type != 0 && tip.type != type; });
    return tips;
}

std::vector<tb_tips_ItemData> Tables::getTipsVec() const {
    return getConfigOftb_tips(kLoadingTipType);
}

const std::vector<HelpConfig>& Tables::getHelpDataVec() const {
    return caches_->help.all(read_);
}

const std::vector<AchievementInfo>& Tables::getAchievementInfoVec() const {
    return caches_->achievements.all(read_);
}

const std::vector<sAcRewardDec>& Tables::getAchRewardDecVec() const {
    return caches_->milestones.all(read_);
}

std::string Tables::getConfigOfRandName(std::uint32_t random) const {
    const auto& names = caches_->names.all(read_);
    // The remainder brings the number into the table's range: with 100 names, 250 picks index 50.
    // Emptiness is tested first, because a remainder by 0 is undefined.
    return names.empty() ? std::string() : names[random % names.size()].name;
}

std::vector<bulletinContents> Tables::getBulletinContents() const {
    // Works on a copy, so the cached rows keep their bare names and the folder and extension are
    // added just once, however often this is called.
    std::vector<bulletinContents> bulletins = caches_->bulletins.all(read_);
    for (bulletinContents& bulletin : bulletins) {
        bulletin.titleImage = bulletinPicture(bulletin.titleImage);
        bulletin.contentsImage = bulletinPicture(bulletin.contentsImage);
    }
    return bulletins;
}

JsonView Tables::getConfigOftb_config(std::string_view name) const {
    // Only the first row counts: its members are the settings. Without rows the result is a
    // default view, on which configValue can still be asked for its number.
    const auto& rows = tableRows("tb_config");
    return rows.empty() ? JsonView() : rows.front()[name];
}

const std::vector<JsonView>& Tables::tableRows(const std::string& name) const {
    // Has to be a reference, so that the assignment below fills the entry in the map. A name asked
    // for the first time starts with an empty list, which counts as unread.
    std::vector<JsonView>& rows = caches_->untyped[name];
    if (rows.empty())
        rows = numberedRows(readTable(read_, name));
    return rows;
}
