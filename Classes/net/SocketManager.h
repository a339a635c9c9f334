#pragma once

#include "engine/core/Callback.h"
#include "net/Connection.h"
#include "net/Message.h"

#include <map>
#include <typeinfo>
#include <vector>

class KXPerformSelector;
class SocketClient;

/// The game's one way to the game server: sends requests, and hands each received message, one every 0.05 s, to the
/// handlers of its command in the order of their registration. Main thread only. Screens use net/Requests.h.
class SocketManager : public eng::Object {
public:
    SocketManager();
    ~SocketManager() override;
    static SocketManager* getInstance();

    /// Replaces the connection with a new one. The handlers stay.
    void startSocket();
    void stopSocket();
    [[nodiscard]] ServerState GetServerState() const;
    [[nodiscard]] Traffic traffic() const;
    /// Whether a received message is waiting for its turn.
    [[nodiscard]] bool hasWaitingMessage() const;

    /// A request made before the connection is up leaves once it is; one on a broken connection is lost.
    void sendMessage(const std::string& text, int command);

    /// The handler, a member function or a lambda, takes a `const Reply&`, a `Message*` or nothing. The target is held
    /// weakly and need not sign off. A target keeps the first handler that it registers for a command, and a handler
    /// serves only the latest target that it was registered with.
    template <class T, class Handler>
    void RegisterSocketMsgCall(int command, T* target, Handler handler) {
        add(command,
            {target, identityOf(handler), [target, handler](Message* message) {
                 if constexpr (std::is_invocable_v<Handler, T*, Message*> || std::is_invocable_v<Handler, Message*>)
                     eng::callWithOrWithout(target, handler, message);
                 else
                     eng::callWithOrWithout(target, handler, message->reply());
             }});
    }
    /// Removes every handler of the target.
    void LogoutSocketMsgCall(const eng::Object* target);
    /// Hands a frame to the handlers of its command at once.
    void dispatch(GameFrame frame);

private:
    struct Listener {
        eng::Weak<eng::Object> target;
        std::string handlerIdentity;
        std::function<void(Message*)> call;
    };

    template <class Handler>
    static std::string identityOf(const Handler& handler) {
        std::string identity = typeid(Handler).name();
        if constexpr (std::is_member_function_pointer_v<Handler>)
            identity.append(reinterpret_cast<const char*>(&handler), sizeof handler);
        return identity;
    }

    void add(int command, Listener listener);
    /// Dispatches the oldest received message.
    void SetRegisterSocketMsgEx();

    std::unique_ptr<SocketClient> client_;
    std::map<int, std::vector<std::shared_ptr<Listener>>> listeners_;
    eng::Ref<KXPerformSelector> poller_;
};
