/*
 * Plays the tutorial by what is drawn on the screen. nextCue polls look until something asks for
 * an answer, lets it settle and hands back a second reading; obey turns that cue into a tap, a
 * drag, a shot or a way out of a finished battle, and flaws judges how it was shown. A cue
 * describes the screen at one moment, so it has to be obeyed before the game moves on: copySwipe,
 * for one, looks the mask up again.
 */
#include "tests/support/TutorialFollower.h"

#include "battle/BattleRevive.h"
#include "battle/monsters/Monsters.h"
#include "battle/team/Slingshot.h"
#include "engine/ui/TableView.h"
#include "guide/GuideDialog.h"
#include "guide/GuideMgr.h"
#include "widgets/heroItem.h"

#include <algorithm>

namespace test {
namespace {

/// Longer than any animation between two steps, and shorter than the wait for a mask's skip button.
constexpr int kPatienceTicks = 15 * 60;
// Counts while a battle is shown, which gives no cue until the slingshot is ready again.
constexpr int kBattlePatienceTicks = 60 * 60;
constexpr int kEndlessHp = 1'000'000;
/// Lists have slid in by then.
constexpr double kReadingSeconds = 0.7;
/// From the middle of the tapping finger's picture to its tip.
constexpr eng::Vec2 kFingerTip{0, 10};

/// The sprite among the children whose picture's name holds the text.
const eng::Sprite* spriteIn(const eng::Node& parent, std::string_view text) {
    for (const auto& child : parent.children()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
        if (sprite && sprite->pictureName().find(text) != std::string::npos)
            return sprite;
    }
    return nullptr;
}

const eng::Label* labelIn(const eng::Node& overlay) {
    for (const auto& child : overlay.children()) {
        if (const auto* label = dynamic_cast<const eng::Label*>(child.get()))
            return label;
    }
    return nullptr;
}

// The sliding finger is the mask's sibling, unlike the tapping one, which is its child.
const eng::Sprite* slidingFinger(const eng::Node& mask) {
    return spriteIn(*mask.parent(), "moveFinger");
}

} // namespace

std::optional<eng::Rect> bubbleIn(const eng::Node& overlay) {
    const eng::Sprite* bubble = spriteIn(overlay, "Dialog");
    if (!bubble)
        return {};
    // A bubble's picture is empty at the bottom: what is drawn reaches as far below the text as above it.
    eng::Rect body = bubble->windowBounds();
    // With y growing upwards, a picture from 100 to 300 whose text is centred at 220 gives a
    // height of 2 * (300 - 220) = 160, so the body starts at 140.
    const float top = body.y + body.height;
    body.height = 2 * (top - labelIn(overlay)->windowBounds().middle().y);
    body.y = top - body.height;
    return body;
}

std::string Cue::name() const {
    // In the order of Cue::Kind, whose value is the index; at() throws for a kind without a name.
    static constexpr std::array kKinds{"read", "tap", "swipe", "turn", "victory", "defeat"};
    return fmt::format("{}-{}", step, kKinds.at(kind));
}

// An overlay comes before the battle beneath it, and a won or lost battle before the slingshot.
std::optional<Cue> TutorialFollower::look() const {
    const int step = GuideMgr::GetInstance()->getCurGuideId();
    if (auto* dialog = game_.shown<GuideOverlay>())
        return Cue{Cue::Read, step, dialog};

    Fire* fire = game_.shown<Fire>();
    // A mask that shows nothing only makes the player wait.
    if (auto* mask = game_.shown<MaskLayer>(); mask && !mask->children().empty()) {
        if (const eng::Sprite* finger = spriteIn(*mask, "click_"))
            return Cue{Cue::Tap, step, mask, mask->toWindow(finger->position() + kFingerTip)};
        return Cue{slidingFinger(*mask) ? Cue::Swipe : Cue::Read, step, mask};
    }
    if (!fire)
        return {};
    if (fire->childByTag(battle::tag::kVictory))
        return Cue{Cue::Victory, step};
    if (game_.shown<BattleRevive>())
        return Cue{Cue::Defeat, step};
    return fire->slingshot().isReady() ? std::optional(Cue{Cue::Turn, step}) : std::nullopt;
}

std::optional<Cue> TutorialFollower::nextCue() {
    constexpr int kTicksBetweenLooks = 6;
    // Chosen once per call: 900 ticks make 150 looks, 3600 in a battle make 600. The reading wait
    // is not counted.
    const int patience = game_.shown<Fire>() ? kBattlePatienceTicks : kPatienceTicks;
    for (int ticks = 0; ticks < patience; ticks += kTicksBetweenLooks) {
        if (look()) {
            game_.wait(kReadingSeconds);
            // What was there before the wait may have closed or changed, so this reading counts;
            // if it is empty, polling goes on.
            if (auto cue = look()) {
                if (const eng::Label* label = cue->overlay ? labelIn(*cue->overlay) : nullptr)
                    cue->text = label->text();
                return cue;
            }
        }
        game_.step(kTicksBetweenLooks);
    }
    return {};
}

void TutorialFollower::obey(const Cue& cue) {
    switch (cue.kind) {
    case Cue::Read: return game_.tapAt(game_.scene()->toWindow(kDesignSize.middle()));
    case Cue::Tap: return game_.tapAt(cue.point);
    case Cue::Swipe: return copySwipe();
    case Cue::Turn: return takeTurn();
    case Cue::Victory: return bot_.leaveVictory();
    case Cue::Defeat: return bot_.giveUp();
    }
}

void TutorialFollower::copySwipe() {
    const eng::Sprite* finger = slidingFinger(*game_.shown<MaskLayer>());
    const auto place = [finger] { return finger->parent()->toWindow(finger->position()); };
    // Fading out and in again marks the start of a stroke; a finger caught halfway would give a
    // wrong starting place.
    game_.stepUntil([finger] { return finger->opacity() < 32; }, "the finger to lift");
    game_.stepUntil([finger] { return finger->opacity() > 224; }, "the finger to land");
    const eng::Vec2 from = place();
    // The lambda reads the finger anew on each call, so this wait is what sets the two ends of the
    // drag apart.
    game_.wait(0.8);
    game_.drag(from, place());
}

void TutorialFollower::takeTurn() {
    // Set again before each shot, as a turn can change the hp; loseBattles wins when both flags
    // are set.
    if (loseBattles) {
        battle::player().setHp(1);
        for (const sMonsterItem& monster : bot_.battle().monsters().all()) {
            monster.info->setHp(kEndlessHp);
            monster.info->setCdNum(1);
        }
    } else if (easyBattles) {
        // A monster with 500 hp drops to 1, while one at 0 stays at 0 and is not raised.
        battle::player().setHp(battle::player().getHpCeiling());
        for (const sMonsterItem& monster : bot_.battle().monsters().all())
            monster.info->setHp(std::min(monster.info->getHp(), 1));
    }
    // Told that the shot was not the one asked for, a player tries another.
    if (GuideMgr::GetInstance()->getResetState() && random_.below(2) == 0)
        bot_.shoot(eng::Vec2::ofAngle(eng::radians(random_.between(20.0F, 160.0F))));
    else
        bot_.shoot(bot_.aim());
}

bool TutorialFollower::isOnControl(eng::Vec2 point) const {
    // The slots for food are plain pictures, whose screen takes their touches.
    return !game_
                .nodes([point](eng::Node& node) {
                    const bool answers = dynamic_cast<eng::Button*>(&node) || dynamic_cast<heroItem*>(&node) ||
                                         node.name().starts_with("sucai") ||
                                         (dynamic_cast<eng::TableCell*>(&node) && !node.children().empty());
                    return answers && node.windowBounds().contains(point);
                })
                .empty();
}

std::vector<std::string> TutorialFollower::flaws(const Cue& cue) const {
    std::vector<std::string> found;
    if (!cue.overlay)
        return found;
    // The pets' cards of the battle are no nodes of their own.
    if (cue.kind == Cue::Tap && !game_.shown<Fire>() && !isOnControl(cue.point))
        found.emplace_back("the finger points at no control");

    const std::optional<eng::Rect> bubble = bubbleIn(*cue.overlay);
    if (!bubble)
        return found;
    // The trimmed body, so a finger over the picture's empty lower part does not count as hidden.
    const eng::Rect body = *bubble;
    if (cue.kind == Cue::Tap && body.contains(cue.point))
        found.emplace_back("the bubble hides the control");
    if (body.y < 0)
        found.emplace_back("the bubble hangs out of the window");
    // The text is filled in by nextCue, so a cue put together by hand would be reported here.
    if (cue.text.empty())
        found.emplace_back("the bubble is empty");
    return found;
}

} // namespace test
