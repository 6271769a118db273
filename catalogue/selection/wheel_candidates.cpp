// The wheels that a selection run tries.
#include "catalogue/selection/wheel_candidates.hpp"

#include <algorithm>

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "frame/tables.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

// Turns the request's text lists and limits into the materials, diameters and well heights to try,
// sorts out combinations not worth rating, and names a wheel. Materials and well heights are both
// read through readNumbers, and one table supplies speed and letters for a material. Well heights
// stay whole tenths of a mm throughout and become mm only in millimetresOf, for matching against
// the list and for the name.
constexpr int lowestWellHeight = 14;
constexpr int catalogueWellHeights[] = {lowestWellHeight, 16, 18, 20, 22, 25};  // tenths of a mm

struct RotorMaterial {
    WHEEL_MATERIAL_CODE code;
    int speed;  // rpm
    std::string_view letters;
};
constexpr RotorMaterial rotorMaterials[] = {
    {MATERIAL_PLAIN_A, 12, "A"},             //
    {MATERIAL_PLAIN_E, 12, "E"},             //
    {MATERIAL_SORPTION_H, 17, "H"},          //
    {MATERIAL_SORPTION_S, 17, "S"},          //
    {MATERIAL_HYBRID_K, 12, "K"},            //
    {MATERIAL_SORPTION_MS, 25, "MS"},        //
    {MATERIAL_SORPTION_MS_PLUS, 17, "MS+"},  //
    {MATERIAL_HYBRID_SIEVE, 12, "L"},
};

// A code without a row is not an error: it gets 12 rpm and no letters, so its designation has
// nothing between the point and the first slash.
RotorMaterial rotorMaterialOf(WHEEL_MATERIAL_CODE code) {
    const RotorMaterial* material = findRowBy(rotorMaterials, &RotorMaterial::code, code);
    return material ? *material : RotorMaterial{code, 12, ""};
}

std::string_view GET_ROTOR_MATERIAL_LETTERS(WHEEL_MATERIAL_CODE code) { return rotorMaterialOf(code).letters; }

/// The number in each field of a comma-separated list; an empty list has no field.
std::vector<Real> readNumbers(std::string_view list) {
    std::vector<Real> numbers;
    // For "17,25" the first field has 2 of 5 characters, so more follows, and the rest starts at
    // position 4. The second field is as long as the rest and ends the loop. A comma at the end
    // therefore yields one more, empty field.
    for (bool hasMore = !list.empty(); hasMore;) {
        const std::string_view field = EXTRACT(list, ",");
        numbers.emplace_back(VAL(field));
        // Must be worked out before the next line shortens the list.
        hasMore = LEN(field) < LEN(list);
        list = MID(list, LEN(field) + 2);
    }
    return numbers;
}

Real millimetresOf(int wellHeight) { return wellHeight / 10.0_d; }

bool IS_ALL_WELL_HEIGHTS(std::string_view list) { return isOneOf(UCASE(TRIM(list)), "", "ALL"); }

bool IS_WELL_HEIGHT_LISTED(std::string_view list, int wellHeight) {
    const std::vector<Real> listed = readNumbers(list);
    // The match is exact: a listed 1.45 selects neither 1.4 nor 1.6.
    return std::find(listed.begin(), listed.end(), millimetresOf(wellHeight)) != listed.end();
}

Real CALC_MAX_WHEEL_DIAMETER(Real dimension, const WheelFamily& family) { return dimension - family.casingMargin; }

}  // namespace

std::vector<WHEEL_MATERIAL_CODE> listMaterialCodes(std::string_view materialCodeList) {
    std::vector<WHEEL_MATERIAL_CODE> codes;
    for (const Real number : readNumbers(materialCodeList)) codes.push_back(storeInt16(number));
    return codes;
}

std::vector<Real> listDiameters(const WheelFamily& family, const WHEEL_SELECTION_LIMITS& limits) {
    const bool fillsSpace = isSpaceGiven(limits);
    // The smaller side of the space decides: 2000 by 1900 with a margin of 140 allows 1760.
    const Real allowed =
        fillsSpace ? CALC_MAX_WHEEL_DIAMETER(GET_SMALLER(limits.availableWidth, limits.availableHeight), family)
                   : limits.maxDiameter;
    const Real largest = ROUND(GET_SMALLER(allowed, family.maxDiameter), 0);
    // The request can raise the family's lower end but not go below it.
    const Real smallest =
        ROUND(GET_LARGER(limits.minDiameter, fillsSpace ? family.lowestDiameterInSpace : family.minDiameter), 0);
    const Real step = ROUND(limits.diameterStep, 0);

    std::vector<Real> diameters;
    // From 1760 down to 1200 in steps of 200 this gives 1760, 1560 and 1360, since an offset of
    // 600 exceeds the span of 560. If the largest is below the smallest, the list stays empty.
    for (Real offset = 0; offset <= largest - smallest; offset += step) {
        diameters.emplace_back(fillsSpace ? largest - offset : smallest + offset);
    }
    return diameters;
}

std::vector<int> LIST_WELL_HEIGHTS(std::string_view wellHeightList) {
    const bool admitsAll = IS_ALL_WELL_HEIGHTS(wellHeightList);
    std::vector<int> heights;
    // Walking the catalogue rather than the request keeps the heights ascending and free of
    // duplicates, and ignores heights that the catalogue lacks.
    for (const int height : catalogueWellHeights) {
        if (admitsAll || IS_WELL_HEIGHT_LISTED(wellHeightList, height)) heights.push_back(height);
    }
    return heights;
}

bool isWorthRating(const WheelCandidate& candidate) {
    const WHEEL_MATERIAL_CODE material = candidate.materialCode;
    // Returns before the height rule, so a spoked wheel may have the lowest well height in any
    // other material.
    if (candidate.family.wheelConstructionCode == CONSTRUCTION_SPOKED) return material != MATERIAL_SORPTION_MS_PLUS;
    // In the other families the lowest height is left to three materials: a MATERIAL_SORPTION_H
    // wheel is dropped at 14 but kept at 16.
    return candidate.wellHeight != lowestWellHeight ||
           isOneOf(material, MATERIAL_PLAIN_A, MATERIAL_PLAIN_E, MATERIAL_HYBRID_K);
}

int rotorSpeedOf(WHEEL_MATERIAL_CODE materialCode) { return rotorMaterialOf(materialCode).speed; }

std::string WHEEL_DESIGNATION(const WheelCandidate& candidate) {
    std::string designation(candidate.family.name);
    (designation += '.') += GET_ROTOR_MATERIAL_LETTERS(candidate.materialCode);
    (designation += '/') += trimmedStr(candidate.diameter);
    (designation += '/') += trimmedStr(millimetresOf(candidate.wellHeight));
    return designation;
}

}  // namespace quendo
