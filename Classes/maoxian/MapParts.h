#pragma once

// What the screens on the way to a battle have in common.

#include "SharedValues.h"
#include "widgets/Row.h"

struct configMonsterItem;
struct tb_zhanyi_ItemData;

/// The last step of the tutorial's guided stages; once it is done, their pointers rest.
inline constexpr int kGuidedStagesOver = 8000;

/// The seal on a row of a chapter or stage list.
class ProgressSeal {
public:
    enum State { Fresh, Cleared, Locked };

    /// Only stage lists have a template for Locked.
    void bind(eng::Binder& layout);
    void add(Row& row, State state) const;

private:
    eng::Ref<eng::Node> fresh_, cleared_, locked_;
};

/// Null when the tables lack it.
const tb_zhanyi_ItemData* selectedStage();

/// Opens the chapter list of the adventure or of the events, asking the server first where need be.
void openMap(OpenMode map);
/// Goes back to the stage list of the selected chapter.
void openSelectedChapter();

/// Dresses a layout's scenery, whose pictures are named "sky" and "land", in those of the chapter; one that the tables
/// lack keeps the scenery as it is.
void showChapterScenery(const eng::Node& scenery, int chapter);

/// The scale at which a monster's picture has the usual size: a boss's is drawn twice as large.
float monsterScale(const configMonsterItem& monster);

/// The y at which the tutorial expects a list's first row, given the description block after its move for a tall
/// window.
float firstRowY(const eng::Node* descriptionBlock);
