/*
 * Owns the current connection and carries its frames to the registered handlers on the main
 * thread. A repeating timer takes one frame per tick from the client and passes it to dispatch(),
 * which looks up the command's listeners. Listeners are kept apart from the connection, so they
 * outlast startSocket() and stopSocket(). They are shared entries whose target can be cleared at
 * any moment, even by a handler in the middle of a dispatch.
 */
#include "net/SocketManager.h"

#include "HostInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"
#include "net/HostNames.h"
#include "net/KXPerformSelector.h"
#include "net/SocketClient.h"

#include <algorithm>

namespace {

constexpr float kPollSeconds = 0.05F;

} // namespace

SocketManager::SocketManager() = default;
SocketManager::~SocketManager() = default;

SocketManager* SocketManager::getInstance() {
    return &eng::service<SocketManager>();
}

void SocketManager::startSocket() {
    // The old client goes first, which joins its threads and drops its queued frames, both sent
    // and received.
    client_.reset();
    const Host& host = currentHost();
    const std::string address = _dnsParse(host.settings.gameHost);
    client_ = std::make_unique<SocketClient>(address, kGameServerPort, host.settings.cipherKey, host.firstFrameDelay);
    eng::log("startSocket: {}", address);
    // A reconnect keeps the running timer; a second one would double the pace of the messages.
    if (!poller_) {
        poller_ = KXPerformSelector::PerformSelector(eng::weakCall(this, &SocketManager::SetRegisterSocketMsgEx),
                                                     kPollSeconds, true);
    }
    client_->start();
}

void SocketManager::stopSocket() {
    client_.reset();
    // The tick uses client_ without a check, so the timer must not outlive the connection.
    if (poller_)
        poller_->Release();
    poller_ = nullptr;
}

ServerState SocketManager::GetServerState() const {
    return client_ ? client_->state() : ServerState::NoConnection;
}

Traffic SocketManager::traffic() const {
    return client_ ? client_->traffic() : Traffic{};
}

bool SocketManager::hasWaitingMessage() const {
    return client_ && client_->hasReceivedMessage();
}

void SocketManager::sendMessage(const std::string& text, int command) {
    if (!client_)
        eng::log("Request {} is dropped: there is no connection", command);
    else if (std::optional<std::string> frame = client_->constructMessage(text, command))
        client_->sendMessage_(std::move(*frame));
    else
        eng::log("Request {} is dropped: its {} bytes do not fit a frame", command, text.size());
}

void SocketManager::add(int command, Listener listener) {
    auto& listeners = listeners_[command];
    for (const auto& other : listeners) {
        // Registering handler h for A and then for B leaves only B's entry. It is cleared as well
        // as erased because a running dispatch holds its own reference to it.
        if (other->handlerIdentity == listener.handlerIdentity)
            other->target = nullptr;
    }
    // This also sweeps out entries whose targets have been destroyed.
    std::erase_if(listeners, [](const auto& other) { return !other->target; });
    const auto hasSameTarget = [&](const auto& other) { return other->target.get() == listener.target.get(); };
    if (std::none_of(listeners.begin(), listeners.end(), hasSameTarget))
        listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void SocketManager::LogoutSocketMsgCall(const eng::Object* target) {
    // Clearing the entry, rather than erasing it, also reaches a dispatch that is under way.
    for (const auto& [command, listeners] : listeners_) {
        for (const auto& listener : listeners) {
            if (listener->target.get() == target)
                listener->target = nullptr;
        }
    }
}

void SocketManager::SetRegisterSocketMsgEx() {
    // The frame leaves the client before any handler runs, so dispatching it needs nothing more
    // from client_.
    if (std::optional<GameFrame> frame = client_->popReceivedMessage())
        dispatch(std::move(*frame));
}

void SocketManager::dispatch(GameFrame frame) {
    if (!listeners_.contains(frame.command))
        return;

    const auto message = eng::makeRef<Message>(std::move(frame));
    // A copy of the list, since handlers may register others and change the original. Those added
    // meanwhile are first called for the next frame, while cleared targets show here too, as the
    // entries are shared.
    const auto listeners = listeners_[message->GetCommandID()];
    for (const auto& listener : listeners) {
        // The strong reference keeps the target alive until its handler returns.
        const eng::Ref<eng::Object> target = listener->target.lock();
        if (!target)
            continue;
        const eng::Hold hold(dynamic_cast<eng::Node*>(target.get()));
        // One handler's exception is reported here, so that the remaining handlers still get the
        // message.
        try {
            listener->call(message);
        } catch (const std::exception& error) {
            eng::reportProblem(
                fmt::format("A handler of command {} failed: {}", message->GetCommandID(), error.what()));
        }
    }
}
