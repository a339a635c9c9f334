/*
 * Keeps the accounts, messages and conversations of the chat. Process sends each packet to the
 * receive overload for its type, which updates the data and then posts notifications for the
 * screens. Messages live in messages_ by id, while conversations_ lists pointers to them by
 * account, so a flag set by id shows in the conversation too.
 */
#include "chat/chatDataManager.h"

#include "chat/MsgControl.h"
#include "engine/core/Notifications.h"

#include <algorithm>

chatDataManager* chatDataManager::getInstance() {
    return &eng::service<chatDataManager>();
}

void chatDataManager::Process(const chat::Packet& packet) {
    std::visit([this](const auto& message) { receive(message); }, packet);
}

void chatDataManager::receive(const chat::AccountList& list) {
    for (const _GMDATA& account : list.accounts) {
        // Known accounts are updated in place and new ones go to the end, so an account keeps its
        // position and thereby its tab.
        if (const int position = getGmIndex(account.id); position > 0)
            accounts_[position - 1] = account;
        else
            accounts_.push_back(account);
    }
}

void chatDataManager::receive(const chat::ServiceText& text) {
    // Stored before the notification, which carries only the id that listeners look the message up
    // by.
    _insertChatMsgToVec({text.messageId, text.accountId, text.time, text.name, text.text});
    if (chatting_)
        eng::notifications().post(kChatMessageReceived, text.messageId);
    eng::notifications().post(kChatUnreadChanged);
}

void chatDataManager::receive(const chat::OnlineStatus& status) {
    // A status for an account not yet listed changes nothing, though the notification is still
    // posted.
    if (const int position = getGmIndex(status.accountId); position > 0)
        accounts_[position - 1].online = status.online;
    if (chatting_)
        eng::notifications().post(kChatStatusChanged);
}

void chatDataManager::requestDeleteMsg(int messageId) const {
    if (MsgControl* control = MsgControl::current())
        control->SendMsg(chat::Delete{messageId});
}

const _GMDATA* chatDataManager::getGmInfoByIndex(int index) const {
    // The pointer leads into accounts_, which the next account list may overwrite or extend, so
    // use it at once and don't keep it.
    return index >= 0 && index < std::ssize(accounts_) ? &accounts_[index] : nullptr;
}

bool chatDataManager::getGmOnLineByIndex(int index) const {
    const _GMDATA* account = getGmInfoByIndex(index);
    return account && account->online;
}

int chatDataManager::getGmIndex(int accountId) const {
    const auto found = std::find_if(accounts_.begin(), accounts_.end(),
                                    [&](const _GMDATA& account) { return account.id == accountId; });
    // Counts from 1, unlike the index that getGmInfoByIndex takes: the first account gives 1, an
    // unknown one -1. Callers subtract 1.
    return found == accounts_.end() ? -1 : static_cast<int>(found - accounts_.begin()) + 1;
}

std::vector<const chatMsgData*> chatDataManager::getGMChatInfo(int accountId) const {
    const auto found = conversations_.find(accountId);
    // Returns a copy of the list, so the caller can go on iterating if a message is added
    // meanwhile. The pointers still lead to the stored messages.
    return found == conversations_.end() ? std::vector<const chatMsgData*>() : found->second;
}

const chatMsgData* chatDataManager::getChatInfo(int messageId) const {
    const auto found = messages_.find(messageId);
    return found == messages_.end() ? nullptr : &found->second;
}

int chatDataManager::getUReadNumByIndex(int index) const {
    const _GMDATA* account = getGmInfoByIndex(index);
    if (!account)
        return 0;
    const std::vector<const chatMsgData*> messages = getGMChatInfo(account->id);
    const auto isUnread = [](const chatMsgData* message) { return !message->read; };
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), isUnread));
}

int chatDataManager::getUnReadMsgNum() const {
    int unread = 0;
    // Goes by the account list, so messages from an account that is not in it are left out of the
    // sum.
    for (int index = 0; index < std::ssize(accounts_); ++index)
        unread += getUReadNumByIndex(index);
    return unread;
}

bool chatDataManager::getMsgIsRead(int messageId) const {
    const chatMsgData* message = getChatInfo(messageId);
    return message && message->read;
}

void chatDataManager::setMsgIsRead(int messageId, bool read) {
    if (const auto found = messages_.find(messageId); found != messages_.end())
        found->second.read = read;
}

bool chatDataManager::getMsgIsInsert(int messageId) const {
    const chatMsgData* message = getChatInfo(messageId);
    return message && message->inserted;
}

void chatDataManager::setMsgIsInsert(int messageId, bool inserted) {
    if (const auto found = messages_.find(messageId); found != messages_.end())
        found->second.inserted = inserted;
}

const chatMsgData* chatDataManager::_insertChatMsgToVec(chatMsgData message) {
    // Taken first, because the message is moved from below.
    const int id = message.id;
    // A message whose id is known is not stored again: the caller gets the earlier record with its
    // read and inserted flags, and the new one is discarded.
    if (const chatMsgData* known = getChatInfo(id))
        return known;
    const chatMsgData* stored = &(messages_[id] = std::move(message));
    // The conversation keeps the address of the entry in messages_, so entries must neither move
    // nor be erased while they are listed here.
    conversations_[stored->accountId].push_back(stored);
    return stored;
}
