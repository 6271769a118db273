// The four families of the wheel catalogue, and which of them a request asks for.
#pragma once

#include <string_view>
#include <vector>

#include "catalogue/selection/wheel_request.hpp"

namespace quendo {

enum class WHEEL_FAMILY_CODE { O, E, EV, EQ };

struct WheelFamily {
    WHEEL_FAMILY_CODE code;
    std::string_view name;
    int wheelConstructionCode;
    int blockedFaceCode;
    int minDiameter, maxDiameter;  // mm
    int lowestDiameterInSpace;     // mm; where a search downward from the available space ends
    int casingMargin;              // mm that the space must exceed the diameter by
};

/// A family to search, and the options with which its wheels are priced.
struct FamilySearch {
    const WheelFamily& family;
    WHEEL_SELECTION_OPTIONS options;
};

/// The families that the options allow and the list names, in the order in which they are listed.
std::vector<FamilySearch> chooseWheelFamilies(const WHEEL_SELECTION_OPTIONS& options, std::string_view familyCodeList);

}  // namespace quendo
