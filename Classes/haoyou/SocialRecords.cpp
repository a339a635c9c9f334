/*
 * Turns the server's JSON into player and mail records and defines the order of the friend list. A
 * mail can be built from a list entry or from its full content; both share a common heading, and
 * each leaves the fields that it does not read at their defaults.
 */
#include "haoyou/SocialRecords.h"

namespace {

// The orders by a pet's values need a leader pet. PlayerId has no case and gets 0 for everybody,
// which leaves the decision to the id.
double sortKey(const haoyou_data& player, int order) {
    switch (order) {
    case FriendOrder::Attribute: return player.leaderPet->attribute;
    case FriendOrder::Attack: return player.leaderPet->attack;
    case FriendOrder::HitPoints: return player.leaderPet->hp;
    case FriendOrder::Recovery: return player.leaderPet->reply;
    case FriendOrder::LastLogin: return player.time;
    case FriendOrder::Race: return player.leaderPet->race;
    default: return 0;
    }
}

/// What the list and the content of a mail both tell.
mailObj mailHeading(const JsonView& source) {
    mailObj mail;
    mail.isReceive = source["isReceive"].asBool();
    mail.isEnClose = source["isEnClose"].asBool();
    mail.id = source["id"].asInt();
    mail.title = source["title"].asString();
    mail.content = source["content"].asString();
    return mail;
}

} // namespace

haoyou_data haoyou_data::fromJson(const JsonView& player) {
    return {
        .nickname = player["nickname"].asString(),
        .level = player["level"].asInt(),
        .time = player["time"].asDouble(),
        .friendType = player["friendType"].asInt(),
        .id = player["id"].asInt(),
        .leaderPet = heroItemData::fromJson(player["petInfo"]),
    };
}

bool friendGoesBefore(const haoyou_data& a, const haoyou_data& b, int order) {
    // Without this check an unknown order would get equal keys and sort by id.
    if (order < FriendOrder::PlayerId || order > FriendOrder::Race)
        return false;
    // Pairs compare the key first: with attack 50 for both, id 3 goes before id 7, but attack 40
    // with id 9 goes before either.
    return std::pair(sortKey(a, order), a.id) < std::pair(sortKey(b, order), b.id);
}

mailObj mailObj::fromListEntry(const JsonView& mail) {
    mailObj entry = mailHeading(mail);
    entry.type = mail["type"].asInt();
    entry.petId = mail["petId"].asInt();
    entry.isReaded = mail["isReaded"].asBool();
    entry.sendTime = mail["sendTime"].asDouble();
    entry.sender = mail["sender"].asString();
    return entry;
}

mailObj mailObj::fromContent(const JsonView& mail) {
    mailObj content = mailHeading(mail);
    // The content names the type "mailType", where the list says "type". It has no sender, time or
    // read state here, so isReaded stays false in this record.
    content.type = mail["mailType"].asInt();
    content.money = mail["money"].asInt();
    content.gold = mail["gold"].asInt();
    content.point = mail["point"].asInt();
    content.energy = mail["energy"].asInt();
    content.petIdList = mail["petIdList"];
    content.stuffDict = mail["stuffDict"];
    content.levelTicketsList = mail["levelTicketsList"];
    return content;
}
