/*
 * Plays the way from the title screen to a new character through taps, drags and typed text, and
 * checks the requests this sends. The character tests share a fixture that logs in and turns to
 * profession 1, so each starts from a known place. They cover switching, naming and what stays
 * locked while a creation request is out. A tour at the end takes pictures of the same path.
 */
#include "CData.h"
#include "HostInterface.h"
#include "engine/effects/Particles.h"
#include "engine/ui/TextInput.h"
#include "guide/GuideMgr.h"
#include "loginregister/LayerLogin.h"
#include "loginregister/xuanren.h"
#include "tests/support/Tour.h"

namespace {

using LoginScreenTest = test::Game;

TEST_F(LoginScreenTest, StartOnlyOffersTheTwoKindsOfAccount) {
    // With the host silent, the platform login below leads nowhere, so the choice stays open and
    // the device login can still be tapped.
    hostAnswers = false;
    launchToLogin();
    EXPECT_EQ(audio.music, "music/BGM/menu.m4a");
    EXPECT_EQ(named("zhanghao_dengru"), nullptr);
    const std::size_t emitters = all<eng::Particles>().size();
    tap("start");
    // The tap on start adds one particle emitter and must not send anything yet.
    EXPECT_EQ(all<eng::Particles>().size(), emitters + 1);
    EXPECT_TRUE(commandsSent().empty());

    tap("zhanghao_zhuce");
    EXPECT_EQ(hostCalls(HostCall::PlatformLogin).size(), 1U);
    tap("zhanghao_dengru");
    settle();
    EXPECT_EQ(lastRequest(cmd::kLogin)["type"].asInt(), LoginType::Device);
    EXPECT_EQ(lastRequest(cmd::kLogin)["username"].asString(), "");
}

class CharacterCreationTest : public test::Game {
protected:
    void SetUp() override {
        launchToLogin();
        logIn();
        // The screen may open on another profession, so the arrow is tapped until 1 is marked.
        while (profession() != 1)
            tap("you");
    }
    // The chosen profession is the one whose button is disabled, so that it cannot be tapped
    // again. Throws if all three are enabled.
    int profession() {
        for (int number = 1; number <= 3; ++number) {
            if (!named<eng::Button>(fmt::format("cha{}", number))->isEnabled())
                return number;
        }
        throw test::Stuck("no profession is marked");
    }
    void confirm() {
        tap("chuangjian_queding");
        settle();
    }
};

TEST_F(CharacterCreationTest, ArrowsAndSwipesGoRoundTheProfessions) {
    tap("zuo");
    EXPECT_EQ(profession(), 3);
    tap("you");
    EXPECT_EQ(profession(), 1);
    // A swipe needs 50 points: 49 changes nothing, while 50 to the right goes from 2 back to 1
    // further down. A swipe to the left goes forward.
    drag({300, 600}, {349, 600});
    EXPECT_EQ(profession(), 1);
    drag({500, 600}, {150, 600});
    EXPECT_EQ(profession(), 2);
    drag({300, 600}, {350, 600});
    EXPECT_EQ(profession(), 1);

    tap("you");
    tap("you");
    // The two taps came without a wait between them. Once the movement is over, only the picture
    // and name of profession 3 may be left, and none of the 2 passed on the way.
    wait(0.5);
    EXPECT_EQ(named("candidate1")->x(), 320);
    EXPECT_EQ(countPictures("cha_03.png") + countPictures("cha_03name.png"), 2);
    EXPECT_EQ(countPictures("cha_02.png"), 0);
}

TEST_F(CharacterCreationTest, TheNameIsRolledOrTypedAndMustNotBeEmpty) {
    const std::string first = textOf("nameBox");
    tap("random");
    EXPECT_NE(textOf("nameBox"), first);
    shown<eng::TextInput>()->setText("");
    confirm();
    EXPECT_EQ(boxText(), getConfigOfchinese("name_empty"));
    EXPECT_TRUE(requests(cmd::kCreateCharacter).empty());

    tap("sure1");
    drag({500, 600}, {150, 600});
    EXPECT_EQ(profession(), 1) << "a confirm disarms the swipe until a touch of the screen has ended";
    drag({500, 600}, {150, 600});
    EXPECT_EQ(profession(), 2);
    // The name has 11 letters and is cut to 10.
    typeInto("nameBox", "Bartholomew");
    confirm();
    EXPECT_EQ(lastRequest(cmd::kCreateCharacter)["rolename"].asString(), "Bartholome");
    EXPECT_EQ(lastRequest(cmd::kCreateCharacter)["profession"].asInt(), 2);
    EXPECT_EQ(GuideMgr::GetInstance()->getCompanionPetid(), 5);
}

TEST_F(CharacterCreationTest, OnlyARefusalAllowsASecondRequest) {
    // The refusal answers only the first request. The second succeeds and creates the character,
    // after which neither the button nor the arrow may do anything.
    prepareReply(cmd::kCreateCharacter, R"({"result": false, "message": "name_empty"})");
    confirm();
    tap("sure1");
    confirm();
    EXPECT_NE(gameData().getCharactorId(), 0);
    confirm();
    tap("you");
    EXPECT_EQ(profession(), 1);
    EXPECT_EQ(requests(cmd::kCreateCharacter).size(), 2U);

    // The game begins only after a delay, so the request must not be out yet.
    EXPECT_TRUE(requests(cmd::kBeginGame).empty());
    wait(1.5);
    EXPECT_EQ(requests(cmd::kBeginGame).size(), 1U);
}

TEST_F(CharacterCreationTest, WhileTheRequestIsOutOnlyTheArrowsSwitchAndAGarbledReplyLetsItGoAgain) {
    const auto* confirmButton = named<eng::Button>("chuangjian_queding");
    // Keeps the request unanswered, so the locked state lasts until the test pushes a reply
    // itself.
    swallow(cmd::kCreateCharacter);
    confirm();
    EXPECT_FALSE(confirmButton->isEnabled());
    tap("you");
    EXPECT_EQ(profession(), 2);
    drag({500, 600}, {150, 600});
    EXPECT_EQ(profession(), 2);

    // An unreadable reply shows no box, but it must release the button and the swipe, or the
    // player would be stuck here.
    push(cmd::kCreateCharacter, "not JSON");
    EXPECT_TRUE(confirmButton->isEnabled());
    EXPECT_EQ(boxText(), "");
    drag({500, 600}, {150, 600});
    EXPECT_EQ(profession(), 3);
    confirm();
    EXPECT_EQ(requests(cmd::kCreateCharacter).size(), 2U);
    EXPECT_EQ(lastRequest(cmd::kCreateCharacter)["profession"].asInt(), 3);
}

using TourLogin = test::Tour<>;
INSTANTIATE_TOUR(TourLogin);

TEST_P(TourLogin, FromTheTitleToACharacter) {
    launchToLogin();
    wait(1.3);
    shot("login");
    tap("start");
    wait(1);
    shot("login-choice");
    tap("zhanghao_dengru");
    waitFor<xuanrenLayer>();
    shot("character");
    // No name is typed, as the screen has already rolled one.
    tap("chuangjian_queding");
    settle();
    wait(0.3);
    shot("character-created");
}

} // namespace
