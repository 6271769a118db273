// A row of the benchmark: a request and the time that it may take.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace quendo::bench {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Defining one adds its row. Budgets hold for a machine on which one `expl` takes 50 ns.
struct Budget {
    Budget(const std::string& name, Seconds allowed, const std::function<void()>& request);
};

}  // namespace quendo::bench
