/*
 * Moves through the map and team screens by touch and reads back what they show. Each way starts
 * at the hub or at the screen that the last step left open, taps a shortcut, a row or an icon, and
 * lets the screen settle before the next lookup. Rows are found by tag among the nodes on screen
 * at that moment, so a pointer from an earlier screen is no substitute for a new lookup. A missing
 * row or pet cell ends the test with Stuck instead of a null pointer.
 */
#include "tests/game/stages/OnTheMap.h"

#include "guide/GuideMgr.h"
#include "widgets/ListView.h"

namespace test {

void OnTheMap::rest() {
    settle();
    wait(1);
}

void OnTheMap::go(const std::string& name) {
    tap(name);
    rest();
}

void OnTheMap::go(const eng::Node* node) {
    tap(node);
    rest();
}

void OnTheMap::openAdventure() {
    hub().openzhuangtaiLoad();
    go("kuaijie_maoxian");
}

void OnTheMap::openEvents() {
    hub().openzhuangtaiLoad();
    go("kuaijie_huodong");
}

void OnTheMap::openChapter(int chapter) {
    // The chapter's configured type picks the map. The entry is dereferenced at once, so the
    // chapter must stand in the table.
    if (gameData().getConfigOftb_zhangjie(chapter)->type == DungeonType::Adventure)
        openAdventure();
    else
        openEvents();
    go(row(chapter));
}

void OnTheMap::openInfo(int stage) {
    // A stage's number begins with its chapter's: 10204 / 100 gives 102.
    openChapter(stage / 100);
    go(row(stage)->find("xiangqing"));
}

void OnTheMap::pickStage(int stage) {
    openChapter(stage / 100);
    go(row(stage));
}

void OnTheMap::prepareStage(int stage) {
    pickStage(stage);
    // The open list now holds players, so rows() gives their ids and no longer those of stages;
    // at(0) throws when nobody is offered.
    go(row(rows().at(0)));
}

void OnTheMap::openEditor() {
    hub().setGameBG(false);
    hub().openbuzhen(0);
    rest();
}

eng::Node* OnTheMap::row(int tag) const {
    const auto found = nodes([tag](eng::Node& node) {
        // Other nodes may carry the same tag; only one that sits directly in a table cell counts
        // as a row.
        return node.tag() == tag && dynamic_cast<eng::TableCell*>(node.parent()) != nullptr;
    });
    if (found.empty())
        throw Stuck("no row " + std::to_string(tag));
    return found.front();
}

std::vector<int> OnTheMap::rows() const {
    std::vector<int> tags;
    const ListView* list = shown<ListView>();
    // The number of tags gathered so far is the next index to ask for. The first null ends the
    // loop, and without a list it ends at once, leaving the result empty.
    while (const eng::Node* next = list ? list->rowAt(static_cast<int>(tags.size())) : nullptr)
        tags.push_back(next->tag());
    return tags;
}

std::string OnTheMap::textIn(int tag, const std::string& member) const {
    const auto* label = row(tag)->find<eng::Label>(member);
    return label ? label->text() : std::string();
}

int OnTheMap::starsIn(int stage) const {
    return static_cast<int>(
        std::ranges::count_if(row(stage)->children(), [](auto& piece) { return piece->name().starts_with("star"); }));
}

bool OnTheMap::sparkles(int stage) const {
    return std::ranges::any_of(row(stage)->children(), [](eng::Node* piece) {
        const auto* sprite = dynamic_cast<eng::Sprite*>(piece);
        return sprite && sprite->pictureName().starts_with("gameLevelsInfo_");
    });
}

void OnTheMap::swipe(float distance) {
    // The finger starts at the height of the first slot, so that icon must be on screen.
    const eng::Vec2 from{320, middleOf(place(1)).y};
    drag(from, from + eng::Vec2(distance, 0));
    wait(0.3);
}

eng::Node* OnTheMap::cellOf(int chaid) const {
    for (heroItem* icon : all<heroItem>())
        if (icon->pet() && icon->pet()->chaid == chaid)
            return icon;
    throw Stuck("no cell of pet " + std::to_string(chaid));
}

void OnTheMap::putInTeam(int slot, int chaid) {
    go(place(slot));
    go(cellOf(chaid));
    go("xuanze");
}

std::array<int, kTeamSize> OnTheMap::team() {
    // The array starts out zeroed, which is what leaves 0 for an empty slot. Slots count from 1
    // and the array from 0.
    std::array<int, kTeamSize> ids{};
    for (int slot = 1; slot <= kTeamSize; ++slot)
        if (const PetRef pet = hub().getTeamInfo().get(slot))
            ids[slot - 1] = pet->chaid;
    return ids;
}

void OnTheMap::rewindTutorial(int lastDone) {
    // Steps are written both ways: with lastDone 3001, a step 3001 gets 1 and a step 3002 gets 0,
    // even if it was done before.
    for (const JsonView& step : gameData().tableRows("guide"))
        GuideMgr::GetInstance()->setGuideIdState(step["id"].asInt(), step["id"].asInt() <= lastDone ? 1 : 0, false);
}

void OnTheMap::followPointerAt(const eng::Node* target) {
    const MaskLayer* mask = waitFor<MaskLayer>(2);
    const eng::Rect rect = mask->clickRect();
    const eng::Vec2 point = mask->toWindow(eng::Vec2(rect.x + rect.width / 2, rect.y + rect.height / 2));
    // A miss is reported with its step, but the tap below still follows the pointer and not the
    // target, so the lesson can go on.
    EXPECT_TRUE(target->windowBounds().contains(point)) << "step " << GuideMgr::GetInstance()->getCurGuideId();
    tapAt(point);
    rest();
}

} // namespace test
