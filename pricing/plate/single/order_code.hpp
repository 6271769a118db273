// The PLATE_ORDER_CODE of a single-series exchanger, such as "KA0600-1200-027-2EOO-0-0-0-1200".
#pragma once

#include <string>
#include <string_view>

#include "pricing/plate/price_records.hpp"
#include "pricing/plate/single/price.hpp"

namespace quendo::plateprice {

/// The lengths of `inputs` are in mm, and the key has no blanks around it.
std::string BUILD_PLATE_ORDER_CODE(const PRICE_INPUTS& inputs, std::string_view key, const PackModules& modules);

}  // namespace quendo::plateprice
