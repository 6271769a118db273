// The segments of the order code of the part-price model.
#include "pricing/wheel/parts/order_code.hpp"

#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/wheel/code_letters.hpp"
#include "pricing/wheel/option_flags.hpp"
#include "pricing/wheel/parts/equipment.hpp"
#include "pricing/wheel/parts/rotor.hpp"
#include "pricing/wheel/price_tables.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo::wheelprice {
namespace {

// By the construction
constexpr Letters rotorFamilies[] = {{10, "W"}, {1, "V"}, {2, "N"}, {5, "EN"}, {6, "EV"}};
// Constructions share digits here, 1 with 6 and 2 with 5; in the code of a rotor alone the family
// letters tell them apart.
constexpr Letters constructionDigits[] = {{10, "0"}, {1, "2"}, {2, "1"}, {5, "1"}, {6, "2"}};

/// The standard depths in mm, by the rotor depth in m
constexpr Band standardDepths[] = {
    {{above(0.095_s), below(0.105_s)}, 100}, {{above(0.145_s), below(0.155_s)}, 150},
    {{above(0.195_s), below(0.205_s)}, 200}, {{above(0.245_s), below(0.255_s)}, 250},
    {{above(0.295_s), below(0.305_s)}, 300},
};

// A row is found by variant and number together; the two letters are alternatives for the same
// casing.
struct CasingLetter {
    int variant, number;
    std::string_view letter, withOptionCi;
};

/// The first row also stands for the casings that have none.
constexpr CasingLetter casingLetters[] = {
    {0, 1, "B", "J"}, {0, 2, "C", "C"}, {0, 3, "D", "I"}, {1, 1, "E", "M"}, {1, 2, "F", "F"}, {1, 3, "G", "K"},
};

// The second letter is taken when the flags, written as a decimal number, have the full count of
// digits, that is, when the leading flag is not 0. Variant 1 with number 3 gives "G", or "K" in
// that case. A casing without a row falls back on "B" or "J".
std::string_view casingLetter(const WHEEL_PRICE_RECORD& wheel, int number) {
    const CasingLetter* found = findRowWhere(casingLetters, [&](const CasingLetter& row) {
        return row.variant == wheel.casingVariantFlag && row.number == number;
    });
    const CasingLetter& row = found ? *found : casingLetters[0];
    return LEN(std::to_string(wheel.optionFlags)) == optionFlagDigits ? row.withOptionCi : row.letter;
}

/// The letter of the material that was ordered, whichever it was priced as.
std::string_view materialLetter(const WHEEL_PRICE_RECORD& wheel, const CALL_STATE& call) {
    // By now wheelAsPriced has replaced the material in the record, so the flag in the call state
    // has to be asked first. It must therefore be set before the code is built.
    return lettersOf(call.gMaterial9AsMaterial6 ? MATERIAL_HYBRID_SIEVE : wheel.rotorMaterialCode, materialLetters);
}

// The construction is tested before the family, so a spoked wheel gets "EQ" whatever family its
// casing has.
std::string_view casingFamilyLetters(const WHEEL_PRICE_RECORD& wheel, CasingFamily family) {
    if (wheel.wheelConstructionCode == CONSTRUCTION_SPOKED) return "EQ";
    if (family == CasingFamily::Q) return "Q2";
    return family == CasingFamily::B ? "B" : "";
}

std::string_view constructionDigit(const WHEEL_PRICE_RECORD& wheel, const Casing& casing) {
    // Casing number 0 turns the digit of this construction from "2" into "0". The other numbers
    // that order a rotor alone, 4 and 10, keep the "2".
    if (wheel.wheelConstructionCode == CONSTRUCTION_SPOKED && casing.number == 0) return "0";
    return lettersOf(wheel.wheelConstructionCode, constructionDigits);
}

/// "0800", "2140"
std::string lengthText(Real millimetres) {
    // The small addition keeps INT from cutting a whole millimetre off a length that arithmetic
    // left just below it: 799.99995 becomes 800 and not 799.
    const std::string whole = STR(INT(millimetres + 0.0001_s));
    return millimetres >= 1000 ? std::string(RIGHT(whole, 4)) : joined({"0", RIGHT(whole, 3)});
}

/// "018" for 1.8 mm
std::string wellText(Real wellHeight) { return joined({"0", RIGHT(STR(ROUND(wellHeight * 10000, 0)), 2)}); }

// The height comes first: 2.14 m high and 1.5 m wide reads "2140x1500". If either side is 0 the
// text is empty, and the code then carries no size.
std::string sizeText(const CasingSize& size) {
    const Real width = toMillimetres(size.width);
    const Real height = toMillimetres(size.height);
    return width == 0 || height == 0 ? "" : joined({lengthText(height), "x", lengthText(width)});
}

/// "2000H"
std::string diameterSegment(const WHEEL_PRICE_RECORD& wheel) {
    return joined({lengthText(wheel.diameterMm), lettersOf(wheel.orientation, orientationLetters, "H")});
}

/// Rotor type, option A, drive and option C: "4API"
std::string driveSegment(const WHEEL_PRICE_RECORD& wheel) {
    // Types 16 to 20 appear as plain "4", the same as type 4 itself, whereas 11 to 15 keep a
    // letter of their own and are not folded into "6".
    const int basicType = basicRotorType(wheel.rotorTypeCode);
    const std::string number = std::to_string(basicType);
    // The drive's letter depends on option A being ordered, though the drive's price does not.
    // Likewise "I" stands for every type 4 rotor, while option C is charged only when its code is
    // 1.
    return joined({
        IS_ROTOR_TYPE_11_TO_15(wheel.rotorTypeCode) ? lettersOf(wheel.rotorTypeCode, rotorTypeLetters) : number,
        lettersOf(wheel.optionCodeA, optionALetters),
        wheel.optionCodeA > 0 ? lettersOf(wheel.driveCode, driveLetters, "0") : "0",
        basicType == 4 || wheel.optionCodeC == 1 ? "I" : "0",
    });
}

// Has neither casing size nor drive segment; it ends with the overall length instead.
WHEEL_ORDER_CODE codeOfRotorAlone(const WHEEL_PRICE_RECORD& wheel, Real rotorDepth, const Casing& casing,
                                  const CALL_STATE& call) {
    // The bands around each standard depth absorb small deviations: 0.2 m gives 200. A depth
    // between the bands, such as 0.22 m, gives 0, and its segment stays empty.
    const int depth = storeInt16(bandValue(standardDepths, rotorDepth));
    // The length exceeds the depth by a fixed allowance, which gives 200 + 20 = 220 for a large
    // rotor.
    const int overallLength = depth + (isSmallRotor(wheel) ? 30 : 20);
    return joined({
        lettersOf(wheel.wheelConstructionCode, rotorFamilies),
        materialLetter(wheel, call),
        diameterSegment(wheel),
        "-",
        depth == 0 ? "" : std::to_string(depth),
        "-",
        wellText(wheel.wellHeight),
        "-",
        std::to_string(wheel.casingConstructionCode),
        MAP_OPTION_FLAGS_TO_CODE(wheel.optionFlags),
        "-",
        constructionDigit(wheel, casing),
        "-",
        std::to_string(overallLength),
    });
}

// In "EQE2140x2140-2000H-018-6D0OO-0000-2" the group "6D0OO" is casing construction 6, casing
// letter "D", no option B, and the letters of the option flags; "0000" is the drive segment.
WHEEL_ORDER_CODE codeWithCasing(const WHEEL_PRICE_RECORD& wheel, const Casing& casing, const CasingSize& size,
                                const CALL_STATE& call) {
    return joined({
        casingFamilyLetters(wheel, casing.family),
        materialLetter(wheel, call),
        sizeText(size),
        "-",
        diameterSegment(wheel),
        "-",
        wellText(wheel.wellHeight),
        "-",
        std::to_string(wheel.casingConstructionCode),
        casingLetter(wheel, casing.number),
        lettersOf(wheel.optionCodeB, optionBLetters, "0"),
        MAP_OPTION_FLAGS_TO_CODE(wheel.optionFlags),
        "-",
        driveSegment(wheel),
        "-",
        constructionDigit(wheel, casing),
    });
}

}  // namespace

// The casing decides the layout. For a rotor alone the casing size is ignored, and for a wheel
// with a casing the rotor depth is.
WHEEL_ORDER_CODE BUILD_WHEEL_ORDER_CODE(const WHEEL_PRICE_RECORD& wheel, Real rotorDepth, const Casing& casing,
                                        const CasingSize& size, const CALL_STATE& call) {
    if (isRotorAlone(casing)) return codeOfRotorAlone(wheel, rotorDepth, casing, call);
    return codeWithCasing(wheel, casing, size, call);
}

}  // namespace quendo::wheelprice
