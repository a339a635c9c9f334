#pragma once

#include "base/ChatProtocol.h"

#include <map>

/// Posted after every chat message from the server.
inline constexpr const char* kChatUnreadChanged = "_msg_Recieve_msg";
/// Posted, with the message's id, after every chat message that arrives while chatting.
inline constexpr const char* kChatMessageReceived = "_ReceiveMessage";
/// Posted when a service account comes or goes while chatting.
inline constexpr const char* kChatStatusChanged = "_msg_gm_status_change";

/// A customer-service account.
using _GMDATA = chat::Account;

/// One message of a conversation.
struct chatMsgData {
    int id = 0; ///< negative for the player's own
    int accountId = 0;
    int time = 0;
    std::string name;
    std::string text;
    bool read = false;
    bool inserted = false;          ///< it has been shown in the log
    bool noAcknowledgement = false; ///< the server is not to be told when it has been read
};

/// The chat store: the service accounts and the conversations with them, for the whole run. Pointers to messages stay
/// valid for as long; those to accounts until the next account list arrives.
class chatDataManager {
public:
    static chatDataManager* getInstance();

    /// Takes in a message from the chat server, and posts the notifications above.
    void Process(const chat::Packet& packet);
    /// Tells the server that it need not keep the message.
    void requestDeleteMsg(int messageId) const;

    /// @name Accounts
    /// An index counts from 0, in the order of arrival. An unknown account is null, and not online.
    ///@{
    [[nodiscard]] const _GMDATA* getGmInfoByIndex(int index) const;
    [[nodiscard]] bool getGmOnLineByIndex(int index) const;
    [[nodiscard]] const _GMDATA* getGmInfo(int accountId) const { return getGmInfoByIndex(getGmIndex(accountId) - 1); }
    [[nodiscard]] bool getGmOnLine(int accountId) const { return getGmOnLineByIndex(getGmIndex(accountId) - 1); }
    /// The account's position counted from 1, or -1.
    [[nodiscard]] int getGmIndex(int accountId) const;
    ///@}

    /// @name Messages
    /// Unknown ids are ignored.
    ///@{
    /// The conversation with an account, in the order of arrival.
    [[nodiscard]] std::vector<const chatMsgData*> getGMChatInfo(int accountId) const;
    [[nodiscard]] const chatMsgData* getChatInfo(int messageId) const;
    [[nodiscard]] int getUReadNumByIndex(int index) const;
    [[nodiscard]] int getUnReadMsgNum() const;
    [[nodiscard]] bool getMsgIsRead(int messageId) const;
    void setMsgIsRead(int messageId, bool read);
    [[nodiscard]] bool getMsgIsInsert(int messageId) const;
    void setMsgIsInsert(int messageId, bool inserted);
    /// Stores the message unless its id is known, and returns the stored one.
    const chatMsgData* _insertChatMsgToVec(chatMsgData message);
    /// The id for a message of the player's own: -1, then -2, and so on.
    int takeOwnMessageId() { return _s_nClientChatIdIndex--; }
    ///@}

    /// @name The chat screen's state
    ///@{
    /// Whether the server has sent every stored message.
    [[nodiscard]] bool getIsFinishDataConnectRecive() const { return historyReceived_; }
    void setIsFinishDataConnectRecive(bool received) { historyReceived_ = received; }
    /// The account that the player is writing to; 0 for none.
    [[nodiscard]] int getCurChatObject() const { return partner_; }
    void setCurChatObject(int accountId) { partner_ = accountId; }
    [[nodiscard]] bool getIsChatting() const { return chatting_; }
    void setIsChatting(bool chatting) { chatting_ = chatting; }
    ///@}

private:
    void receive(const chat::AccountList& list);
    void receive(const chat::ServiceText& text);
    void receive(const chat::HistoryLoaded& /*end*/) { historyReceived_ = true; }
    void receive(const chat::OnlineStatus& status);
    /// What only a client sends.
    void receive(const auto& /*other*/) {}

    std::vector<_GMDATA> accounts_;
    std::map<int, chatMsgData> messages_;
    std::map<int, std::vector<const chatMsgData*>> conversations_;
    int _s_nClientChatIdIndex = -1;
    int partner_ = 0;
    bool chatting_ = false;
    bool historyReceived_ = false;
};
