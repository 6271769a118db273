// The floating-point registers of a thread, as a host sets them and expects to find them again.
#pragma once

#include <array>
#include <cstdint>

namespace quendo::test {

struct FloatingPointState {
    std::uint16_t x87Control;
    std::uint16_t x87Flags;
    std::uint32_t sse;

    bool operator==(const FloatingPointState&) const = default;

    static FloatingPointState current() {
        FloatingPointState state{};
        asm volatile("fnstcw %0; fnstsw %1; stmxcsr %2"
                     : "=m"(state.x87Control), "=m"(state.x87Flags), "=m"(state.sse));
        state.x87Flags &= 0x38FF;  // the condition codes belong to nobody
        return state;
    }

    void install() const {
        std::array<std::uint32_t, 7> environment{x87Control, x87Flags, 0xFFFF};
        asm volatile("fnclex; fldenv %0; ldmxcsr %1" : : "m"(environment), "m"(sse) : "memory");
    }

    /// The state that `action` leaves when it starts from this one.
    FloatingPointState after(auto action) const {
        const FloatingPointState usual = current();
        install();
        action();
        const FloatingPointState left = current();
        usual.install();
        return left;
    }
};

constexpr FloatingPointState awkwardStates[] = {
    {0x0C72, 0, 0xF940},     // traps on invalid, division by zero and overflow; single precision; toward zero
    {0x067F, 0x21, 0x3FA1},  // no traps, but flags of the host's own; double precision; downward
    {0x037F, 0, 0x1F80},     // as the library has it, so that any flag that it leaves shows
};

}  // namespace quendo::test
