// Times every request and prints it beside its budget, scaled by the speed of this machine's `expl`.
#include "bench/budget.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace quendo::bench {
namespace {

// printTable's heading repeats this figure as text, so a change here needs the same change there.
constexpr Seconds referenceExpl = 50ns;

// Budget objects in other source files register themselves before main, in an order between files
// that the language leaves open. The map is therefore built on the first call, whichever file
// makes it.
std::map<std::string, Seconds>& budgets() {
    static std::map<std::string, Seconds> byName;
    return byName;
}

/// Keeps the fastest repetition of each benchmark: other work on the machine only ever adds time.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, Seconds> times;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield summary runs such as mean and median; these are not timings
            // of their own and would distort the minimum.
            if (run.run_type != Run::RT_Iteration) continue;
            // The accumulated time covers all iterations of a run, so the quotient is the time of
            // one request.
            const Seconds time(run.cpu_accumulated_time / static_cast<double>(run.iterations));
            // The first run inserts its own time, and the minimum then changes nothing. Later runs
            // find that entry and can only lower it. The bare function name, without the suffixes
            // for settings, is the key that budgets() uses too.
            Seconds& fastest = times.try_emplace(run.run_name.function_name, time).first->second;
            fastest = std::min(fastest, time);
        }
    }
};

template <class Request>
void addBenchmark(const std::string& name, Request request) {
    // The request is captured by copy because the benchmark runs long after this function has
    // returned.
    const auto repeat = [request](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) request();
    };
    benchmark::RegisterBenchmark(name.c_str(), repeat)->MinTime(0.05)->Repetitions(7);
}

void callExpl() {
    // A volatile argument must be read anew at each call, which keeps the compiler from working
    // out the result beforehand.
    static volatile long double argument = -1.2345L;
    benchmark::DoNotOptimize(expl(argument));
}

void printTime(Seconds time) {
    const bool isShort = time < 1ms;
    std::printf(" %9.2f %s", time.count() * (isShort ? 1e6 : 1e3), isShort ? "µs" : "ms");
}

void printTable(const std::map<std::string, Seconds>& times, Seconds explTime) {
    std::printf("expl takes %.1f ns here; scaled figures are for 50 ns.\n\n", explTime.count() * 1e9);
    std::printf("%-52s %12s %12s %12s\n", "request", "measured", "scaled", "budget");
    for (const auto& [name, time] : times) {
        // If expl takes 100 ns here, a request measured at 8 µs scales to 8 * (50 / 100) = 4 µs.
        // That still meets a budget of 4 µs, as only a larger figure is marked.
        const Seconds scaled = time * (referenceExpl / explTime);
        const Seconds allowed = budgets().at(name);
        std::printf("%-52s", name.c_str());
        for (const Seconds figure : {time, scaled, allowed}) printTime(figure);
        std::printf("%s\n", scaled > allowed ? "  over" : "");
    }
}

}  // namespace

Budget::Budget(const std::string& name, Seconds allowed, const std::function<void()>& request) {
    // The name is the key: a second row of the same name would replace this budget and share one
    // line of the table.
    budgets()[name] = allowed;
    addBenchmark(name, request);
}

}  // namespace quendo::bench

int main(int argc, char** argv) {
    using namespace quendo::bench;
    benchmark::Initialize(&argc, argv);
    FastestRuns requests;
    benchmark::RunSpecifiedBenchmarks(&requests);

    FastestRuns yardstick;
    // Registered only after the requests have run, so that expl, which has no budget, stays out of
    // their table, where budgets().at would throw.
    addBenchmark("expl", callExpl);
    // The slash matches because the minimum time and the repetitions are appended to the name. An
    // explicit pattern also keeps a filter from the command line from leaving out the yardstick.
    benchmark::RunSpecifiedBenchmarks(&yardstick, "^expl/");
    printTable(requests.times, yardstick.times.at("expl"));
}
