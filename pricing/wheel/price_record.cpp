// Packing a host's request for the price models.
#include "pricing/wheel/price_record.hpp"

#include "pricing/lengths.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheelprice {

// Turns the host's request, whose codes arrive as reals, into the record with integer codes, and
// adds the diameter in millimetres beside the one in metres. Measures pass through unchanged. The
// discount and the last reserved element have no place in the record, so a model that needs the
// discount must take it from the inputs.
WHEEL_PRICE_RECORD PACK_WHEEL_PRICE_RECORD(const WHEEL_PRICE_INPUTS& inputs) {
    // Held as an integer first because the record compares it and otherwise passes it through: 0
    // is stored as 10, and 5 stays 5.
    const int construction = storeInt16(inputs.wheelConstructionCode);
    return {
        .rotorMaterialCode = storeInt16(inputs.rotorMaterialCode),
        .rotorDiameter = inputs.rotorDiameter,
        .diameterMm = toMillimetres(inputs.rotorDiameter),
        .wellHeight = inputs.wellHeight,
        .rotorDepth = inputs.rotorDepth,
        .casingVariantFlag = storeInt16(inputs.casingVariantFlag),
        .casingCode = storeInt16(inputs.casingCode),
        .casingWidth = inputs.casingWidth,
        .casingHeight = inputs.casingHeight,
        .casingConstructionCode = storeInt16(inputs.casingConstructionCode),
        .rotorTypeCode = storeInt16(inputs.rotorTypeCode),
        .optionCodeA = storeInt16(inputs.optionCodeA),
        .optionCodeB = storeInt16(inputs.optionCodeB),
        .driveCode = storeInt16(inputs.driveCode),
        .optionFlags = storeInt32(inputs.optionFlags),
        .optionCodeC = storeInt16(inputs.optionCodeC),
        .orientation = storeInt16(inputs.orientation),
        .wheelConstructionCode =
            construction == CONSTRUCTION_INLINE_STANDARD ? CONSTRUCTION_INLINE_STANDARD_PRICED : construction,
        .priceOptionFlag = storeInt16(inputs.priceOptionFlag),
    };
}

}  // namespace quendo::wheelprice
