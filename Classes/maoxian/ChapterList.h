#pragma once

#include "maoxian/LevelMapMgr.h"
#include "maoxian/MapParts.h"
#include "widgets/ListScreen.h"

struct tb_zhangjie_ItemData;

/// What the chapter lists of the adventure and of the events are: a row a chapter, which leads to its stages.
class ChapterList : public MainListScreen {
public:
    void bind(eng::Binder& layout) override;

protected:
    struct Entry {
        const tb_zhangjie_ItemData* chapter = nullptr;
        int dungeonType = 0;
        std::optional<AliveFBInfo> event;
    };

    /// The entries are shown from the top.
    void showChapters(std::vector<Entry> entries, const char* rowPicture, const char* descriptionKey);
    /// Selects the chapter of a row, if there is such a row, and opens its stage list.
    void openChapter(int index);

private:
    int rowCount() override { return static_cast<int>(entries_.size()); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    /// A ticket chapter's event counts the player's tickets in place of the time left.
    void showEvent(Row& row, const AliveFBInfo& event, bool countsTickets) const;

    std::vector<Entry> entries_;
    const char* rowPicture_ = "";
    ProgressSeal seal_;
    eng::Ref<eng::Node> scenery_, eventTag_;
    eng::Ref<eng::Label> name_, remaining_, bonus_;
};
