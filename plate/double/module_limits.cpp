// Module lengths of the double series: the narrower the spacing and the larger the plate, the shorter the module.
#include "plate/double/module_limits.hpp"

#include <algorithm>

#include "frame/maths.hpp"
#include "frame/model_rows.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

// Answers from one table of spacing bands how long a module may be and whether short modules suit
// a pack. The spacing selects a band, then the size or the call's flag selects a column. The
// choice between short and long modules compares how many of each the pack would take.
constexpr int fullLength = 1200;
constexpr int asOthers = 0;  // the size has no limit of its own in this band
// Also zero, but used in the columns of shortest lengths, where it rules short modules out instead
// of lifting a limit.
constexpr int notBuilt = 0;

/// The columns named for a size hold for the packs that are built from plates of that size.
struct SpacingBand {
    Real fromSpacing;
    int shortest, shortest1200;
    int longest1200, longest1000, longest850, longest500;
};

// Rows must stay in falling order of spacing, since a wide spacing meets the lower bounds of all
// narrower bands too: 3.2 mm belongs to the 3.0 row but also exceeds 2.5.
constexpr SpacingBand MODULE_LENGTH_LIMITS[] = {
    {4.5, 1200, 1200, 1200, 1200, 1200, 1000},          //
    {4.0, 1200, 1200, 1100, asOthers, asOthers, 1000},  //
    {3.5, 1200, 1200, 950, asOthers, asOthers, 1000},   //
    {3.0, 1000, 700, 850, 1150, asOthers, 1000},        //
    {2.5, 700, 500, 750, 1100, asOthers, 1000},         //
    {1.9_s, 500, notBuilt, 650, 1050, 1150, 1000},
};
constexpr SpacingBand belowAllBands = {0, 1200, 1200, 1200, 1200, 1200, 1200};

const SpacingBand& bandOf(Real plateSpacing) {
    const SpacingBand* band =
        findRowWhere(MODULE_LENGTH_LIMITS, [&](const SpacingBand& row) { return plateSpacing >= row.fromSpacing; });
    return band ? *band : belowAllBands;
}

ModuleChoice CHECK_MODULE_COUNTS(Real moduleLength, Real packLengthMm, Real plateSize, Real plateSpacing,
                                 const CALL_STATE& call) {
    if (packLengthMm == 0) return ModuleChoice::notAvailable;
    // One short module is enough here. Without this exit, equal counts of one could turn the
    // answer into long modules.
    if (moduleLength >= packLengthMm) return ModuleChoice::shortModules;
    const int longest = GET_MAX_MODULE_LENGTH(storeInt16(plateSize), plateSpacing, call);
    // Size 1000 at 3 mm has modules of 1000 or 1150 mm: a 2000 mm pack takes two of either, so
    // long ones win, while 2200 mm takes three short or two long.
    return CEIL(packLengthMm / moduleLength) == CEIL(packLengthMm / longest) ? ModuleChoice::longModules
                                                                             : ModuleChoice::shortModules;
}

}  // namespace

bool FIND_DOUBLE_MODEL(std::string_view key) { return !contains(key, "K21800/") && hasDoubleSeriesRow(key); }

int GET_MAX_MODULE_LENGTH(int plateSize, Real plateSpacing, const CALL_STATE& call) {
    const SpacingBand& band = bandOf(plateSpacing);
    if (plateSize == 500) return band.longest500;
    if (isOneOf(plateSize, 1000, 2000, 3000) && band.longest1000 != asOthers) return band.longest1000;
    if (isOneOf(plateSize, 850, 1700, 2550) && band.longest850 != asOthers) return band.longest850;
    return call.gSize1200 || plateSize == 2400 ? band.longest1200 : fullLength;
}

int GET_MIN_MODULE_LENGTH(Real plateSpacing, Real plateSize, const CALL_STATE& call) {
    const SpacingBand& band = bandOf(plateSpacing);
    return call.gSize1200 || plateSize == 2400 ? band.shortest1200 : band.shortest;
}

// The minimum matters because the shortest length can exceed the longest: at 4 mm, 1200 mm plates
// have 1200 against 1100, which gives 1100.
Real GET_MODULE_LENGTH_LIMIT(int plateSize, Real plateSpacing, const CALL_STATE& call) {
    return std::min(GET_MIN_MODULE_LENGTH(plateSpacing, plateSize, call),
                    GET_MAX_MODULE_LENGTH(plateSize, plateSpacing, call));
}

ModuleChoice CHECK_MODULE_SPLIT(Real plateSpacing, Real packLengthMm, Real plateSize, const CALL_STATE& call) {
    const SpacingBand& band = bandOf(plateSpacing);
    const int moduleLength = isOneOf(plateSize, 1200, 2400) ? band.shortest1200 : band.shortest;
    // A zero length has to stop here, because the module count divides by it.
    if (moduleLength == notBuilt) return ModuleChoice::notAvailable;
    return CHECK_MODULE_COUNTS(moduleLength, packLengthMm, plateSize, plateSpacing, call);
}

}  // namespace quendo
