// The models of the double series that are offered, and how long their modules may be. Sizes and lengths are in mm.
#pragma once

#include <string_view>

#include "frame/call_state.hpp"
#include "frame/real.hpp"

namespace quendo {

/// Whether the key names a double-series model on offer. Size 1800 has rows, but is never offered.
bool FIND_DOUBLE_MODEL(std::string_view key);

int GET_MAX_MODULE_LENGTH(int plateSize, Real plateSpacing, const CALL_STATE& call);

/// The length of the short modules that a request may ask for; 0 where none are built.
int GET_MIN_MODULE_LENGTH(Real plateSpacing, Real plateSize, const CALL_STATE& call);

/// The smaller of the two lengths above.
Real GET_MODULE_LENGTH_LIMIT(int plateSize, Real plateSpacing, const CALL_STATE& call);

/// How a pack is built when short modules are asked for.
enum class ModuleChoice {
    notAvailable,
    shortModules,
    longModules,  // the short ones would be no more in number
};

ModuleChoice CHECK_MODULE_SPLIT(Real plateSpacing, Real packLengthMm, Real plateSize, const CALL_STATE& call);

}  // namespace quendo
