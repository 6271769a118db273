// Chooses the wheel families of a selection run.
#include "catalogue/selection/wheel_families.hpp"

#include <string>

#include "frame/maths.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

using enum WHEEL_FAMILY_CODE;

// O and E are the small rotor without and with a casing, EV and EQ the large one.
constexpr WheelFamily familyO = {O, "O", 3, 0, 500, 2500, 500, 50};
constexpr WheelFamily familyE = {E, "E", 3, 5, 500, 2500, 500, 50};
constexpr WheelFamily familyEV = {EV, "EV", 6, 0, 1600, 3800, 1200, 140};
constexpr WheelFamily familyEQ = {EQ, "EQ", 6, 5, 1600, 3800, 1200, 140};

constexpr int presetRequest = 1;  // as `rotorTypeCode`
constexpr int presetRotorTypeOfE = 10;
constexpr int presetRotorTypeOfEQ = 4;

bool isListed(std::string_view familyCodeList, const WheelFamily& family) {
    return TRIM(familyCodeList).empty() || contains(familyCodeList, family.name);
}

/// The list without the first two-letter `token` and the separator after it.
std::string REMOVE_FAMILY_TOKEN(std::string_view list, std::string_view token) {
    const int position = INSTR(1, list, token);
    if (position == 0) return std::string(list);
    return std::string(LEFT(list, position - 1)).append(MID(list, position + 3));
}

/// Whether the list names "E" itself, and not only as a letter of "EQ" or "EV".
bool HAS_PLAIN_E_FAMILY(std::string_view familyCodeList) {
    return TRIM(familyCodeList).empty() ||
           contains(REMOVE_FAMILY_TOKEN(REMOVE_FAMILY_TOKEN(familyCodeList, familyEQ.name), familyEV.name),
                    familyE.name);
}

bool IS_E_FAMILY_ALLOWED(Real rotorTypeCode, std::string_view familyCodeList) {
    return !isOneOf(rotorTypeCode, 2, 3, 4) && HAS_PLAIN_E_FAMILY(familyCodeList);
}

/// Without a casing, a list that names a cased family gets its bare rotor.
bool wantsBareSmallRotor(std::string_view list) { return isListed(list, familyO) || HAS_PLAIN_E_FAMILY(list); }
bool wantsBareLargeRotor(std::string_view list) { return isListed(list, familyEV) || isListed(list, familyEQ); }

WHEEL_SELECTION_OPTIONS withPresetEquipment(WHEEL_SELECTION_OPTIONS options, int rotorTypeCode) {
    options.rotorTypeCode = rotorTypeCode;
    options.driveCode = 2;
    options.optionCodeC = 1;
    return options;
}

}  // namespace

std::vector<FamilySearch> chooseWheelFamilies(const WHEEL_SELECTION_OPTIONS& options, std::string_view familyCodeList) {
    const bool isPreset = options.rotorTypeCode == presetRequest;
    const bool allowsLargeRotor = !isPreset || options.orientation != 0;  // preset large wheels stand upright

    std::vector<FamilySearch> searches;
    if (options.casingOption == 0) {
        if (wantsBareSmallRotor(familyCodeList)) searches.push_back({familyO, options});
        if (allowsLargeRotor && wantsBareLargeRotor(familyCodeList)) searches.push_back({familyEV, options});
        return searches;
    }
    const WHEEL_SELECTION_OPTIONS small = isPreset ? withPresetEquipment(options, presetRotorTypeOfE) : options;
    const WHEEL_SELECTION_OPTIONS large = isPreset ? withPresetEquipment(options, presetRotorTypeOfEQ) : options;
    if (IS_E_FAMILY_ALLOWED(small.rotorTypeCode, familyCodeList)) searches.push_back({familyE, small});
    if (allowsLargeRotor && isOneOf(large.rotorTypeCode, 0, 4, 6) && isListed(familyCodeList, familyEQ)) {
        searches.push_back({familyEQ, large});
    }
    return searches;
}

}  // namespace quendo
