/*
 * Runs character creation from the choice of profession to the start of the game. Arrows and
 * swipes both end in showHeroInfo, which slides plate and figure to the next profession. selectOK
 * sends the request and starts watchConnection, which reports a broken or silent connection;
 * receiveRoleInfo stops it and either lets the player try again or plays the closing timeline,
 * after which enterHomePage begins the game. profession_, swipeArmed_, awaitingReply_ and created_
 * tell these steps what is still allowed.
 */
#include "loginregister/xuanren.h"

#include "CData.h"
#include "Loading/Loading.h"
#include "LoginFlow.h"
#include "PlayerMgr.h"
#include "engine/core/Random.h"
#include "guide/GuideMgr.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "widgets/Inputs.h"

namespace {

constexpr int kArrowsZ = 2;
constexpr int kNameBoxZ = 100;
// One above the name box, so that the black cover hides that as well.
constexpr int kCoverZ = kNameBoxZ + 1;
constexpr int kLongestName = 10;
constexpr float kSlideSeconds = 0.25F;
constexpr float kSwipeLength = 50;
constexpr float kWatchSeconds = 1;
/// The pet template that comes with each profession.
constexpr std::array kCompanions{1, 5, 9};

// Goes out and back by the same distance, so the arrow does not drift however long it repeats.
eng::Action sway(float distance) {
    return act::forever(act::sequence({act::moveBy(0.7F, {distance, 0}), act::moveBy(0.7F, {-distance, 0})}));
}

} // namespace

// Ends a slide wherever it is. The actions must stop before the position is set, or a running move
// would carry the sprite off again. Stopping the spare also drops an onArrived that has not run
// yet.
void xuanrenLayer::Slider::rest(int profession) {
    shown->stopActions();
    shown->setPicture(formatText(picturePattern, profession));
    shown->setPosition(home);
    spare->stopActions();
    spare->setVisible(false);
}

// The old picture leaves on shown while the new one enters on spare; rest then puts the new
// picture on shown and hides the spare. Half a width beyond the edge is just out of sight for a
// centred sprite: one 200 wide leaves to x = -100.
void xuanrenLayer::Slider::slide(int profession, bool leftwards, eng::Callback onArrived) {
    const eng::Vec2 offLeft{-shown->width() / 2, home.y};
    const eng::Vec2 offRight{kDesignSize.width + shown->width() / 2, home.y};
    shown->run(act::moveTo(kSlideSeconds, leftwards ? offLeft : offRight));
    spare->setPicture(formatText(picturePattern, profession));
    spare->setPosition(leftwards ? offRight : offLeft);
    spare->setVisible(true);
    spare->runSequence({act::moveTo(kSlideSeconds, home), act::call(std::move(onArrived))});
}

void xuanrenLayer::bind(eng::Binder& layout) {
    layout.member("candidate", plate_.shown);
    layout.member("candidate1", figure_.shown);
    layout.members("cha%d", markers_);
    layout.member("label_id1", nameTemplate_);
    layout.member("zuo", left_);
    layout.member("you", right_);
    layout.member("arrow", arrows_);
    layout.member("chuangjian_queding", confirm_);
    layout.member("colorLayer", tint_);
    layout.button("chuangjian_zuo", this, &xuanrenLayer::viewHero_zuo);
    layout.button("chuangjian_you", this, &xuanrenLayer::viewHero_you);
    layout.button("chuangjian_queding", this, &xuanrenLayer::selectOK);
    layout.button("random", this, &xuanrenLayer::randName);
}

void xuanrenLayer::onLoaded() {
    takeTouches(priority::kScreen);
    listen(cmd::kCreateCharacter, this, &xuanrenLayer::receiveRoleInfo);
    listen(cmd::kReconnect, this, &xuanrenLayer::onReconnected);

    if (screenOffset() != 0)
        tint_->setVisible(false);
    for (Slider* slider : {&figure_, &plate_}) {
        slider->spare = addChild(spriteLike(slider->shown, {}));
        // Read once, before anything moves; every later slide and rest goes back to this point.
        slider->home = slider->shown->position();
    }
    arrows_->setZ(kArrowsZ);
    left_->run(sway(-7));
    right_->run(sway(7));
    addNameBox();

    // below(3) gives 0 to 2, so the professions run from 1 to 3.
    profession_ = eng::random().below(kProfessions) + 1;
    MoveToEnd();
    markProfession();
}

void xuanrenLayer::addNameBox() {
    name_ = addInputBox(nameTemplate_);
    name_->setZ(kNameBoxZ);
    name_->setName("nameBox");
    name_->setFont({"Helvetica", nameTemplate_->fontSize()});
    name_->setMaxLength(kLongestName);
    name_->setText(gameData().getConfigOfRandName());
}

void xuanrenLayer::viewHero_zuo() {
    playClick();
    MovePlayerToLeft();
}

void xuanrenLayer::viewHero_you() {
    playClick();
    MovePlayerToRight();
}

void xuanrenLayer::randName() {
    playClick();
    if (!created_)
        name_->setText(gameData().getConfigOfRandName());
}

bool xuanrenLayer::onTouchBegan(const eng::Touch& /*touch*/) {
    return true;
}

void xuanrenLayer::onTouchMoved(const eng::Touch& touch) {
    // While the request is out only the arrows switch.
    const float toTheRight = touch.location.x - touch.start.x;
    if (!swipeArmed_ || !confirm_->isEnabled() || std::abs(toTheRight) < kSwipeLength)
        return;
    // One switch per touch: the finger may travel on, but nothing more happens until it lifts. A
    // drag of 60 to the right shows the previous profession, one of 40 does nothing.
    swipeArmed_ = false;
    if (toTheRight > 0)
        MovePlayerToLeft();
    else
        MovePlayerToRight();
}

void xuanrenLayer::onTouchEnded(const eng::Touch& /*touch*/) {
    swipeArmed_ = true;
}

void xuanrenLayer::onTouchCancelled(const eng::Touch& /*touch*/) {
    swipeArmed_ = true;
}

void xuanrenLayer::showHeroInfo(Step step) {
    // Once the character is made, only the closing timeline goes on.
    if (created_)
        return;
    // Completes a slide still under way, while profession_ still names its target. Quick taps
    // therefore start from a settled picture.
    MoveToEnd();
    // Wraps around at both ends. Previous from 1 is (0 - 1 + 3) % 3 + 1 = 3, Next from 3 is (2 + 1
    // + 3) % 3 + 1 = 1. Adding kProfessions keeps the left side of % from going negative.
    profession_ = (profession_ - 1 + step + kProfessions) % kProfessions + 1;
    // Plate and figure cross in opposite directions. Both take kSlideSeconds, so the figure's
    // arrival settles the two of them and the plate's callback has nothing to do.
    plate_.slide(profession_, step == Previous, [] {});
    figure_.slide(profession_, step == Next, [this] { MoveToEnd(); });
    markProfession();
}

void xuanrenLayer::MoveToEnd() {
    plate_.rest(profession_);
    figure_.rest(profession_);
}

void xuanrenLayer::markProfession() {
    for (int i = 0; i < kProfessions; ++i)
        markers_[i]->setEnabled(i + 1 != profession_);
}

void xuanrenLayer::selectOK() {
    playClick();
    swipeArmed_ = false;
    if (name_->text().empty()) {
        showNotice(getConfigOfchinese("name_empty"));
        return;
    }
    // Also the sign that a request is out: onTouchMoved checks it before it switches.
    confirm_->setEnabled(false);
    sendBody(cmd::kCreateCharacter, jsonObject({{"rolename", name_->text()},
                                                {"profession", profession_},
                                                {"channel", "test"},
                                                {"pushToken", gameData().getPushToken()},
                                                {"PhoneType", 1}}));
    // Professions count from 1 and the array from 0, so profession 2 brings pet 5.
    GuideMgr::GetInstance()->setCompanionPetid(kCompanions[profession_ - 1]);
    awaitingReply_ = true;
    // A second try after a refusal gets the full waiting time again.
    waited_ = 0;
    schedule(&xuanrenLayer::watchConnection, kWatchSeconds);
}

void xuanrenLayer::watchConnection(float seconds) {
    // This request has no loading overlay, which would otherwise be the one to notice.
    waited_ += seconds;
    if (SocketManager::getInstance()->GetServerState() != ServerState::Broken && waited_ < Loading::kPatienceSeconds)
        return;
    // Stops the timer before the message, which would otherwise come back every second.
    // awaitingReply_ stays set, so that onReconnected can still log in.
    unschedule(&xuanrenLayer::watchConnection);
    gameData().ShowSocketErrorMessage();
}

void xuanrenLayer::onReconnected(const Reply& reply) {
    // Only a login can tell whether the character was made.
    if (awaitingReply_ && !reply.refused())
        logInAgain();
}

void xuanrenLayer::receiveRoleInfo(const Reply& reply) {
    unschedule(&xuanrenLayer::watchConnection);
    awaitingReply_ = false;
    swipeArmed_ = true;
    if (!reply.ok()) {
        // One that does not parse is ignored, but the player may try again.
        confirm_->setEnabled(true);
        if (reply.parsed())
            showRefusal(reply);
        return;
    }
    // The confirm button stays disabled: a second request would be for a character that is already made.
    created_ = true;
    gameData().setCharactorId(reply.data()["newCharacterId"].asInt());
    name_->unfocus();
    name_->setVisible(false);
    // onLoaded may have hidden it on a screen with an offset.
    tint_->setVisible(true);
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_BUILD);
    play("normal_02", [this] { enterHomePage(); });
}

void xuanrenLayer::enterHomePage() {
    addChild(eng::ColorLayer::create(eng::kBlack), kCoverZ)->setCoversWindow(true);
    gameData().SendBeginGame();
}
