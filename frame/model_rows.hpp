// The catalogue that the library carries: a technical row and a price row for each plate model (see data/README.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/real.hpp"
#include "platform/platform.hpp"

namespace quendo {

// String ids of the two tables. Each ends with a row whose key is the ROW_END_MARKER.
constexpr int firstTechnicalRowId = 16001;
constexpr int firstDoubleSeriesRowId = 16261;
constexpr int lastTechnicalRowId = 16376;
constexpr int firstPriceRowId = 8001;
constexpr int lastPriceRowId = 8353;
constexpr std::string_view ROW_END_MARKER = "ENDDATA";

struct TECH_ROW {
    std::string modelKey;
    int id = 0;               // of its string
    int channelType = 0;      // 1 ribbed, 2 counter-flow, 5 embossed
    int finFlag = 0;          // above 0: the ribs count as fins
    Real plateConductivity;   // W/(m K)
    char surfaceType = 'S';   // 'E' embossed, 'S' smooth, 'D' deeply profiled
    Real embossAngle;         // degrees
    Real plateThickness;      // mm
    Real hotFlowLength;       // m
    Real coldFlowLength;      // m
    Real hotPlateSpacing;     // mm
    Real coldPlateSpacing;    // mm
    Real hotChannelPitch;     // mm
    Real coldChannelPitch;    // mm
    Real embossDepth;         // m
    Real embossPitch;         // mm
    Real moduleEndAllowance;  // mm at each end of a module
    Real diagonal;            // mm
    Real maxModuleLength;     // mm
    Real minModuleLength;     // mm
    Real plateMass;           // kg per plate
    Real moduleFrameMass;     // kg per module
};

/// The prices of a module of one length.
struct PriceSupport {
    Real length;  // mm
    Real priceA;  // plain
    Real priceB;  // construction 4
    Real priceC;  // coated plates
    Real priceD;  // construction 4 with coated plates
};

/// The numbers of a PRICE_ROW that reach a price, in the row's order: two points of a straight line.
struct PRICE_ROW_NUMBERS {
    PriceSupport first, second;
};

/// The text of one row, which may live in `buffer`; "" when there is no such id.
std::string_view LOAD_MODEL_ROW(int id, platform::ResourceBuffer& buffer);

/// The technical row of a string id; nothing for the end row and for an id without a row.
std::optional<TECH_ROW> technicalRowAt(int id);

// The searches ignore blanks around the key, but not its case.

std::optional<TECH_ROW> findSingleSeriesRow(std::string_view key);
bool hasDoubleSeriesRow(std::string_view key);

std::optional<PRICE_ROW_NUMBERS> FIND_PRICE_ROW(const TECH_ROW& model);

/// The longest module of a model, mm: the row's, or 800 where `moduleLimitFlag` is 1 and applies to the key.
Real longestModuleOf(const TECH_ROW& row, std::string_view key, Real moduleLimitFlag);

}  // namespace quendo
