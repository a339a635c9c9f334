#include "bench/Figures.h"
#include "bench/Replies.h"
#include "tests/support/JsonAgreement.h"

namespace bench {
namespace {

/// A screen that waits for the server reads its reply before anything else.
void serverReply(benchmark::State& state) {
    const std::string reply = writeJson(jsonObject({{"result", true}, {"data", eventData()}}));
    state.counters["bytes"] = static_cast<double>(reply.size());
    report("Parsing a server reply, against the library's reader",
           ratio(
               state, [&reply] { benchmark::DoNotOptimize(parseJson(reply)); },
               [&reply] { benchmark::DoNotOptimize(test::libraryRead(reply, test::gameSettings())); }),
           0.8, "x");
}
BENCHMARK(serverReply)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
