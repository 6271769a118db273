// The DOUBLE_PLATE_ORDER_CODE of a double-series exchanger, such as "K2A1200-1200-027-2EOO-2-2-0-1200".
#pragma once

#include <string>
#include <string_view>

#include "frame/call_state.hpp"
#include "pricing/plate/price_records.hpp"

namespace quendo::plateprice {

/// The modules that an order is delivered in.
struct OrderedModules {
    Real count;     // of all exchangers
    int sizeClass;  // 0 one module, 2 several, 4 several short ones; 1 more when the face is built from small plates
};

/// The digit, and the module count that it stands for.
OrderedModules GET_DOUBLE_SIZE_CLASS_DIGIT(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key,
                                           const CALL_STATE& call);

std::string BUILD_DOUBLE_PLATE_ORDER_CODE(const DOUBLE_PRICE_INPUTS& inputs, std::string_view key, int sizeClass);

}  // namespace quendo::plateprice
