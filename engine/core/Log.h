#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// Writes one diagnostic line. Any thread may log.
void logLine(const std::string& line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

/// Sends the lines somewhere other than the standard error stream; an empty function sends them there again.
void setLogSink(std::function<void(const std::string&)> sink);

/// Tells of something that the pack lacks or holds damaged: a file, a text key, a layout member. Each distinct problem
/// is logged once and remembered. Main thread only.
void reportProblem(const std::string& what);
/// The problems reported since the last call.
std::vector<std::string> takeProblems();

} // namespace eng
