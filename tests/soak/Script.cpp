/*
 * Plays a script one step at a time: the text is split at blanks, and a step's first character
 * decides whether it fights, waits, taps a point or touches a node. Touching polls until a
 * matching node turns up, on the screen first and then row by row in the list. Fighting shoots
 * through a Monkey until an end of the battle is seen. Both throw test::Stuck when their patience
 * runs out, and a step that succeeds ends with the game at rest, so that the next one meets a
 * settled screen.
 */
#include "tests/soak/Script.h"

#include "TextLookup.h"
#include "battle/BattleRevive.h"
#include "battle/Fire.h"
#include "battle/Tags.h"
#include "battle/team/Slingshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "tests/soak/Monkey.h"
#include "widgets/CustomPopTest.h"
#include "widgets/ListView.h"
#include "widgets/heroItem.h"

#include <fmt/ranges.h>

#include <sstream>

namespace soak {
namespace {

using Match = std::function<bool(eng::Node&)>;

/// Longer than any effect that a step may have to sit out.
constexpr double kPatienceSeconds = 12;
constexpr double kLookSeconds = 0.5;

Match matchOf(const std::string& step) {
    const std::string rest = step.substr(1);
    // Leaving out "cancel" means that the box is agreed to. find() takes the last of several
    // matches.
    if (step == "!")
        return [](eng::Node& node) {
            return dynamic_cast<eng::Button*>(&node) && node.ancestor<CustomPopTest>() && node.name() != "cancel";
        };
    if (step[0] == '\'')
        return [text = getConfigOfchinese(rest)](eng::Node& node) {
            const auto* label = dynamic_cast<eng::Label*>(&node);
            return label && label->text() == text;
        };
    if (step[0] == '%')
        return [templateId = std::stoi(rest)](eng::Node& node) {
            const auto* icon = dynamic_cast<heroItem*>(&node);
            return icon && icon->pet() && icon->pet()->tempid == templateId;
        };
    if (step[0] == '=')
        return [](eng::Node& node) { return dynamic_cast<eng::TextInput*>(&node) != nullptr; };
    // A button answers to its own name or its handler's, but only while it is enabled; a node of
    // another kind answers to its name alone.
    return [step](eng::Node& node) {
        const auto* button = dynamic_cast<eng::Button*>(&node);
        return button ? button->isEnabled() && (node.name() == step || button->handlerName() == step)
                      : node.name() == step;
    };
}

/// Scrolls the list, if there is one, until a match is in its first row.
eng::Node* findInList(Sitting& game, const Match& match) {
    // The nodes are gathered anew after each scroll, and a match counts only inside the row just
    // scrolled to, so one elsewhere on the screen is never returned.
    ListView* list = game.shown<ListView>();
    for (int index = 0; list && index < list->table()->cellCount(); ++index) {
        list->scrollToRow(index);
        if (const eng::Node* row = list->rowAt(index))
            for (eng::Node* node : game.nodes(match))
                if (row->encloses(node))
                    return node;
    }
    return nullptr;
}

eng::Node* find(Sitting& game, const std::string& step) {
    // In `name#2` the mark is at 4: row 2 is scrolled to and searched for the name. In `#2` it is
    // at 0 and the row itself is the answer. Rows count from zero.
    if (const std::size_t mark = step.find('#'); mark != std::string::npos) {
        ListView* list = game.shown<ListView>();
        const int index = std::stoi(step.substr(mark + 1));
        if (!list)
            return nullptr;
        list->scrollToRow(index);
        eng::Node* row = list->rowAt(index);
        return row && mark > 0 ? row->find(step.substr(0, mark)) : row;
    }
    const Match match = matchOf(step);
    const std::vector<eng::Node*> found = game.nodes(match);
    // The last match wins if it lies outside a list. Otherwise the list is gone through from its
    // top, which also brings the row into place for the tap.
    if (!found.empty() && !found.back()->ancestor<ListView>())
        return found.back();
    return findInList(game, match);
}

void touch(Sitting& game, const std::string& step) {
    // Looks 24 times, half a second of play apart. The node is found afresh each time, as the
    // screen may have changed during the wait.
    for (double waited = 0; waited < kPatienceSeconds; waited += kLookSeconds) {
        if (eng::Node* node = find(game, step)) {
            game.tap(node);
            return step[0] == '=' ? game.type(step.substr(1)) : void();
        }
        game.wait(kLookSeconds);
    }
    throw test::Stuck(fmt::format("nothing for the step {}; the screen shows {}", step, game.texts()));
}

void fight(Sitting& game, const std::string& step) {
    constexpr int kMostTurns = 60;
    Monkey player(game, 1);
    const auto isOver = [&] {
        return !game.battle() || game.isLoading() || CustomPopTest::openBox() ||
               game.battle()->childByTag(battle::tag::kVictory) || game.shown<BattleRevive>();
    };
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // The end has to be watched for as well, since a finished battle need not ready the
        // slingshot again.
        game.stepUntil([&] { return (game.battle() && game.battle()->slingshot().isReady()) || isOver(); }, "the turn");
        // `*shoot` returns on its second pass, once the slingshot is ready again, so that the
        // answer to its one shot has been played out too.
        if (isOver() || (step == "*shoot" && turn == 1))
            return;
        (step == "*lose" ? rigDefeat : rigVictory)(*game.battle());
        player.shoot();
        game.step();
    }
    throw test::Stuck("the battle does not end");
}

} // namespace

std::vector<std::string> stepsOf(const std::string& script) {
    std::istringstream words(script);
    // Several blanks in a row yield no empty step, so each step has a first character to go by.
    return {std::istream_iterator<std::string>(words), {}};
}

void perform(Sitting& game, const std::string& step) {
    if (step[0] == '*')
        fight(game, step);
    else if (step[0] == '~')
        game.wait(std::stod(step.substr(1)));
    else if (step[0] == '@')
        game.tapAt({std::stof(step.substr(1)), std::stof(step.substr(step.find(',') + 1))});
    else
        touch(game, step);
    game.rest();
}

} // namespace soak
