#pragma once

#include "base/Format.h"

#include <string>
#include <string_view>

// CData's text lookups, for short. A key that its table lacks gives the empty text and is reported as a problem.

/// The text of a key that the code or the server uses: `getConfigOfchinese("btn_ok")`.
std::string getConfigOfchinese(std::string_view key);
/// A screen's description line.
std::string getConfigOfPanelDec(std::string_view key);
/// The text of a title from a table; the title itself when it has none.
std::string getLanguageDec(const std::string& title);

/// The text of a key, filled in as by printf: `doChinese("fbMinLevel", level)`.
template <class... Arguments>
std::string doChinese(std::string_view key, const Arguments&... arguments) {
    return formatText(getConfigOfchinese(key), arguments...);
}

/// The text of a title, filled in as by printf.
template <class... Arguments>
std::string doLanguage(const std::string& title, const Arguments&... arguments) {
    return formatText(getLanguageDec(title), arguments...);
}
