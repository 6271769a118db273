// The wheels that a selection run tries: their materials, diameters and well heights.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/selection/wheel_families.hpp"
#include "wheel/wheel_codes.hpp"

namespace quendo {

struct WheelCandidate {
    const WheelFamily& family;
    WHEEL_MATERIAL_CODE materialCode;
    Real diameter;   // whole mm
    int wellHeight;  // tenths of a mm
};

/// One code for each field of the list, in its order; an empty field is material 0.
std::vector<WHEEL_MATERIAL_CODE> listMaterialCodes(std::string_view materialCodeList);

/// Upward through the family's range or, where the space is given, downward from the largest wheel that fits. In mm.
std::vector<Real> listDiameters(const WheelFamily& family, const WHEEL_SELECTION_LIMITS& limits);

/// The catalogue's well heights that the list admits, in tenths of a mm.
std::vector<int> LIST_WELL_HEIGHTS(std::string_view wellHeightList);

/// False for the combinations that a family leaves out without a word.
bool isWorthRating(const WheelCandidate& candidate);

/// rpm
int rotorSpeedOf(WHEEL_MATERIAL_CODE materialCode);

/// The candidate's name: "EQ.MS/3800/2.5".
std::string WHEEL_DESIGNATION(const WheelCandidate& candidate);

}  // namespace quendo
