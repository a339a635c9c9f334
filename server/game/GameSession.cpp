/*
 * Turns the bytes of one game connection into commands and sends back the answers. Frames pass
 * from receive to handle, which lets the realm's interceptor look first and turns exceptions into
 * failure replies, and then to dispatch, which keeps four commands here and hands the rest to
 * registered handlers. Work on players runs inside Realm::transact, and the ids of the session are
 * set after it returns, so a throw leaves them as they were. The realm's list of sessions is
 * shared: bind walks it to displace other connections of the same account, and Realm::deliver
 * walks it to push.
 */
#include "server/game/GameSession.h"

#include "server/game/Accounts.h"
#include "server/game/Feature.h"
#include "server/game/NewCharacters.h"
#include "server/game/Realm.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr const char* kNotLoggedIn = "server_notLoggedIn";

} // namespace

// The realm keeps a plain pointer to the session, so the destructor has to take it out again
// before the object is gone.
GameSession::GameSession(Realm& realm, Link& link)
    : realm_(realm), link_(link), reader_(realm.cipher(), GameFrameReader::Magic::Required) {
    realm_.gameSessions.push_back(this);
}

GameSession::~GameSession() {
    std::erase(realm_.gameSessions, this);
}

// The bytes may end in the middle of a frame or hold several. Complete frames are handled first,
// and a reader failure is looked at after them, so requests ahead of the broken part are still
// answered.
void GameSession::receive(std::string_view bytes) {
    reader_.feed(bytes);
    while (const auto frame = reader_.next())
        handle(*frame);
    if (reader_.failed())
        link_.close();
}

// With no censor set, everything passes. A message that the censor turns down is dropped without a
// log line or an error to the caller.
void GameSession::send(int command, std::string_view text) {
    if (!realm_.censor || realm_.censor(command, text))
        transmit(command, text);
}

void GameSession::transmit(int command, std::string_view text) {
    const auto frame = encodeFrame(realm_.cipher(), command, text);
    if (!frame) {
        logFault(fmt::format("a message of command {} does not fit into a frame", command));
        link_.close();
        return;
    }
    link_.send(*frame);
}

// A null body means that there is nothing to answer, which lets a handler stay silent by returning
// a null value.
void GameSession::reply(int command, const Json::Value& body) {
    if (!body.isNull())
        send(command, writeJson(body));
}

void GameSession::handle(const GameFrame& frame) {
    const JsonView request = parseJson(frame.text);
    // The interceptor sees the request before its shape is checked, so it may get one that is not
    // an object. Its two results are independent: it can send a reply and still let the command
    // run, or swallow the command without a reply.
    if (const Interceptor interceptor = realm_.interceptor) {
        const Verdict verdict = interceptor(frame.command, request);
        if (verdict.reply)
            send(frame.command, *verdict.reply);
        if (verdict.intercepted)
            return;
    }
    // A Refusal carries a message meant for the client, so its text is sent. The text of other
    // exceptions goes to the log, and the client gets the general "server_fault".
    try {
        require(request.isObject());
        dispatch(frame.command, request);
    } catch (const Refusal& refusal) {
        reply(frame.command, failure(refusal.what()));
    } catch (const std::exception& fault) {
        logFault(fmt::format("command {} failed: {}", frame.command, fault.what()));
        reply(frame.command, failure("server_fault"));
    }
}

void GameSession::dispatch(int command, const JsonView& request) {
    switch (command) {
    case cmd::kLogin: return logIn(request);
    case cmd::kReconnect: return reconnect(request);
    case cmd::kCreateCharacter: return createCharacter(request);
    case cmd::kBeginGame: return beginGame();
    default: return runFeature(command, request);
    }
}

// Keeps an account on one session at a time. If account 7 is bound on session A and now logs in on
// B, A loses its ids, stops receiving pushes and is told at once, but its connection stays open.
// The displaced_ flag makes A's next feature command announce the fact again.
void GameSession::bind(const Account& account) {
    for (GameSession* other : realm_.gameSessions) {
        if (other != this && other->accountId_ == account.id) {
            other->accountId_ = other->characterId_ = 0;
            other->playing_ = false;
            other->displaced_ = true;
            other->reply(cmd::kRepeatLogin, ok());
        }
    }
    accountId_ = account.id;
    characterId_ = account.characterId;
    playing_ = displaced_ = false;
}

void GameSession::logIn(const JsonView& request) {
    Credentials credentials = Credentials::of(request);
    Account account;
    // Opening the account and giving it a veteran share one transaction, so the account is not
    // stored without the character it was meant to get.
    realm_.transact([&](World& world) {
        account = findOrOpenAccount(realm_.store(), credentials, realm_.options().passwordRounds);
        if (account.characterId == 0 && realm_.options().veteran) {
            account.characterId = createVeteran(world).id;
            realm_.store().setCharacterOf(account.id, account.characterId);
        }
    });
    bind(account);
    reply(cmd::kLogin, okData({
                           {"accountType", credentials.type},
                           {"username", credentials.userName},
                           {"password", credentials.password},
                           {"bindResult", false},
                           {"userId", account.id},
                           {"characterId", account.characterId},
                           {"hasRole", account.characterId != 0},
                       }));
}

void GameSession::reconnect(const JsonView& request) {
    // A client that lost the connection before its first login has no account to be bound to again.
    if (const Credentials credentials = Credentials::of(request); !credentials.userName.empty()) {
        bind(findAccount(realm_.store(), credentials));
        // This must follow bind, which clears playing_. A client that comes back with a character
        // does not send kBeginGame again, so it becomes ready for pushes here.
        playing_ = characterId_ != 0;
    }
    // The reply goes out before the event, so whatever the subscribers push arrives after it. A
    // failure in them is not reported to the client.
    reply(cmd::kReconnect, ok());
    if (playing_)
        realm_.tryChange(characterId_, [](Player& me) { me.emit(event::Reconnected{}); });
}

void GameSession::createCharacter(const JsonView& request) {
    require(accountId_ != 0, kNotLoggedIn);
    // Asking again, because the reply was lost, gives the same character.
    if (characterId_ == 0) {
        // The id stays in a local until the transaction is through. If it throws, characterId_ is
        // still 0 and the client can try again, for instance with another name.
        int id = 0;
        realm_.transact([&](World& world) {
            id = server::createCharacter(world, request["rolename"].asString(), request["profession"].asInt()).id;
            realm_.store().setCharacterOf(accountId_, id);
        });
        characterId_ = id;
    }
    reply(cmd::kCreateCharacter, okData({{"newCharacterId", characterId_}}));
}

void GameSession::beginGame() {
    // While this is false, Realm::deliver skips the session, so pushes queued by subscribers of
    // LoggedIn do not reach a client that cannot show them yet. It stays false if the transaction
    // throws.
    playing_ = false;
    int guideStep = 0;
    realm_.transact([&](World& world) {
        Player& me = required(world.findPlayer(characterId_), kNotLoggedIn);
        const Time previous = std::exchange(me.lastLogin, world.now());
        // Days are compared, not elapsed time: two logins twenty minutes apart still give
        // firstToday when the day changes between them.
        me.emit(event::LoggedIn{.firstToday = world.dayOf(previous) != world.today()});
        // Read after the event, so that a step changed by a subscriber is in the reply.
        guideStep = me.guideStep;
    });
    playing_ = true;
    reply(cmd::kBeginGame, okData({{"guideId", guideStep}, {"cid", characterId_}}));
}

void GameSession::runFeature(int command, const JsonView& request) {
    // The flag is cleared as it is read, so the notice is sent once. The command itself then goes
    // on and is refused, as long as bind has left the session without a character.
    if (std::exchange(displaced_, false))
        reply(cmd::kLoginAgain, ok());
    Json::Value answer;
    // The answer is sent by the second callback, which transact calls after the commit, between
    // the pushes meant to precede the reply and those meant to follow it. If the handler throws,
    // neither RequestHandled nor this reply happens, and handle answers instead.
    realm_.transact(
        [&](World& world) {
            Player& me = required(world.findPlayer(characterId_), kNotLoggedIn);
            answer = required(Registry::instance().handlerOf(command))(me, request);
            me.emit(event::RequestHandled{command});
        },
        [&] { reply(command, answer); });
}

} // namespace server
