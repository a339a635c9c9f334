/*
 * Compares two ways of turning a server reply into a Json::Value: the game's parseJson and
 * RapidJSON's event reader. ValueBuilder receives the events and builds the tree, rapidRead() runs
 * it over a text, and sameJson() checks that both results agree. serverReply makes this check
 * first, because times for different values could not be compared, and then measures both in turn.
 * It reports a table and no figure, so no target depends on the times.
 */
#include "bench/Figures.h"
#include "bench/Replies.h"

#include <fmt/format.h>
#include <rapidjson/reader.h>

#include <bit>
#include <limits>
#include <vector>

namespace bench {
namespace {

/// Builds the game's JSON value from RapidJSON's stream of events.
class ValueBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, ValueBuilder> {
public:
    bool Null() { return add(Json::Value()); }
    bool Bool(bool value) { return add(value); }
    bool Int(int value) { return add(value); }
    // As jsoncpp, a whole number is signed wherever it fits.
    bool Uint(unsigned value) { return add(Json::Int64{value}); }
    bool Int64(std::int64_t value) { return add(Json::Int64{value}); }
    // 9223372036854775807 still becomes an Int64, and one more becomes a UInt64.
    bool Uint64(std::uint64_t value) {
        return value <= std::numeric_limits<Json::Int64>::max() ? add(static_cast<Json::Int64>(value))
                                                                : add(Json::UInt64{value});
    }
    bool Double(double value) { return add(value); }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        // Built from both ends, so that a null character inside the text does not cut it short.
        return add(Json::Value(text, text + length));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Json::objectValue); }
    bool EndObject(rapidjson::SizeType /*members*/) { return close(); }
    bool StartArray() { return open(Json::arrayValue); }
    bool EndArray(rapidjson::SizeType /*elements*/) { return close(); }

    Json::Value root;

private:
    // Gives the slot for the next value: the root, a new element at the end of the open array, or
    // the open object's member named by the last key. In {"a":{"b":1},"c":2} the 1 goes to
    // root["a"]["b"] and, once the inner object is closed, the 2 to root["c"]. A repeated key
    // gives the same slot again, so its last value wins.
    Json::Value& place() {
        if (open_.empty())
            return root;
        Json::Value& container = *open_.back();
        return container.isArray() ? container.append(Json::Value()) : container[key_];
    }
    bool add(Json::Value value) {
        place() = std::move(value);
        return true;
    }
    bool open(Json::ValueType type) {
        Json::Value& opened = place();
        opened = Json::Value(type);
        // The pointer stays good while it is on the stack, because a container gets no new members
        // until the one open inside it is closed.
        open_.push_back(&opened);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json::Value*> open_;
    std::string key_;
};

Json::Value rapidRead(const std::string& text) {
    ValueBuilder builder;
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.c_str());
    reader.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(stream, builder);
    // A member is not moved on return by itself; without std::move the whole tree would be copied.
    return std::move(builder.root);
}

/// Equal in every part, down to the type of each number, which == overlooks.
bool sameJson(const Json::Value& a, const Json::Value& b) {
    if (a.type() != b.type())
        return false;
    // Compares the bits, so 0.0 and -0.0 differ.
    if (a.type() == Json::realValue)
        return std::bit_cast<std::uint64_t>(a.asDouble()) == std::bit_cast<std::uint64_t>(b.asDouble());
    if (a.type() != Json::arrayValue && a.type() != Json::objectValue)
        return a == b;
    // With unequal sizes, y could run past its end in the loop below.
    if (a.size() != b.size())
        return false;
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
        if (x.name() != y.name() || !sameJson(*x, *y))
            return false;
    }
    return true;
}

/// A screen that waits for the server reads its reply before anything else. The game reads it with jsoncpp (parseJson),
/// with which every opening holds its figure; RapidJSON's reader stands beside it, building the same values.
void serverReply(benchmark::State& state) {
    const std::string reply = writeJson(jsonObject({{"result", true}, {"data", eventData()}}));
    state.counters["bytes"] = static_cast<double>(reply.size());
    if (!sameJson(rapidRead(reply), parseJson(reply).raw())) {
        state.SkipWithError("RapidJSON's reader built another value");
        return;
    }
    // Both times include freeing the value, which dies at the end of each statement.
    const std::vector<double> times = medians(state, {[&reply] { benchmark::DoNotOptimize(parseJson(reply)); },
                                                      [&reply] { benchmark::DoNotOptimize(rapidRead(reply)); }});
    const auto row = [&](const char* reader, double time) {
        return std::vector<std::string>{reader, fmt::format("{:.3f}", time), fmt::format("{:.2f}", time / times[0])};
    };
    reportTable(fmt::format("Reading a server reply of {} bytes into the game's JSON values", reply.size()),
                {{"reader", "ms", "x jsoncpp"}, row("jsoncpp", times[0]), row("RapidJSON's SAX reader", times[1])});
}
BENCHMARK(serverReply)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
