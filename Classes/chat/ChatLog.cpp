/*
 * Turns one chat message into coloured runs of text (time, name, then body) and ends the line.
 */
#include "chat/ChatLog.h"

#include "base/Format.h"
#include "engine/core/Clock.h"

namespace {

constexpr eng::Color kTimeColor{251, 138, 47};
constexpr eng::Color kNameColor{73, 234, 248};
constexpr float kTimeSize = 26;
constexpr float kTextSize = 28;

} // namespace

void appendToLog(RichTextUI& log, const chatMsgData& message) {
    // Takes the text by value, so that replacing line breaks leaves the stored message as it is.
    const auto append = [&log](std::string text, eng::Color color, float size) {
        // The log makes its own lines, and expects no breaks inside a run.
        std::ranges::replace(text, '\n', ' ');
        log.insertElement(RichItemText::create(0, color, 255, std::move(text), "Helvetica", size));
    };
    const std::tm time = eng::localTime(message.time);
    // tm_mon counts from 0, hence the 1 added: month 2, day 7 at 9:05:02 gives "[ 3/07 09:05:02
    // ]".
    append(formatText("[ %d/%02d %02d:%02d:%02d ] ", time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                      time.tm_sec),
           kTimeColor, kTimeSize);
    append(message.name + ":", kNameColor, kTextSize);
    append(message.text, eng::kWhite, kTextSize);
    log.insertNewLine();
}
