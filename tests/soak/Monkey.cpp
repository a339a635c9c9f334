/*
 * Plays the game through touches and typing, as a random player would. Monkey::touch rolls one
 * action and a pause, while goHome repeats purposeful steps until the home page answers or the
 * steps run out. Both pick controls through useControl, which weighs them by the taste it is given
 * and remembers across calls what was used and what was covered. The choices draw from one seeded
 * source, so one draw more or less changes the rest of a run.
 */
#include "tests/soak/Monkey.h"

#include "PlayerMgr.h"
#include "battle/Fire.h"
#include "battle/Petinfo.h"
#include "battle/monsters/Monsters.h"
#include "battle/team/Ball.h"
#include "battle/team/Slingshot.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextInput.h"
#include "guide/GuideDialog.h"
#include "widgets/CustomPopTest.h"
#include "widgets/heroItem.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhujiemian.h"

#include <fmt/ranges.h>

namespace soak {
namespace {

constexpr std::size_t kTrailLength = 12;
constexpr float kPullLength = 150;

/// What the buttons that close a screen are called.
bool leadsBack(const std::string& key) {
    return std::ranges::any_of(
        std::array{"fanhui", "fuanhui", "eturn", "lose", "ancel", "quxiao", "queren", "sureBtn", "button_"},
        [&key](const char* part) { return key.find(part) != std::string::npos; });
}

/// Some screens test their touches against a picture by themselves, so any picture that is a member may be a control.
bool isMemberPicture(const eng::Node& node) {
    return !node.name().empty() && dynamic_cast<const eng::Sprite*>(&node);
}

// A button is judged by isEnabled alone, so a disabled one does not slip in as a picture.
bool isControl(eng::Node& node) {
    const auto* button = dynamic_cast<eng::Button*>(&node);
    return button ? button->isEnabled()
                  : dynamic_cast<eng::TableCell*>(&node) || dynamic_cast<heroItem*>(&node) ||
                        dynamic_cast<eng::TextInput*>(&node) || isMemberPicture(node);
}

// Builds the key from the handler's or node's name, "#" and the index for each table cell around
// it, and "@" with the class of the nearest specific layer. A button "buy" in cell 3 starts with
// "buy#3@". Since the name comes first, callers can test it with starts_with.
std::string keyOf(const eng::Node& node) {
    const auto* button = dynamic_cast<const eng::Button*>(&node);
    std::string key = button && !button->handlerName().empty() ? button->handlerName() : node.name();
    for (const eng::Node* above = &node; above; above = above->parent()) {
        if (const auto* cell = dynamic_cast<const eng::TableCell*>(above))
            key += fmt::format("#{}", cell->index());
        if (dynamic_cast<const eng::Layer*>(above) && typeid(*above) != typeid(eng::Layer) &&
            !dynamic_cast<const eng::Menu*>(above) && !dynamic_cast<const eng::ColorLayer*>(above) && above != &node)
            return key + '@' + typeid(*above).name();
    }
    return key;
}

} // namespace

void rigVictory(Fire& battle) {
    PlayerMgr::GetInstance()->setHp(PlayerMgr::GetInstance()->getHpCeiling());
    for (const sMonsterItem& monster : battle.monsters().all())
        monster.info->setHp(0);
}

void rigDefeat(Fire& battle) {
    PlayerMgr::GetInstance()->setHp(1);
    for (const sMonsterItem& monster : battle.monsters().all()) {
        monster.info->setHp(1'000'000);
        monster.info->setCdNum(1);
    }
}

// From 21 on, multiples of 4 go straight to a control: 24 does, while 22 first tries the tutorial,
// then a shot, and only then a control. Typing comes on top of the touch and does not replace it.
void Monkey::touch() {
    const int dice = random_.below(100);
    const auto curious = [this](const Control& control) { return curiosity(control); };
    if (eng::keyboard().focused() && dice % 2 == 0)
        typeSomething();

    if (dice < 6) {
        note("tap anywhere");
        game_.tapAt(anywhere());
    } else if (dice < 15) {
        swipe(anywhere(), anywhere());
    } else if (dice < 16) {
        note("hold anywhere");
        game_.hold(anywhere(), random_.between(0.3F, 2.2F));
    } else if (dice < 21) {
        useControl(curious, 0.6);
    } else if (dice % 4 == 0 || (!followTutorial() && !shoot())) {
        // A covered button has taken a touch too, but it would be a pity to leave it at that.
        for (int tries = 0; tries < 3 && !useControl(curious); ++tries) {
        }
    }
    pause();
}

void Monkey::pause() {
    const int dice = random_.below(100);
    if (dice < 20)
        return;
    if (const Fire* battle = game_.battle(); battle && dice < 70) {
        // The battle is fetched anew each time because a step may end it; 120 steps are the most
        // it waits.
        for (int left = 120; left > 0 && game_.battle() && !game_.battle()->slingshot().isReady(); --left)
            game_.step();
    } else {
        // Outside a battle, rolls of 20 to 49 give 0 to 7 steps, up to 96 at most 29, and the last
        // three at most 149.
        game_.step(random_.below(dice < 50 ? 8 : dice < 97 ? 30 : 150));
    }
}

std::vector<Monkey::Control> Monkey::controls() const {
    const eng::Rect window({}, eng::director().windowSize());
    const CustomPopTest* box = CustomPopTest::openBox();
    std::vector<Control> found;
    for (eng::Node* node : game_.nodes(isControl)) {
        const eng::Vec2 middle = Sitting::middleOf(node);
        if ((!box || box->encloses(node)) && window.contains(middle) && node->isHit(middle))
            found.push_back({node, keyOf(*node)});
    }
    return found;
}

float Monkey::curiosity(const Control& control) const {
    const auto uses = uses_.find(control.key);
    // An untried control weighs 1, one used three times 0.5, one used 99 times 0.1. The weight
    // never gets to zero, so a worn control can still be chosen.
    float weight = 1 / std::sqrt(1.F + static_cast<float>(uses == uses_.end() ? 0 : uses->second));
    // A grid has dozens of these, and all do the same.
    if (dynamic_cast<heroItem*>(control.node))
        weight /= 6;
    if (isMemberPicture(*control.node) && !leadsBack(control.key))
        weight /= 20;
    const zhujiemian* home = zhujiemian::existing();
    if (home && home->statusBarLayer && home->statusBarLayer->encloses(control.node))
        weight /= control.key.starts_with("kuaijie_shouye") ? 1.5F : 4;
    return weight;
}

bool Monkey::useControl(const Taste& taste, double holdSeconds) {
    std::optional<Control> chosen;
    float total = 0;
    for (Control& control : controls()) {
        const float weight = covered_.contains(control.key) ? 0 : taste(control);
        total += weight;
        // Draws by weight in one pass: each control replaces the earlier choice with the chance
        // weight / total. With weights 1 and 3, the first is taken at once and the second replaces
        // it in three of four cases.
        if (weight > 0 && random_.unit() * total <= weight)
            chosen = std::move(control);
    }
    if (!chosen) {
        // Nothing had any weight, perhaps because all were covered; forgetting that gives the next
        // call the full list again.
        covered_.clear();
        note("tap anywhere, for want of a control");
        game_.tapAt(anywhere());
        return false;
    }

    const eng::Rect bounds = chosen->node->windowBounds();
    const eng::Vec2 point{bounds.x + bounds.width * random_.between(0.1F, 0.9F), bounds.middle().y};
    const eng::Weak<eng::Button> button = dynamic_cast<eng::Button*>(chosen->node);
    eng::touches().press(point);
    // Only a button can tell whether the press reached it; other controls count as touched.
    const bool covered = button && !button->isPressed();
    if (covered) {
        covered_.insert(chosen->key);
    } else {
        // A button that worked shows that the way is free. A picture proves nothing, so it clears
        // the list only one time in four; otherwise the same covered buttons would soon be tried
        // again.
        if (button || random_.below(4) == 0)
            covered_.clear();
        ++uses_[chosen->key];
    }
    note((covered ? "(covered) " : holdSeconds > 0 ? "hold " : "") + chosen->key);
    game_.wait(holdSeconds);
    game_.step(random_.below(3));
    // Needed for a covered control too, or the finger would stay down. Since the press, only the
    // copied key has been used, not the node, which may be gone.
    eng::touches().release(point);
    return !covered;
}

bool Monkey::followTutorial() {
    const MaskLayer* mask = game_.shown<MaskLayer>();
    // An open box has to be answered first, so the turn is left to the caller.
    if (!mask || CustomPopTest::openBox())
        return false;
    const eng::Vec2 target = mask->toWindow(mask->clickRect().middle());
    // Two lessons want a swipe, and in the battle what the pointer shows may be a shot.
    if (random_.below(4) == 0) {
        if (!shoot())
            swipe(target, target + eng::Vec2(random_.below(2) == 0 ? kPullLength : -kPullLength, 0));
    } else {
        note("follow the tutorial");
        game_.tapAt(target);
    }
    // True even if the gesture was not the one the lesson wants; a later call may draw the other.
    return true;
}

bool Monkey::shoot() {
    Fire* battle = game_.battle();
    // Without monsters there would be no valid index to draw below.
    if (!battle || !battle->slingshot().isReady() || battle->monsters().all().empty() || CustomPopTest::openBox())
        return false;
    const auto& monsters = battle->monsters().all();
    const eng::Vec2 way =
        monsters[random_.below(static_cast<int>(monsters.size()))].node->position() - battle->ball().position();
    const eng::Vec2 from = battle->toWindow({320, 560});
    // Pulls away from the target, as with a sling: for a monster straight above the ball, the drag
    // goes straight down. The small random angle spreads the shots.
    swipe(from, from - eng::Vec2::ofAngle(way.angle() + random_.between(-0.1F, 0.1F)) * kPullLength);
    return true;
}

void Monkey::swipe(eng::Vec2 from, eng::Vec2 to) {
    note("drag");
    const int ticks = 2 + random_.below(10);
    eng::touches().press(from);
    // Each move follows a step, so the game sees the finger on its way; with 4 ticks it stands at
    // 0.25, 0.5, 0.75 and finally exactly at `to`.
    for (int tick = 1; tick <= ticks; ++tick) {
        game_.step();
        eng::touches().move(eng::mix(from, to, static_cast<float>(tick) / static_cast<float>(ticks)));
    }
    // The system takes a touch away when a call comes in.
    if (random_.below(20) == 0)
        eng::touches().cancel();
    else
        eng::touches().release(to);
}

// Needs a focused input. The texts include format directives, characters that JSON must escape, a
// number too large for 64 bits and 300 letters.
void Monkey::typeSomething() {
    const std::array<std::string, 7> texts{"WELCOME",
                                           std::to_string(1 + random_.below(30)),
                                           "Bo",
                                           "弹珠 %s%n",
                                           "\"\\\n<",
                                           "99999999999999999999",
                                           std::string(300, 'W')};
    eng::keyboard().focused()->setText({});
    eng::keyboard().type(texts[random_.below(texts.size())]);
    if (random_.below(3) == 0)
        eng::keyboard().backspace();
    if (random_.below(3) == 0)
        eng::keyboard().enter();
}

eng::Vec2 Monkey::anywhere() {
    const eng::Size window = eng::director().windowSize();
    // Braces are evaluated from left to right, so x takes the first draw and y the second, and a
    // seed keeps its points.
    return {random_.between(0, window.width), random_.between(0, window.height)};
}

void Monkey::note(std::string what) {
    // Every run with the same seed is the same, so a failure can be watched from its start.
    static const bool kIsTraced = std::getenv("CAROM_SOAK_TRACE") != nullptr;
    if (kIsTraced)
        fmt::print(stderr, "tick {}: {}\n", game_.ticks(), what);
    // Moved only after the trace has printed it, as it is empty from here on.
    trail_.push_back(std::move(what));
    if (trail_.size() > kTrailLength)
        trail_.pop_front();
}

std::string Monkey::trail() const {
    return fmt::format("the screen shows {}\nafter {}", game_.texts(), trail_);
}

void Monkey::goHome(const test::Driver::Condition& unless) {
    // The whole tutorial takes about a quarter of these.
    constexpr int kMostSteps = 3000;
    constexpr double kLongestOverlay = 45;
    for (int steps = 0; steps < kMostSteps; ++steps) {
        // A box ends the wait even while loading, because it may need an answer before the overlay
        // can go.
        game_.stepUntil([this] { return !game_.isLoading() || CustomPopTest::openBox(); }, "the overlay to go",
                        kLongestOverlay);
        // The order matters: homeAnswers taps buttons and may change the screen, so `unless` is
        // asked before it.
        if ((unless && unless()) || homeAnswers())
            return;
        stepTowardsHome();
        game_.wait(0.3);
    }
    throw test::Stuck("there is no way home");
}

void Monkey::stepTowardsHome() {
    if (Fire* battle = game_.battle(); battle && battle->slingshot().isReady())
        rigVictory(*battle);
    if (eng::TextInput* input = eng::keyboard().focused())
        input->setText("Monkey");
    // One time in four a possible shot is passed over for a control, so a battle that shots do not
    // end cannot hold the player for good.
    if (followTutorial() || (random_.below(4) != 0 && shoot()))
        return;
    // With one home button, one back button and one ordinary control on show, home is chosen in
    // 200 of 251 cases. The battle's menu weighs nothing until the slingshot is ready.
    useControl([this](const Control& control) {
        if (control.key.starts_with("kuaijie_shouye"))
            return 200.F;
        if (game_.battle() && control.key.starts_with("battle_menu"))
            return game_.battle()->slingshot().isReady() ? 1.F : 0.F;
        return leadsBack(control.key) ? 50.F : isMemberPicture(*control.node) ? 0.1F : 1.F;
    });
}

// Looks without touching first, then proves by two taps that the page reacts: one must open the
// other menu, the next must lead back. On success the game is therefore at Home again.
bool Monkey::homeAnswers() {
    const auto isFree = [this](HubScreen screen) {
        const zhujiemian* home = zhujiemian::existing();
        return home && home->isRunning() && home->isOpen(screen) && game_.wire.isEmpty() && !CustomPopTest::openBox() &&
               !game_.shown<MaskLayer>() && !game_.isLoading();
    };
    if (!isFree(HubScreen::Home))
        return false;
    game_.rest();
    for (const auto& [button, screen] :
         {std::pair("zhuye_qita", HubScreen::OtherMenu), std::pair("kuaijie_shouye", HubScreen::Home)}) {
        // Checked again because the rest or the tap before may have brought up a lesson.
        if (!game_.named(button) || game_.shown<MaskLayer>())
            return false;
        game_.tap(game_.named(button));
        if (!isFree(screen))
            return false;
    }
    return true;
}

} // namespace soak
