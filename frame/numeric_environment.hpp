// The floating-point environment of every calculation: extended precision, ties to even, no traps.
#pragma once

#include <array>
#include <cstdint>

namespace quendo {

/// Sets the library's environment for its lifetime, and then gives the host's back with the flags that it had.
class NumericEnvironment {
public:
    NumericEnvironment() noexcept;
    ~NumericEnvironment();
    NumericEnvironment(const NumericEnvironment&) = delete;
    NumericEnvironment& operator=(const NumericEnvironment&) = delete;

private:
    std::array<std::uint32_t, 7> hostX87_{};
    std::uint32_t hostSse_ = 0;
};

/// Sets the library's environment anew after a call into the system, whose drivers and hooks may have changed it.
void restoreNumericEnvironment() noexcept;

}  // namespace quendo
