/*
 * Checks how replies from the server reach their listeners: which handlers are kept, what a
 * dispatch does when listeners vanish under it, how a burst is spread out, and how a request ends
 * in a refusal. The listeners write what they receive into one shared list, so its order is the
 * order of delivery. The socket is started once in SetUp, before the handlers are registered.
 */
#include "CData.h"
#include "HostInterface.h"
#include "engine/core/Log.h"
#include "net/Requests.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;

/// Commands that the game has no use for.
constexpr int kNews = 70001, kOtherNews = 70002;

// Its three handlers have the three shapes that listen accepts: a parsed reply, the raw message,
// or nothing.
class Listener : public eng::Object {
public:
    Listener(std::string name, std::vector<std::string>* heard) : name_(std::move(name)), heard_(heard) {}

    void first(const Reply& reply) { heard_->push_back(name_ + " first " + reply.data().asString()); }
    void second(Message* message) { heard_->push_back(name_ + " second " + std::to_string(message->GetCommandID())); }
    void third() { heard_->push_back(name_ + " third"); }

private:
    std::string name_;
    std::vector<std::string>* heard_;
};

class Dispatch : public test::Game {
protected:
    void SetUp() override {
        launchToLogin();
        SocketManager::getInstance()->startSocket();
        settle();
    }

    // Declared before the listeners, which keep a pointer to it.
    std::vector<std::string> heard;
    eng::Ref<Listener> a = eng::makeRef<Listener>("a", &heard);
    eng::Ref<Listener> b = eng::makeRef<Listener>("b", &heard);
    eng::Ref<Listener> c = eng::makeRef<Listener>("c", &heard);
};

TEST_F(Dispatch, AHandlerServesItsLatestTargetAndATargetKeepsItsFirstHandler) {
    listen(kNews, c.get(), &Listener::second);
    listen(kNews, a.get(), &Listener::first);
    // Takes the handler first over from a, which then hears nothing.
    listen(kNews, b.get(), &Listener::first);
    // Has no effect, because b already has a handler for this command.
    listen(kNews, b.get(), &Listener::third);
    // Starting the socket again must leave the registered handlers in place.
    SocketManager::getInstance()->startSocket();
    push(kOtherNews, "{}");
    push(kNews, R"({"data": 7})");
    EXPECT_THAT(heard, ElementsAre("c second 70001", "b first 7"));
}

TEST_F(Dispatch, WhoeverGoesDuringADispatchIsSkippedAndAnExceptionStopsNobody) {
    // The first handler to run removes the next two in different ways, a by destroying it and b by
    // logging it out, then stops the socket and throws. The dispatch must still reach c and must
    // not touch the freed a.
    listen(kNews, scene(), [this] {
        a = nullptr;
        SocketManager::getInstance()->LogoutSocketMsgCall(b);
        SocketManager::getInstance()->stopSocket();
        throw std::runtime_error("oops");
    });
    listen(kNews, a.get(), &Listener::first);
    listen(kNews, b.get(), &Listener::second);
    listen(kNews, c.get(), &Listener::third);
    push(kNews, "");
    EXPECT_THAT(heard, ElementsAre("c third"));
    // The exception is reported as a problem instead of leaving the dispatch.
    EXPECT_THAT(eng::takeProblems(), ElementsAre(testing::HasSubstr("oops")));
    // The socket was stopped by the handler, so this request does not go out.
    sendRequest(kNews);
    EXPECT_THAT(commandsSent(), ElementsAre());
}

TEST_F(Dispatch, ABurstWaitsInTheBackgroundAndIsThenSpreadOverThePolls) {
    listen(kNews, a.get(), &Listener::first);
    enterBackground();
    for (const char* body : {R"({"data": 1})", R"({"data": 2})", R"({"data": 3})"})
        server().push(kNews, body);
    wait(1);
    EXPECT_THAT(heard, ElementsAre());
    enterForeground();
    // One message is delivered per 0.05 seconds: after the first wait one has been heard, after
    // the third all three.
    for (std::size_t polls = 1; polls <= 3; ++polls) {
        wait(0.05);
        EXPECT_EQ(heard.size(), polls);
    }
    EXPECT_THAT(heard, ElementsAre("a first 1", "a first 2", "a first 3"));
}

TEST_F(Dispatch, ARequestWaitsBehindTheOverlayAndItsRefusalIsShown) {
    gameData().setCharactorId(12);
    listen(kNews, scene(), [](const Reply& reply) { EXPECT_FALSE(finishRequest(reply)); });
    prepareReply(kNews, R"({"result": 0, "message": "name_empty"})");
    // The value alone fills the largest body, so with the JSON around it the request is too long
    // and is not sent. Only kNews is found among the commands below.
    sendRequest(kOtherNews, {{"tooLong", std::string(kMaxFrameBodySize, 'x')}});
    sendAndWait(kNews, {{"id", 3}});
    EXPECT_TRUE(isLoading());
    waitForBox("name_empty");
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(commandsSent(), ElementsAre(kNews));
    // The character id was not passed by the caller; it is added from the game data.
    EXPECT_EQ(lastRequest(kNews).raw(), jsonObject({{"characterId", 12}, {"id", 3}}));
}

} // namespace
