#pragma once

#include "base/Format.h"
#include "config/PackReader.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

/// Every visible text, in one language. A key of the code or of a panel stands for a title, and a title for a text.
/// The tables are read on first use. For one thread only.
class Texts {
public:
    /// Told the table ("chinese" or "panel_dec") and the key whenever a key that is not empty has no entry.
    using MissingKeyHook = std::function<void(std::string_view table, std::string_view key)>;

    Texts(PackReader read, std::string language);

    /// Reads the language table, and has the other three read afresh at their next use.
    void initLanguageDecMap();
    const std::string& getCurLanguage() const { return language_; }
    void setMissingKeyHook(MissingKeyHook hook) { missingKey_ = std::move(hook); }

    /// The text of a title; the title itself when it has none.
    std::string getLanguageDec(const std::string& title) const;
    /// The text of a key that the code or the server uses; empty when there is none.
    std::string getConfigOfchinese(std::string_view key) const;
    /// A screen's description line; empty when there is none.
    std::string getConfigOfPanelDec(std::string_view key) const;
    /// The text of the layout labels that have this member name; nothing when they keep their own.
    std::optional<std::string> labelText(std::string_view member) const;

    /// The text of a title, used as a format.
    template <class... Arguments>
    std::string doLanguage(const std::string& title, const Arguments&... arguments) const {
        return formatText(getLanguageDec(title), arguments...);
    }

    /// The text of a key, used as a format.
    template <class... Arguments>
    std::string doChinese(std::string_view key, const Arguments&... arguments) const {
        return formatText(getConfigOfchinese(key), arguments...);
    }

    /// One sentence for each amount of a reward object that is not 0, and for each kind of `toldWhenGiven` that the
    /// object has, whatever its amount.
    std::string getRewardDec(const JsonView& reward, std::initializer_list<std::string_view> toldWhenGiven = {}) const;
    std::string getTicketsName(int type) const;

private:
    using LanguageMap = std::unordered_map<std::string, std::string>;

    LanguageMap readLanguageMap() const;
    const JsonView& cached(std::optional<JsonView>& cache, const char* table) const;
    std::string textOfKey(const JsonView& titles, const char* table, std::string_view key) const;

    PackReader readText_;
    std::string language_;
    MissingKeyHook missingKey_;
    mutable std::optional<LanguageMap> languageMap_;
    mutable std::optional<JsonView> codeKeys_, panelKeys_, labels_;
};
