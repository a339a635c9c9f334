/*
 * Finds visible texts in two steps: a key leads to a title through a cached table, and the title
 * leads to a text through a hash map built for the current language. Layout labels skip the titles
 * and are looked up by member name and language directly. Each table is kept in an optional whose
 * empty state means unread, so a table that turns out to have no entries is not read again.
 */
#include "config/Texts.h"

#include <array>

Texts::Texts(PackReader read, std::string language) : readText_(std::move(read)), language_(std::move(language)) {}

void Texts::initLanguageDecMap() {
    languageMap_ = readLanguageMap();
    codeKeys_ = panelKeys_ = labels_ = std::nullopt;
}

Texts::LanguageMap Texts::readLanguageMap() const {
    LanguageMap map;
    // Of several rows with the same title the first wins, since try_emplace leaves an existing
    // entry alone.
    for (const JsonView& row : numberedRows(readTable(readText_, "language")))
        map.try_emplace(row["title"].asString(), row[language_].asString());
    return map;
}

const JsonView& Texts::cached(std::optional<JsonView>& cache, const char* table) const {
    if (!cache)
        cache = readTable(readText_, table);
    return *cache;
}

std::string Texts::getLanguageDec(const std::string& title) const {
    if (!languageMap_)
        languageMap_ = readLanguageMap();
    const auto found = languageMap_->find(title);
    return found != languageMap_->end() ? found->second : title;
}

// Reports a missing key and then goes on with the lookup all the same; the hook does not change
// the result.
std::string Texts::textOfKey(const JsonView& titles, const char* table, std::string_view key) const {
    if (missingKey_ && !key.empty() && !titles.has(key))
        missingKey_(table, key);
    return getLanguageDec(titles[key].asString());
}

std::string Texts::getConfigOfchinese(std::string_view key) const {
    return textOfKey(cached(codeKeys_, "chinese")["chinese"], "chinese", key);
}

std::string Texts::getConfigOfPanelDec(std::string_view key) const {
    return textOfKey(cached(panelKeys_, "panel_dec")["dec"], "panel_dec", key);
}

std::optional<std::string> Texts::labelText(std::string_view member) const {
    const JsonView text = cached(labels_, "ccbLanguage")[member][language_];
    return text.exists() ? std::optional(text.asString()) : std::nullopt;
}

std::string Texts::getRewardDec(const JsonView& reward, std::initializer_list<std::string_view> toldWhenGiven) const {
    static constexpr std::array<std::pair<const char*, const char*>, 7> kSentences = {{
        {"energy", "mail_receive_msg_energy"},
        {"money", "mail_receive_msg_money"},
        {"tickets", "mail_receive_msg_tickets"},
        {"pet", "mail_receive_msg_pet"},
        {"gold", "mail_receive_msg_gold"},
        {"point", "mail_receive_msg_point"},
        {"stuff", "mail_receive_msg_stuff"},
    }};
    std::string text;
    // The array sets the order of the sentences. A reward with money 50 and gold 0 gives the money
    // sentence alone, unless toldWhenGiven names gold; then a sentence with 0 follows.
    for (const auto& [kind, key] : kSentences) {
        const int amount = reward[kind].asInt();
        if (amount != 0 || (reward.has(kind) && std::ranges::find(toldWhenGiven, kind) != toldWhenGiven.end()))
            text += doChinese(key, amount);
    }
    return text;
}

std::string Texts::getTicketsName(int type) const {
    static constexpr std::array kKeys = {
        "text_shop_tickets_huo", "text_shop_tickets_shui",   "text_shop_tickets_mu",   "text_shop_tickets_guang",
        "text_shop_tickets_an",  "text_shop_tickets_jin",    "text_shop_tickets_huo1", "text_shop_tickets_shui1",
        "text_shop_tickets_mu1", "text_shop_tickets_guang1", "text_shop_tickets_an1",
    };
    // Types count from 1: type 6 takes kKeys[5], "text_shop_tickets_jin", which also serves for a
    // type outside 1 to 11.
    return getConfigOfchinese(type >= 1 && type <= std::ssize(kKeys) ? kKeys[type - 1] : "text_shop_tickets_jin");
}
