// System mail and friend mail. The client asks for its list once, and merges what is pushed into it.

#include "server/features/Mail.h"

#include "base/Utf8.h"
#include "server/features/Friendships.h"
#include "server/game/Feature.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kSystemMail = 0;
constexpr int kFriendMail = 1;
constexpr std::size_t kLongestText = 400;
constexpr int kMostFriendMails = 100;
/// So many of the longest mails fit into a frame.
constexpr Json::ArrayIndex kMailsPerMessage = 16;

// The defaults describe an unread system mail without an attachment, so callers name just the
// fields that differ. Reading and claiming are separate states: a mail can be read while its
// attachment still waits.
struct Mail {
    int type = kSystemMail;
    std::string sender, title, text;
    Time sent = 0;
    Reward attachment;
    bool read = false, claimed = false;
    STORED_FIELDS(type, sender, title, text, sent, attachment, read, claimed)

    [[nodiscard]] bool isClaimable() const { return !claimed && !attachment.empty(); }
};

struct Mailbox {
    static constexpr const char* kSection = "mail";
    std::map<int, Mail> mails; ///< by id
    STORED_FIELDS(mails)
};

std::map<int, Mail>& mailsOf(Player& player) {
    return player.section<Mailbox>().mails;
}

/// What the list and the content of a mail both tell.
Json::Value headingJson(int id, const Mail& mail) {
    return jsonObject({
        {"id", id},
        {"title", mail.title},
        {"content", mail.text},
        {"isEnClose", mail.attachment.empty() ? 0 : 1},
        {"isReceive", mail.claimed ? 1 : 0},
    });
}

// Adds to the heading what the list alone shows. The flags go out as 0 or 1 rather than as
// booleans, and petId is 0 for every mail.
Json::Value listEntryJson(int id, const Mail& mail) {
    Json::Value entry = headingJson(id, mail);
    entry["type"] = mail.type;
    entry["sender"] = mail.sender;
    entry["sendTime"] = mail.sent;
    entry["isReaded"] = mail.read ? 1 : 0;
    entry["petId"] = 0;
    return entry;
}

// Both kinds of mail end up here: the mail is stored first, then pushed as a list of one entry,
// which the client merges into the list it has.
void deliver(Player& to, const Mail& mail) {
    // Nobody would ever read it.
    if (to.seeded)
        return;
    // The id comes from the world and not from the size of the mailbox, which shrinks when mails
    // are deleted.
    const int id = to.world.nextId("mail");
    mailsOf(to)[id] = mail;
    to.push(cmd::kMailList, ok({{"data", jsonArray({listEntryJson(id, mail)})}}));
}

/// Pushes all pages but the last, which it returns.
Json::Value listMails(Player& me, const JsonView& = {}) {
    Json::Value page = jsonArray();
    // A full page is pushed only when another mail follows it, so the reply carries the end of the
    // list. With 16 mails nothing is pushed; with 17, one page of 16 is pushed and the reply holds
    // one mail. An empty mailbox gives an empty page.
    for (const auto& [id, mail] : mailsOf(me)) {
        if (page.size() == kMailsPerMessage)
            me.push(cmd::kMailList, ok({{"data", std::exchange(page, jsonArray())}}));
        page.append(listEntryJson(id, mail));
    }
    return ok({{"data", page}});
}

// All checks come before the delivery, so a refused mail leaves the recipient's mailbox unchanged
// and emits no event.
Json::Value writeMail(Player& me, const JsonView& request) {
    Player& to = required(me.world.findPlayer(request["pname"].asString()), "no_exist_user");
    // The text is made valid before its length is measured, so the limit applies to what will be
    // stored.
    const std::string text = utf8::makeValid(request["content"].asString());
    const auto isFriendMail = [](const auto& entry) { return entry.second.type == kFriendMail; };
    require(areFriends(me, to.id), "server_mailNoFriend");
    require(utf8::length(text) <= kLongestText, "server_mailTooLong");
    // System mails do not count towards the limit, so gifts cannot shut friends out. Read friend
    // mails do count until they are deleted. With 99 of them one more is accepted, with 100 none.
    require(std::ranges::count_if(mailsOf(to), isFriendMail) < kMostFriendMails, "server_mailboxFull");
    sendFriendMail(to, me, text, me.world.now());
    me.emit(event::MailSent{});
    return ok();
}

// Marks the mail as read and shows what is attached, but pays nothing; that is left to
// claimAttachments.
Json::Value readMail(Player& me, const JsonView& request) {
    const int id = request["mailID"].asInt();
    // Checked first because at() throws its own exception for an unknown id.
    require(mailsOf(me).contains(id));
    Mail& mail = mailsOf(me).at(id);
    mail.read = true;

    const Json::Value goods = mail.attachment.toJson();
    Json::Value content = headingJson(id, mail);
    content["mailType"] = mail.type;
    content["money"] = mail.attachment.coins;
    content["gold"] = mail.attachment.crystals;
    content["point"] = mail.attachment.points;
    content["energy"] = mail.attachment.stamina;
    content["petIdList"] = goods["pet"];
    content["stuffDict"] = goods["stuff"];
    content["levelTicketsList"] = goods["tickets"];
    return ok({{"data", content}});
}

// Refuses to delete a mail whose attachment is still to be claimed. Ids that are not in the
// mailbox pass and are echoed in the reply like the others, so repeating a deletion succeeds.
Json::Value deleteMails(Player& me, const JsonView& request) {
    auto& mails = mailsOf(me);
    const std::vector<int> ids = request["mailList"].asInts();
    for (const int id : ids) {
        require(!mails.contains(id) || !mails.at(id).isClaimable(), "mail_enclose");
        mails.erase(id);
    }
    return ok({{"delMailList", jsonArray(ids)}});
}

// Adds up the attachments of all listed mails and pays them in one grant. Unknown ids, mails
// without an attachment and mails already claimed are skipped, and the reply names just the ids
// that were paid.
Json::Value claimAttachments(Player& me, const JsonView& request) {
    Reward total;
    std::vector<int> claimed;
    for (const int id : request["mailList"].asInts()) {
        const auto found = mailsOf(me).find(id);
        if (found == mailsOf(me).end() || !found->second.isClaimable())
            continue;
        // Marked within the loop, so an id that is listed twice is no longer claimable the second
        // time and pays once. Claiming also counts as reading.
        found->second.claimed = found->second.read = true;
        total += found->second.attachment;
        claimed.push_back(id);
    }
    // The request fails only if not one of the mails could be claimed.
    require(!claimed.empty(), kAlreadyClaimed);
    me.grant(total);
    return ok({{"recMailList", jsonArray(claimed)}, {"itemInfo", total.summary()}});
}

// Backdates the first three mails by six days, two days and a quarter of a day, so that the
// mailbox looks used. The last one is sent as of now and carries the welcome gift.
void fillVeteranMailbox(Player& me, const event::VeteranCreated&) {
    const Time now = me.world.now();
    deliver(me, {.title = "server_mailTip", .sent = now - 6 * kSecondsPerDay, .read = true});
    deliver(me, {.title = "server_mailSnacks", .sent = now - 2 * kSecondsPerDay, .attachment = {.pets = {238, 239}}});
    deliver(me, {.title = "server_mailHiring", .sent = now - kSecondsPerDay / 4});
    sendSystemMail(me, "server_mailWelcomeBack", {}, {.stamina = 20, .coins = 3000, .crystals = 30, .points = 200});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kMailList, listMails);
    on.command(cmd::kSendMail, writeMail);
    on.command(cmd::kReadMail, readMail);
    on.command(cmd::kDeleteMail, deleteMails);
    on.command(cmd::kClaimMail, claimAttachments);
    // listMails pushes all pages but the last and returns that one, so it has to be pushed here,
    // where no reply would carry it.
    on.event<event::Reconnected>([](Player& me, auto) { me.push(cmd::kMailList, listMails(me)); });
    on.event<event::VeteranCreated>(fillVeteranMailbox);
});

} // namespace

// Leaves the type at its default, which is system mail, and the sender empty.
void sendSystemMail(Player& to, const std::string& titleKey, const std::string& text, const Reward& attachment) {
    deliver(to, {.title = titleKey, .text = text, .sent = to.world.now(), .attachment = attachment});
}

// Has no title. The sender's name is copied into the mail, so the mail keeps the name as it was
// when it was sent.
void sendFriendMail(Player& to, const Player& from, const std::string& text, Time sent) {
    deliver(to, {.type = kFriendMail, .sender = from.name, .text = text, .sent = sent});
}

} // namespace server
