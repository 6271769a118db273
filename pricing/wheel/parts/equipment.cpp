// The prices of rotor types, drives and options in the part-price model.
#include "pricing/wheel/parts/equipment.hpp"

#include <string>

#include "pricing/lengths.hpp"
#include "pricing/wheel/option_flags.hpp"
#include "pricing/wheel/parts/base_rates.hpp"

namespace quendo::wheelprice {
namespace {

// Adds up what rotor type, drive and options cost for one wheel; part_price_model.cpp adds the sum
// to the casing's price before the cost factor. equipmentPrice is the one entry point and calls a
// helper per kind of equipment. The helpers look up a table by code and diameter or apply a linear
// formula, and yield 0 where nothing matches, so a missing row makes an item free and never
// refuses the wheel. Bands are chosen by the diameter in mm, while formulas per metre take the
// rotor diameter in m.
constexpr Extended markup = 4;  // on rotor types and drive belts

// Rows of one type must stand in ascending order of diameter, because the search takes the first
// that fits.
struct RotorTypePrice {
    int type;
    Real upToDiameter;  // mm; the first row that reaches the diameter counts
    Real price;
};

// The price list's bands begin at 500 mm, and a smaller rotor takes the first one. Beyond the last band a type keeps
// the last price where the list gives one.
constexpr RotorTypePrice sorptionTypePrices[] = {
    // Type 2
    {2, 1100, 393},
    {2, 2200, 465},
    {2, unlimited, 555},
    // Type 3
    {3, 1100, 450},
    {3, 2200, 522},
    {3, unlimited, 612},
    // Type 4, and 16 to 20
    {4, 700, 220},
    {4, 1100, 233},
    {4, 1300, 225},
    {4, 1700, 233},
    {4, 2500, 273},
    {4, 2900, 377},
    {4, unlimited, 427},
    // Type 6, and 11 to 15
    {6, 600, 115},
    {6, 1100, 127},
    {6, 1300, 101},
    {6, 1700, 105},
    {6, 2500, 121},
    {6, 3800, 144},
    // Type 7
    {7, 600, 86},
    {7, 1100, 102},
    {7, 1300, 101},
    {7, 1700, 105},
    {7, 2500, 121},
    {7, 3800, 144},
};

// Types 6 and 7 run on without limit here, while in the sorption list they end at 3800 mm.
constexpr RotorTypePrice otherTypePrices[] = {
    // Type 2
    {2, 1500, 393},
    {2, 2500, 465},
    {2, unlimited, 555},
    // Type 3
    {3, 1500, 450},
    {3, 2500, 522},
    {3, unlimited, 612},
    // Type 4, and 16 to 20
    {4, 800, 220},
    {4, 1100, 233},
    {4, 1500, 225},
    {4, 2100, 233},
    {4, 2500, 273},
    {4, 2900, 282},
    {4, unlimited, 425},
    // Type 6, and 11 to 15
    {6, 900, 115},
    {6, 1100, 127},
    {6, 1500, 101},
    {6, 2100, 105},
    {6, 3100, 121},
    {6, unlimited, 144},
    // Type 7
    {7, 900, 86},
    {7, 1100, 102},
    {7, 1500, 101},
    {7, 2100, 105},
    {7, 3100, 121},
    {7, unlimited, 144},
};

// Expects a type already reduced by basicRotorType, since the tables have no rows for 11 to 20.
// Type 4 at 1400 mm costs 233 * 4 = 932 with a sorption material and 225 * 4 = 900 with another.
Real CALC_ROTOR_TYPE_PRICE(int material, Real diameterMm, int type) {
    const auto fits = [&](const RotorTypePrice& row) { return row.type == type && diameterMm <= row.upToDiameter; };
    const RotorTypePrice* row = sorptionMaterials.contains(material) ? findRowWhere(sorptionTypePrices, fits)
                                                                     : findRowWhere(otherTypePrices, fits);
    return row ? row->price * markup : 0;
}

struct DrivePrice {
    int drive;
    Range diameters;  // mm
    Extended fixed, perMetreOfDiameter;
};

// The bands of a drive meet without overlap: exactly 1100 mm belongs to the second row.
constexpr DrivePrice drivePrices[] = {
    // "R"
    {DRIVE_R, {500, below(1100)}, 0, 3.1415_s * 0.75_s},
    {DRIVE_R, {1100, below(1500)}, 0, 3.1415_s * 1.25_s},
    {DRIVE_R, {1500, 3800}, 0, 3.1415_s * 2.35_s},
    // "P"
    {DRIVE_P, {500, below(1100)}, -0.95_s, 41.5_s},
    {DRIVE_P, {1100, below(1700)}, 33 + 0.63_s, 3.1415_s * 3.2_s},
    {DRIVE_P, {1700, 3800}, 33 + 0.63_s, 3.1415_s * 4},
};

// The row is picked by the diameter in mm, but the rate is multiplied by the rotor diameter in m.
// A "P" drive at 2000 mm and 2 m gives 4 * (12.566 * 2 + 33.63) = 235.05. Outside 500 to 3800 mm
// the result is 0.
Real CALC_DRIVE_PRICE(const WHEEL_PRICE_RECORD& wheel) {
    const DrivePrice* row = findRowWhere(drivePrices, [&](const DrivePrice& price) {
        return price.drive == wheel.driveCode && price.diameters.contains(wheel.diameterMm);
    });
    return row ? markup * (row->perMetreOfDiameter * wheel.rotorDiameter + row->fixed) : 0;
}

// Goes by the code alone, so it is charged even at diameters for which CALC_DRIVE_PRICE finds no
// row, and it takes no markup.
Real CALC_DRIVE_EXTRA_PRICE(int driveCode) { return isOneOf(driveCode, DRIVE_R, DRIVE_P) ? 57 : 0; }

Real CALC_OPTION_B_PRICE(Real diameter) { return 21 * diameter + 30.5_s; }

Real CALC_OPTION_C_PRICE(int optionCodeC) { return optionCodeC == 1 ? 72 : 0; }

constexpr Extended priceOfRa = 60;
constexpr Extended priceOfRb = 1000;
constexpr Extended priceOfRc = 1000;
constexpr Extended priceOfRd = 80;
constexpr Extended priceOfRe = 180;
constexpr Extended priceOfCi = 276 / quotedCostFactor;
constexpr Extended priceOfDbPerSquareMetre = 60;

/// By the diameter in mm; other sizes have no price.
constexpr Band fixedPricesOfDb[] = {
    {{500, 1100}, 75},
    {{above(1100), 3800}, 150},
};

/// Goes by the face of the standard casing.
Real CALC_OPTION_DB_PRICE(const Casing& casing, Real diameterMm) {
    constexpr Real largestSide = 3950;  // mm
    const Real side = toMillimetres(GET_LARGER(casing.width, casing.height));
    // A casing without a size of its own, or with a side above the limit, is priced by the rotor's
    // diameter instead.
    const bool goesByCasing = (casing.width > 0 || casing.height > 0) && side <= largestSide;
    const Real diameter = goesByCasing ? standardDiameterFor(side) : diameterMm;

    const Real fixedPart = bandValue(fixedPricesOfDb, diameter);
    // Without a fixed price the whole option is free, including the part that goes by the face.
    if (fixedPart == 0) return 0;
    const Real face = square(diameter + 100) / 1e6;  // m²
    // Adding 0.5 before INT rounds to a whole amount, and the factor comes after that. For 2000
    // mm: 60 * 4.41 + 150 = 414.6, rounded to 415, times 1.08 is 448.2.
    return 1.08_s * INT(priceOfDbPerSquareMetre * face + fixedPart + 0.5);
}

Real CALC_WHEEL_OPTION_SURCHARGE(int optionFlags, const Casing& casing, Real diameterMm) {
    // The flags travel as the decimal text of the number, which has no leading zeros.
    const WHEEL_OPTION_FLAGS ordered = readOptionFlags(std::to_string(optionFlags));
    Real surcharge = ordered.db ? CALC_OPTION_DB_PRICE(casing, diameterMm) : Real(0);
    if (ordered.ra) surcharge += priceOfRa;
    if (ordered.rb) surcharge += priceOfRb;
    if (ordered.rc) surcharge += priceOfRc;
    if (ordered.rd) surcharge += priceOfRd;
    if (ordered.re) surcharge += priceOfRe;
    if (ordered.ci) surcharge += priceOfCi;
    return surcharge;
}

}  // namespace

Extended equipmentPrice(const WHEEL_PRICE_RECORD& wheel, const Casing& casing) {
    const Real optionB = wheel.optionCodeB > 0 ? CALC_OPTION_B_PRICE(wheel.rotorDiameter) : Real(0);
    return CALC_WHEEL_OPTION_SURCHARGE(wheel.optionFlags, casing, wheel.diameterMm) +
           CALC_ROTOR_TYPE_PRICE(wheel.rotorMaterialCode, wheel.diameterMm, basicRotorType(wheel.rotorTypeCode)) +
           optionB + CALC_DRIVE_PRICE(wheel) + CALC_DRIVE_EXTRA_PRICE(wheel.driveCode) +
           CALC_OPTION_C_PRICE(wheel.optionCodeC);
}

}  // namespace quendo::wheelprice
