/*
 * Forwards each lookup to the shared game data, so that callers need not include CData.h for a
 * text.
 */
#include "TextLookup.h"

#include "CData.h"

std::string getConfigOfchinese(std::string_view key) {
    return gameData().getConfigOfchinese(key);
}

std::string getConfigOfPanelDec(std::string_view key) {
    return gameData().getConfigOfPanelDec(key);
}

std::string getLanguageDec(const std::string& title) {
    return gameData().getLanguageDec(title);
}
