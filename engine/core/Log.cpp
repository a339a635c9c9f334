/*
 * Passes diagnostic lines to a replaceable sink or to stderr, and keeps a set of distinct problems
 * until they are collected.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace eng {
namespace {

std::mutex sinkMutex;
std::function<void(const std::string&)> logSink;
/// Pictures are decoded, and their damage reported, on threads of their own.
std::mutex problemsMutex;
std::set<std::string> problems;

} // namespace

void logLine(const std::string& line) {
    // The sink runs under this lock, so it must not log or replace the sink itself.
    const std::lock_guard lock(sinkMutex);
    if (logSink)
        logSink(line);
    else
        std::fputs((line.ends_with('\n') ? line : line + '\n').c_str(), stderr);
}

void setLogSink(std::function<void(const std::string&)> sink) {
    const std::lock_guard lock(sinkMutex);
    logSink = std::move(sink);
}

void reportProblem(const std::string& what) {
    std::unique_lock lock(problemsMutex);
    if (!problems.insert(what).second)
        return;
    // Released first, so that the sink may call takeProblems().
    lock.unlock();
    logLine(what);
}

std::vector<std::string> takeProblems() {
    const std::lock_guard lock(problemsMutex);
    // Once the set is emptied, the same problem can be logged again.
    const auto taken = std::exchange(problems, {});
    return {taken.begin(), taken.end()};
}

} // namespace eng
