// How many modules a double-series pack is priced, weighed and ordered with.
#pragma once

#include <string_view>

#include "frame/call_state.hpp"
#include "frame/real.hpp"
#include "plate/double/module_limits.hpp"

namespace quendo::plateprice {

/// How a pack of this length, m, is built when short modules are asked for.
ModuleChoice CHECK_DOUBLE_MODULE_SPLIT(std::string_view key, Real packLength, const CALL_STATE& call);

/// Whether one short module holds the pack, m: then it is the same exchanger with short modules or without, and has
/// the same order code.
bool fitsOneShortModule(std::string_view key, Real packLength, const CALL_STATE& call);

/// The module length of a model as it is built, mm.
int GET_PACK_MODULE_LENGTH(std::string_view key, bool wantsShortModules, const CALL_STATE& call);

/// The nominal count that the price works with: one module for each 1.2 m of the length, for size 500 each metre.
Real COUNT_DOUBLE_MODULES(Real plateSize, Real length);

/// The count by the model's own module length.
Real COUNT_DOUBLE_MODULES(Real plateSize, Real length, std::string_view key, bool wantsShortModules,
                          const CALL_STATE& call);

}  // namespace quendo::plateprice
