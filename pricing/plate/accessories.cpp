// An accessory is priced as a sum of parts: a recipe names them, and the plate size gives their prices.
#include "pricing/plate/accessories.hpp"

#include <array>

#include "frame/maths.hpp"
#include "frame/tables.hpp"

namespace quendo::plateprice {
namespace {

constexpr Extended paintFactor = 1.2_s;
// Added after the paint factor, so painting does not raise it.
constexpr Extended addOnAmount = 5;

// In the rows for 200, 300 and 415 the last three columns are 0: there accessory 3 comes to 0 and
// the pieces add nothing.
constexpr AccessoryRates commonRates[] = {
    // size, section A, section B, per extra metre, size factor, piece A, piece B
    {200, {104, 132}, {97, 125}, 7, 0, 0, 0},
    {300, {120, 157}, {107, 143}, 14, 0, 0, 0},
    {415, {136, 182}, {116, 162}, 20, 0, 0, 0},
    {425, {136, 182}, {116, 162}, 20, 1.3_s, 116, 70},
    {490, {153, 207}, {126, 181}, 27, 1.4_s, 116, 70},
    {600, {169, 232}, {136, 199}, 33, 1.5_s, 116, 70},
    {700, {185, 257}, {146, 219}, 39, 1.5_s, 148, 70},
    {750, {185, 257}, {146, 219}, 39, 1.5_s, 148, 70},
    {800, {201, 282}, {155, 236}, 46, 1.5_s, 148, 70},
    {850, {201, 282}, {155, 236}, 46, 1.4_s, 148, 70},
    {1000, {232, 332}, {174, 273}, 59, 1.4_s, 148, 70},
    {1200, {264, 381}, {193, 310}, 71, 1.4_s, 148, 70},
    {1400, {333, 477}, {243, 387}, 90, 1.15_s, 185, 70},
    {1500, {333, 477}, {243, 387}, 90, 1.15_s, 185, 70},
    {1700, {377, 541}, {272, 432}, 102, 1.15_s, 185, 70},
    {2000, {446, 635}, {325, 513}, 122, 1.15_s, 185, 70},
    {2250, {515, 730}, {374, 589}, 141, 1.15_s, 370, 140},
    {2400, {537, 762}, {390, 615}, 148, 1.15_s, 370, 140},
    {2550, {537, 762}, {390, 615}, 148, 1.15_s, 370, 140},
    {3000, {673, 952}, {488, 766}, 185, 1.15_s, 370, 140},
};

// Sizes that the single series lacks; doubleAccessoryRates looks here before it turns to the
// common rows.
constexpr AccessoryRates doubleOnlyRates[] = {
    {500, {153, 207}, {126, 181}, 27, 1.4_s, 116, 70},
    {1800, {400, 572}, {290, 459}, 109, 1.15_s, 185, 70},
};

/// A section is named for its kind, A or B, and for the length that it covers.
enum class Part {
    // Must stay the first value, 0: a recipe with fewer than five parts has its remaining slots
    // filled with it, and they cost nothing.
    none,
    ownLengthA,
    ownLengthB,
    platesB,
    halfThePlatesB,
    halfWithDamperA,
    damperB,
    damperBySizeB,
    piecesA,
    piecesB,
};
using enum Part;

// A part listed twice is charged twice, as accessory 15 does with its half sections and its
// pieces.
struct Recipe {
    AccessoryCodes codes;
    std::array<Part, 5> parts;
};
// Each code stands in one row only; keep it so when adding codes, since a lookup yields a single
// recipe.
constexpr Recipe recipes[] = {
    {{9, 14}, {ownLengthB}},
    {{35}, {ownLengthB, piecesA}},
    {{1, 2}, {ownLengthA}},
    {{32}, {ownLengthA, piecesA}},
    {{13, 43}, {platesB, damperB, piecesB}},
    {{4}, {halfThePlatesB, halfWithDamperA}},
    {{15}, {halfThePlatesB, halfThePlatesB, damperB, piecesB, piecesB}},
    {{33}, {halfThePlatesB, halfWithDamperA, piecesA}},
    {{3}, {damperBySizeB}},
    {{10, 17, 41}, {damperB}},
    {{7, 8, 39, 40}, {ownLengthA, damperB}},
    {{34, 38}, {ownLengthA, damperB, piecesA}},
    {{12, 42}, {halfThePlatesB, halfWithDamperA, damperB}},
    {{37, 44}, {halfThePlatesB, halfWithDamperA, damperB, piecesA}},
};

/// The extra metres are counted over `span`.
Real sectionPrice(const SectionPrices& prices, Real perExtraMetre, Real length, Real span) {
    // The line also runs on below 200 and above 900 mm. For size 200, section A, a length of 550
    // and a span of 1500 give 104 + 350 * 28 / 700 = 118, plus one extra metre at 7, so 125. A
    // span of 1000 adds nothing yet, 1001 adds the first rate and 2002 the second.
    return prices.at200 + (length - 200) * (prices.at900 - prices.at200) / 700 + INT(span / 1001) * perExtraMetre;
}

// Kind A takes its span separately, because an accessory's own length sets the base price while
// the plates' length can set the extra metres.
Real GET_ACCESSORY_PRICE_A(const AccessoryRates& rates, Real length, Real span) {
    return sectionPrice(rates.sectionA, rates.perExtraMetre, length, span);
}

Real GET_ACCESSORY_PRICE_B(const AccessoryRates& rates, Real length) {
    return sectionPrice(rates.sectionB, rates.perExtraMetre, length, length);
}

// At least one piece is charged. At 148 each, a pack of 2500 mm costs 148 and one of 2501 mm costs
// 296.
Real piecesPrice(Real perPiece, Real packLength) { return (INT(packLength / 2501) + 1) * perPiece; }

Real GET_PIECE_SURCHARGE_A(const AccessoryRates& rates, Real packLength) {
    return piecesPrice(rates.pieceA, packLength);
}

Real GET_PIECE_SURCHARGE_B(const AccessoryRates& rates, Real packLength) {
    return piecesPrice(rates.pieceB, packLength);
}

Extended partPrice(Part part, const Accessory& accessory, const AccessoryRates& rates) {
    // The damper section is taken out before the plates are halved. A pack of 2000 with a damper
    // of 300 has 1700 of plates: one half covers 850, the other with the damper 1150, together the
    // whole pack again.
    const Real netLength = accessory.packLength - accessory.damperHeight;
    const Real halfWithDamper = netLength / 2 + accessory.damperHeight;
    switch (part) {
        case ownLengthA: return GET_ACCESSORY_PRICE_A(rates, accessory.length, netLength);
        case ownLengthB: return GET_ACCESSORY_PRICE_B(rates, accessory.length);
        case platesB: return GET_ACCESSORY_PRICE_B(rates, netLength);
        case halfThePlatesB: return GET_ACCESSORY_PRICE_B(rates, netLength / 2);
        case halfWithDamperA: return GET_ACCESSORY_PRICE_A(rates, halfWithDamper, halfWithDamper);
        case damperB: return GET_ACCESSORY_PRICE_B(rates, accessory.damperHeight);
        case damperBySizeB: return GET_ACCESSORY_PRICE_B(rates, accessory.damperHeight) * rates.sizeFactor;
        // The pieces are counted over the whole pack, damper included, unlike the plate sections
        // above.
        case piecesA: return GET_PIECE_SURCHARGE_A(rates, accessory.packLength);
        case piecesB: return GET_PIECE_SURCHARGE_B(rates, accessory.packLength);
        case none: break;
    }
    return 0;
}

Real priceOfParts(const Accessory& accessory, const AccessoryRates& rates) {
    const int code = storeInt16(accessory.code);
    const Recipe* recipe = findAccessoryRow(recipes, code);
    // Comparing with the original code turns away what the conversion changed: 9.5 matches no
    // integer, so it is not priced as a neighbouring accessory.
    if (!recipe || code != accessory.code) return 0;
    Extended sum = 0;
    for (const Part part : recipe->parts) sum += partPrice(part, accessory, rates);
    return sum;
}

}  // namespace

AccessoryRates singleAccessoryRates(int size) {
    const AccessoryRates* rates = findRowBy(commonRates, &AccessoryRates::size, size);
    return rates ? *rates : AccessoryRates{};
}

AccessoryRates doubleAccessoryRates(int size) {
    const AccessoryRates* rates = findRowBy(doubleOnlyRates, &AccessoryRates::size, size);
    // The double-only rows come first; a size found in neither table ends up with the zero rates
    // of the single series.
    return rates ? *rates : singleAccessoryRates(size);
}

Real accessoryAmount(const Accessory& accessory, const AccessoryRates& rates) {
    Real amount = priceOfParts(accessory, rates);
    // The order matters: 100 becomes 120 with paint and 125 with the add-on, whereas adding first
    // would give 126.
    if (accessory.isPainted) amount *= paintFactor;
    if (accessory.hasAddOn) amount += addOnAmount;
    return amount;
}

Real accessoryMassOf(Real plateSize, Real accessoryLength) {
    // One term grows with the area, one with each side, and 0.5 kg is fixed. Size 1000 and length
    // 2000 give 15 + 5.5 + 3.6 + 0.5 = 24.6 kg.
    return plateSize * 0.0000075 * accessoryLength + plateSize * 0.0055_s + accessoryLength * 0.0018_s + 0.5;
}

}  // namespace quendo::plateprice
