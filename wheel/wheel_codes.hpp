// The codes by which a host describes a wheel. They arrive as numbers: some rules compare them exactly, others
// after rounding to an integer (storeInt16), and hosts see the difference.
#pragma once

#include "frame/maths.hpp"

namespace quendo {

/// The matrix: aluminium foil that is plain, thinly coated on the flat foil (hybrid) or fully coated (sorption).
/// The letters are those of the wheel's designation.
using WHEEL_MATERIAL_CODE = int;
constexpr WHEEL_MATERIAL_CODE MATERIAL_PLAIN_A = 0;
constexpr WHEEL_MATERIAL_CODE MATERIAL_PLAIN_E = 1;
constexpr WHEEL_MATERIAL_CODE MATERIAL_SORPTION_H = 4;  // detailed model only
constexpr WHEEL_MATERIAL_CODE MATERIAL_SORPTION_S = 5;
constexpr WHEEL_MATERIAL_CODE MATERIAL_HYBRID_K = 6;
constexpr WHEEL_MATERIAL_CODE MATERIAL_SORPTION_MS = 7;
constexpr WHEEL_MATERIAL_CODE MATERIAL_SORPTION_MS_PLUS = 8;  // inline model only
constexpr WHEEL_MATERIAL_CODE MATERIAL_HYBRID_SIEVE = 9;      // "L", hybrid with molecular sieve; detailed model only

using WHEEL_CONSTRUCTION_CODE = int;
// Rated by the inline model
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_INLINE_STANDARD = 0;
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_INLINE_SPOKED = 1;
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_INLINE_SMALL = 2;
// Rated by the detailed model
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_STANDARD = 3;  // 0.5 to 2.575 m, families "O" and "E"
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_SMALL = 5;     // 0.2 to 0.5 m
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_SPOKED = 6;    // 1.6 to 3.8 m, families "EV" and "EQ"
// What the part-price model calls construction 0
constexpr WHEEL_CONSTRUCTION_CODE CONSTRUCTION_INLINE_STANDARD_PRICED = 10;

/// The part of the face that carries no air.
using BLOCKED_FACE_CODE = int;
constexpr BLOCKED_FACE_CODE BLOCKED_NOTHING = 0;
constexpr BLOCKED_FACE_CODE BLOCKED_RIM_AND_BARS = 1;  // inline model
constexpr BLOCKED_FACE_CODE BLOCKED_RIM = 2;           // inline model
constexpr BLOCKED_FACE_CODE BLOCKED_PERCENTAGE = 4;
constexpr BLOCKED_FACE_CODE BLOCKED_FIXED_SECTOR = 5;  // detailed model, constructions 3 and 6

constexpr bool IS_CONSTRUCTION_3_OR_6(int constructionCode) {
    return isOneOf(constructionCode, CONSTRUCTION_STANDARD, CONSTRUCTION_SPOKED);
}

}  // namespace quendo
