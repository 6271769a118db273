// Turns the options of a selection run into the price request of one wheel, and its answer into an offer.
#include "catalogue/selection/wheel_offer.hpp"

#include "frame/maths.hpp"
#include "frame/text.hpp"
#include "pricing/wheel/wheel_price.hpp"

namespace quendo {
namespace {

using enum WHEEL_FAMILY_CODE;

/// The casing with its drive and options. A rotor type asks for at least the first drive and the first option A.
WHEEL_PRICE_INPUTS casingPriceInputs(const WheelFamily& family, const WHEEL_SELECTION_OPTIONS& options) {
    // Without a casing, the casing fields stay as the empty braces leave them, and the caller
    // still fills in the rotor.
    if (options.casingOption == 0) return {};
    // The option holds two choices: 1 and 3 give number 1, 2 and 4 give number 3, and the flag is
    // set for 3 and 4. Family EQ adds 10, so its option 4 becomes code 13 with the flag set.
    const int casingNumber = isOneOf(options.casingOption, 2, 4) ? 3 : 1;
    // With rotor type 0 a drive code of 2 is sent as 0. With rotor type 4 a drive code of 0 is
    // raised to 1.
    const auto withRotorType = [&](Real code) { return options.rotorTypeCode == 0 ? 0 : GET_LARGER(code, 1); };
    return {.casingVariantFlag = isOneOf(options.casingOption, 3, 4) ? 1 : 0,
            .casingCode = family.code == EQ ? 10 + casingNumber : casingNumber,
            .rotorTypeCode = options.rotorTypeCode,
            .optionCodeA = withRotorType(options.optionCodeA),
            .optionCodeB = options.optionCodeB,
            .driveCode = withRotorType(options.driveCode),
            .optionFlags = options.optionFlags,
            .optionCodeC = isOneOf(options.rotorTypeCode, 6, 8, 10) ? options.optionCodeC : Real(0)};
}

WHEEL_PRICE_INPUTS BUILD_WHEEL_PRICE_INPUTS(const WheelFamily& family, const WHEEL_INPUTS& rated,
                                            const WheelSelectionRequest& request) {
    // Comes first because it creates the whole record. The lines below add what does not depend on
    // the casing option.
    WHEEL_PRICE_INPUTS inputs = casingPriceInputs(family, request.options);
    inputs.rotorMaterialCode = rated.rotorMaterialCode;
    inputs.rotorDiameter = rated.rotorDiameter;
    inputs.wellHeight = rated.wellHeight;
    inputs.rotorDepth = rated.rotorDepth;
    if (isSpaceGiven(request.limits)) {
        // The limits are in mm and the price works in metres: 2500 becomes 2.5. Without a given
        // space both fields keep their initial values.
        inputs.casingWidth = request.limits.availableWidth / 1000;
        inputs.casingHeight = request.limits.availableHeight / 1000;
    }
    inputs.casingConstructionCode = family.code == EQ ? 6 : 2;
    inputs.orientation = request.options.orientation;
    inputs.wheelConstructionCode = rated.wheelConstructionCode;
    return inputs;
}

Real GET_CASING_SIZE(Real diameter, const WheelFamily& family) {
    // An EQ wheel of 3800 has a casing of 3940, while in the other families the size is the
    // diameter itself.
    return family.code == EQ ? diameter + family.casingMargin : +diameter;
}

struct CasingDepth {
    WHEEL_FAMILY_CODE family;
    int largestDiameter, depth;  // mm
};
// Within a family the rows must ascend by diameter, because the first that fits is taken. Family E
// has none, since its outline comes from the price.
constexpr CasingDepth casingDepths[] = {
    {O, 1100, 90},    //
    {O, 2500, 180},   //
    {EV, 3800, 265},  //
    {EQ, 1900, 456},  //
    {EQ, 2800, 460},  //
    {EQ, 3800, 500},
};

Real GET_CASING_DEPTH(Real diameter, const WheelFamily& family) {
    for (const CasingDepth& band : casingDepths) {
        // The bound is inclusive: an EQ wheel of 1900 is 456 deep, one of 2000 falls into the next
        // band with 460.
        if (band.family == family.code && diameter <= band.largestDiameter) return band.depth;
    }
    // Reached when the diameter exceeds the family's last band or the family has no row.
    return 0;
}

CasingOutline outlineOf(const WheelCandidate& candidate, const WHEEL_PRICE_RESULTS& price, bool hasSpace) {
    const WheelFamily& family = candidate.family;
    // Here the price has worked out the casing itself, and its metres are turned into mm. In the
    // other cases the outline follows from the diameter.
    if (family.code == E || (family.code == EQ && hasSpace)) {
        return {1000 * price.casingWidth, 1000 * price.casingHeight, 1000 * price.casingDepth};
    }
    const Real size = GET_CASING_SIZE(candidate.diameter, family);
    // Hosts find the rotor depth of family O in the place of the height.
    const Extended height = family.code == O ? 1000 * price.inputsEcho.rotorDepth : +size;
    return {size, height, GET_CASING_DEPTH(candidate.diameter, family)};
}

/// Hosts expect at most 36 characters for family EQ, and after them a "3" for `optionFlags` 3.
std::string listedOrderCode(std::string_view orderCode, const WheelFamily& family, Real optionFlags) {
    // Other families keep their code as it is, neither trimmed nor cut.
    if (family.code != EQ) return std::string(orderCode);
    // The cut comes before the "3", so a full code grows to 37 characters and the digit is never
    // cut off.
    return std::string(LEFT(TRIM(orderCode), 36)).append(optionFlags == 3 ? "3" : "");
}

// Besides CODE_OK, four codes still count as a usable price. The offer then reports CODE_OK, so
// these codes do not reach the entry.
bool isPriced(Real resultCode) {
    return isOneOf(resultCode, CODE_OK, CODE_WHEEL_PRICE_RANGE, CODE_WHEEL_PRICE_OPTION_SMALL,
                   CODE_WHEEL_PRICE_OPTION_LARGE, CODE_WHEEL_PRICE_TYPE7_LARGE);
}

}  // namespace

WheelOffer PRICE_WHEEL_CANDIDATE(const WheelCandidate& candidate, const WHEEL_INPUTS& rated,
                                 const WheelSelectionRequest& request, CALL_STATE& call) {
    const WheelFamily& family = candidate.family;
    const Refusable<WheelPrice> answer = priceWheel(BUILD_WHEEL_PRICE_INPUTS(family, rated, request), call);
    // Only the code is set on a failure, so the caller must check it before using any other
    // member.
    if (answer.isRefused()) return {.resultCode = answer.refusalCode()};
    const WHEEL_PRICE_RESULTS& price = answer->results;
    if (!isPriced(price.resultCode)) return {.resultCode = price.resultCode};

    // The limit counts casing and rotor for every family, whereas the listed price includes the
    // casing only for EQ. A sum equal to maxPrice is not affordable.
    return {.resultCode = CODE_OK,
            .isAffordable = INT(price.casingPrice) + INT(price.rotorPrice) < request.limits.maxPrice,
            .orderCode = listedOrderCode(answer->orderCode, family, request.options.optionFlags),
            .outline = outlineOf(candidate, price, isSpaceGiven(request.limits)),
            .wheelMass = price.wheelMass,
            .price = family.code == EQ ? price.casingPrice + price.rotorPrice : +price.rotorPrice};
}

}  // namespace quendo
