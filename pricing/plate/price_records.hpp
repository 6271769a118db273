// The request and the answer of a plate price. The fields stand in the order of the host's arrays.
#pragma once

#include <array>

#include "frame/real.hpp"
#include "frame/records.hpp"

namespace quendo {

/// Elements 1 to 15 of the host's inputs. A switch is on when it is exactly 1.
/// The host gives the three lengths in m; the single series works on a copy that has them in mm.
struct PRICE_INPUTS {
    Real plateMaterialCode;  // 1: coated plates
    Real variantCode;
    Real constructionCode;
    Real packLength;    // in the stacking direction, damper section included
    Real damperHeight;  // the part of the pack length that the damper takes
    Real damperCode;    // 1, 2: a damper is priced; 10 more for an even module count
    Real accessoryLength;
    Real accessoryCode;
    Real exchangerCount;  // in series
    Real paintedFramework;
    Real individuellTestedTightnessIncTestReport;
    Real closedPlateCuttingEdges;
    Real discountPercent;
    Real accessoryAddOnFlag;
    Real moduleLimitFlag;  // the shorter modules, where a model has them
};
static_assert(elementCount<PRICE_INPUTS> == 15);

/// The same numbers in the order in which the double series echoes them. Its lengths are in m.
struct DOUBLE_PRICE_INPUTS {
    Real plateMaterialCode;
    Real variantCode;
    Real constructionCode;
    Real packLength;
    Real damperHeight;
    Real damperCode;  // 1 one damper, 11 one between two halves of the pack
    Real accessoryLength;
    Real accessoryCode;
    Real accessoryAddOnFlag;
    Real exchangerCount;
    Real paintedFramework;
    Real individuellTestedTightnessIncTestReport;
    Real closedPlateCuttingEdges;
    Real discountPercent;
    Real moduleLimitFlag;
};

/// The PRICE_INPUTS or DOUBLE_PRICE_INPUTS that a price was worked out from.
using PriceInputsEcho = std::array<Real, elementCount<PRICE_INPUTS>>;

/// Prices are in whole units of money; the net ones are after the discount.
struct PRICE_RESULTS {
    Real resultCode;
    PriceInputsEcho inputsEcho;
    Real spare16;
    Real accessoryMass;  // kg; 0 for the double series
    std::array<Real, 3> spare18;
    Real packPrice;
    Real damperPrice;
    Real accessoryPrice;
    Real packPriceNet;
    Real damperPriceNet;
    Real accessoryPriceNet;
    Real damperHeight;   // m
    Real moduleCount;    // of all exchangers
    Real exchangerMass;  // kg, all exchangers with damper frame and accessory
    std::array<Real, 21> spare30;
};
static_assert(elementCount<PRICE_RESULTS> == 51);

/// What the price of a single-series model needs of its technical row.
struct TECH_DATA {
    Real plateThickness;  // mm
    Real unread1;
    Real hotPlateSpacing;   // mm
    Real coldPlateSpacing;  // mm
    std::array<Real, 6> unread4;
    Real moduleEndAllowance;  // mm at each end of a module
    Real minModuleLength;     // mm
    Real maxModuleLength;     // mm
    Real plateMass;           // kg per plate
    Real moduleFrameMass;     // kg per module
};
static_assert(elementCount<TECH_DATA> == 15);

}  // namespace quendo
