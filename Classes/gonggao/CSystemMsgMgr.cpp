/*
 * Turns the server's broadcasts into rows of coloured text. After init has subscribed, each push
 * that passes the checks joins the back of a queue, and msgScrollOver removes the message at the
 * front. A message builds its own row on request, from fixed words looked up by key and from its
 * parameters.
 */
#include "gonggao/CSystemMsgMgr.h"

#include "TextLookup.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "net/Requests.h"

namespace {

eng::Label* words(const char* key) {
    return CSpellNode::createNormal(getConfigOfchinese(key));
}

// The lambdas put off making a label until a case asks for it, so no label is created that its
// sentence does not use. The order within each list is the order in the row, from left to right.
std::vector<eng::Label*> piecesOf(const CBseeMsgArr& message) {
    const auto name = [&] { return CSpellNode::createName(message.parameters[0]); };
    const auto number = [&] { return CSpellNode::createNum(message.parameters[1]); };
    const auto thing = [&] { return CSpellNode::createObj(message.parameters[2]); };
    switch (message.kind) {
    case CBseeMsgArr::CTempMsg: return {CSpellNode::createNormal(message.parameters[0])};
    case CBseeMsgArr::CConsumeMsg:
        return {words("notice_tip_1"),         name(),  words("notice_consume_tip_1"), number(),
                words("notice_consume_tip_2"), thing(), words("notice_tip_2")};
    case CBseeMsgArr::CVipMsg:
        return {words("notice_tip_0"), name(), words("notice_vip_tip_1"), number(), words("notice_vip_tip_2")};
    case CBseeMsgArr::CDevelopMsg:
        return {words("notice_tip_1"),         name(),  words("notice_develop_tip_1"), number(),
                words("notice_develop_tip_2"), thing(), words("notice_tip_2")};
    // Parameter 1 is a title here and not a number, so it goes through the language table and is
    // drawn like a name.
    case CBseeMsgArr::CUnlockAchievementMsg:
        return {words("notice_tip_0"), name(), words("notice_unlockAchiment_tip_1"),
                CSpellNode::createName(getLanguageDec(message.parameters[1])), words("notice_tip_2")};
    case CBseeMsgArr::CRechargeMsg: return {words("notice_tip_1"), name(), words("notice_recharge_tip_1")};
    case CBseeMsgArr::CPlayerLvMsg:
        return {words("notice_tip_1"), name(), words("notice_playerLv_tip_1"), number(),
                words("notice_playerLv_tip_2")};
    }
    // A kind without a case gives no pieces, and getSpellNode then returns an empty row.
    return {};
}

} // namespace

CSpellNode* CBseeMsgArr::getSpellNode() const {
    CSpellNode* row = CSpellNode::create();
    for (eng::Label* piece : piecesOf(*this))
        row->AddChild(piece);
    return row;
}

CSystemMsgMgr* CSystemMsgMgr::GetInstance() {
    return &eng::service<CSystemMsgMgr>();
}

bool CSystemMsgMgr::init() {
    listen(cmd::kBroadcast, this, &CSystemMsgMgr::onRecive_10086);
    return true;
}

void CSystemMsgMgr::msgScrollOver() {
    // Calling pop_front on an empty deque or list is undefined, hence the test.
    if (!queue_.empty())
        queue_.pop_front();
}

void CSystemMsgMgr::onRecive_10086(const Reply& push) {
    eng::log("接收到服务器下pao ma deng.....");
    if (!push.parsed())
        return;
    eng::log("准备解析pao ma deng消息协议");

    CBseeMsgArr message;
    const int kind = push["type"].asInt();
    const JsonView parameters = push["paramList"];
    // The kind is tested before the cast, so that only values from CTempMsg to CPlayerLvMsg become
    // a Kind. The count must match the array exactly, which also keeps the index of the loop below
    // within it.
    if (kind < CBseeMsgArr::CTempMsg || kind > CBseeMsgArr::CPlayerLvMsg || !parameters.isArray() ||
        parameters.size() != std::ssize(message.parameters))
        return;
    message.kind = static_cast<CBseeMsgArr::Kind>(kind);
    for (int i = 0; i < parameters.size(); ++i) {
        // An entry that is not a string leaves its place at the default, and the others keep their
        // positions, on which piecesOf relies.
        if (parameters[i].isString())
            message.parameters[i] = parameters[i].asString();
    }
    queue_.push_back(std::move(message));
}
