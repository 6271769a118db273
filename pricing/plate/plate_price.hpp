// Prices and order codes of plate exchangers, single and double series.
#pragma once

#include <string>
#include <string_view>

#include "frame/call_state.hpp"
#include "frame/model_rows.hpp"
#include "pricing/plate/price_records.hpp"
#include "pricing/refusable.hpp"

namespace quendo {

struct PlateQuote {
    PRICE_RESULTS results;
    std::string orderCode;
};

/// The price of a catalogue model, as GET_PRICE gives it: options that are not sold together are refused.
Refusable<PlateQuote> priceOfferedPlate(const PRICE_INPUTS& inputs, std::string_view key, CALL_STATE& call);

/// The price of a catalogue model with any options, as GET_KORVIL gives it.
Refusable<PlateQuote> priceCataloguePlate(const PRICE_INPUTS& inputs, std::string_view key, CALL_STATE& call);

/// The price of any model from the caller's own data, as GET_PRICECOMPONENT gives it.
/// The double series reads neither `techData` nor `priceRow`.
Refusable<PlateQuote> pricePlateComponent(const PRICE_INPUTS& inputs, std::string_view key, const TECH_DATA& techData,
                                          const PRICE_ROW_NUMBERS& priceRow, CALL_STATE& call);

/// `maxModuleLength` (mm) takes the place of the row's.
TECH_DATA BUILD_TECH_DATA(const TECH_ROW& row, Real maxModuleLength);

}  // namespace quendo
