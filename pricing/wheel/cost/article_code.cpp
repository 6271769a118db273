// The segments of the order code of the cost model.
#include "pricing/wheel/cost/article_code.hpp"

#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/wheel/code_letters.hpp"
#include "pricing/wheel/cost/casing.hpp"
#include "pricing/wheel/option_flags.hpp"

namespace quendo::wheelprice {
namespace {

// Builds the order code of a wheel by joining short text segments, most of them a letter looked up
// by a code of the wheel record. A wheel without a casing gets a short code with a fixed ending,
// any other the full code with the casing's size and options. A code without a letter does not
// stop the build: a filler text takes its place in the result. Casing construction, and drive for
// some types, are shown as built, which can differ from what was ordered.
constexpr Letters casingConstructionDigits[] = {{2, "2"}, {5, "5"}, {6, "6"}, {7, "7"}};
constexpr Letters priceOptionLetters[] = {{0, "A"}, {1, "B"}};

// By the casing variant
constexpr Letters framedCasingLetters[] = {{0, "B"}, {1, "E"}};
constexpr Letters plainCasingLetters[] = {{0, "D"}, {1, "G"}};

// These types show "I" for option C even when it was not ordered.
constexpr CodeSet typesWithOptionC{4, 8, 9, 16, 17, 18, 19, 20, 21};

/// The types 10 and 21 pay for the other drive too, but keep their letter.
constexpr CodeSet typesThatShowTheBuiltDrive{8, 9};

std::string wholeNumberText(Extended x) { return trimmedStr(ROUND(x, 0)); }

/// Millimetres in four characters: "0800"
std::string lengthText(Real metres) {
    const std::string whole = wholeNumberText(toMillimetres(metres));
    // Pads on the left to four characters: 0.8 m is "800", so one zero goes before it.
    return joined({LEFT("0000", 4 - LEN(whole)), LEFT(whole, 4)});
}

/// "018" for 1.8 mm
std::string wellText(Real wellHeight) { return joined({"0", wholeNumberText(10000 * wellHeight)}); }

/// "1200H"
std::string diameterSegment(const WHEEL_PRICE_RECORD& wheel) {
    return joined({lengthText(wheel.rotorDiameter), lettersOf(wheel.orientation, orientationLetters)});
}

std::string_view casingConstructionDigit(const WHEEL_PRICE_RECORD& wheel) {
    // Material 1 ordered in construction 2 shows "7", because the built construction is looked up.
    // The filler is in lower case here, unlike notValid; hosts that compare codes would notice a
    // change.
    return lettersOf(builtCasingConstruction(wheel), casingConstructionDigits, "not valid");
}

std::string_view casingLetter(const WHEEL_PRICE_RECORD& wheel) {
    if (wheel.casingCode == FRAMED_CASING) return lettersOf(wheel.casingVariantFlag, framedCasingLetters, "0");
    if (wheel.casingCode == PLAIN_CASING) return lettersOf(wheel.casingVariantFlag, plainCasingLetters, "0");
    // A casing code other than framed or plain gets "0", as does an unlisted variant of those two,
    // and not the "Not Valid" of the other segments.
    return "0";
}

std::string_view optionBLetter(int optionCodeB) {
    // Code 5 has no row in the shared table and is handled before the lookup, which would give
    // "Not Valid".
    return optionCodeB == 5 ? "X" : lettersOf(optionCodeB, optionBLetters);
}

std::string_view optionCLetter(const WHEEL_PRICE_RECORD& wheel) {
    // Tested first, so a code other than 0 or 1 is not valid even for a type that would otherwise
    // show "I".
    if (!isOneOf(wheel.optionCodeC, 0, 1)) return notValid;
    return wheel.optionCodeC == 1 || typesWithOptionC.contains(wheel.rotorTypeCode) ? "I" : "0";
}

/// Whatever has "RE" or "CI" in it, or has no letters of its own, is a "CI".
std::string_view optionCode(int optionFlags) {
    constexpr int flagOfRe = 100000;
    // 99999 is the highest number that is looked up. From 100000 on the text stays empty and the
    // next line makes it "CI".
    const std::string_view code = optionFlags < flagOfRe ? MAP_OPTION_FLAGS_TO_CODE(optionFlags) : "";
    return code.empty() ? "CI" : code;
}

WHEEL_ARTICLE_CODE codeOfRotorAlone(const WHEEL_PRICE_RECORD& wheel) {
    return joined({
        "O",
        lettersOf(wheel.rotorMaterialCode, materialLetters),
        diameterSegment(wheel),
        "-",
        wholeNumberText(toMillimetres(wheel.rotorDepth)),
        "-",
        wellText(wheel.wellHeight),
        "-",
        casingConstructionDigit(wheel),
        "OO-0-220",
    });
}

// Height comes before width. The four characters after the options are rotor type, option A, drive
// and option C, in that order; the last letter is the price option.
WHEEL_ARTICLE_CODE codeWithCasing(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    return joined({
        "E",
        lettersOf(wheel.rotorMaterialCode, materialLetters),
        lengthText(size.height),
        "x",
        lengthText(size.width),
        "-",
        diameterSegment(wheel),
        "-",
        wellText(wheel.wellHeight),
        "-",
        casingConstructionDigit(wheel),
        casingLetter(wheel),
        optionBLetter(wheel.optionCodeB),
        optionCode(wheel.optionFlags),
        "-",
        lettersOf(wheel.rotorTypeCode, rotorTypeLetters),
        lettersOf(wheel.optionCodeA, optionALetters),
        lettersOf(builtDrive(wheel, typesThatShowTheBuiltDrive), driveLetters),
        optionCLetter(wheel),
        "-",
        lettersOf(wheel.priceOptionFlag, priceOptionLetters),
    });
}

}  // namespace

WHEEL_ARTICLE_CODE BUILD_WHEEL_ARTICLE_CODE(const WHEEL_PRICE_RECORD& wheel, const CasingSize& size) {
    return wheel.casingCode == NO_CASING ? codeOfRotorAlone(wheel) : codeWithCasing(wheel, size);
}

}  // namespace quendo::wheelprice
