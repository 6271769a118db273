// The floating-point environment, set through the x87 and SSE registers: <cfenv> knows no precision control.
#include "frame/numeric_environment.hpp"

namespace quendo {
namespace {

constexpr std::uint16_t x87Control = 0x037F;  // all traps masked, 64-bit significand, to nearest
constexpr std::uint32_t sseControl = 0x1F80;  // all traps masked, to nearest, denormals kept

}  // namespace

// The "fn" forms do not wait, so a trap that the host has left pending does not fire inside the library.
NumericEnvironment::NumericEnvironment() noexcept {
    asm volatile("fnstenv %0; stmxcsr %1" : "=m"(hostX87_), "=m"(hostSse_) : : "memory");
    restoreNumericEnvironment();
}

NumericEnvironment::~NumericEnvironment() {
    asm volatile("fldenv %0; ldmxcsr %1" : : "m"(hostX87_), "m"(hostSse_) : "memory");
}

void restoreNumericEnvironment() noexcept {
    asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(x87Control), "m"(sseControl) : "memory");
}

}  // namespace quendo
