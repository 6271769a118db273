// The casing in the part-price model.
#pragma once

#include "pricing/wheel/price_record.hpp"

namespace quendo::wheelprice {

/// "B" is the sheet-steel casing; "Q" and "EQ" are those of the large rotors of constructions 1 and 6.
enum class CasingFamily { none, B, Q, EQ };

struct Casing {
    CasingFamily family;
    int number;          // the model within the family
    bool isBuiltAsQ;     // whatever its family, the casing of construction 6 is weighed and priced as a "Q"
    Real width, height;  // m; still 0 where a "B" casing takes its size from the rotor
};

Casing chooseCasing(const WHEEL_PRICE_RECORD& wheel, bool isOrdered);

/// Casing numbers 0, 4 and 10 order the rotor alone.
bool isRotorAlone(const Casing& casing);

/// Whether a casing of the size that the host gives has room for the rotor.
bool holdsRotor(const Casing& casing, Real diameter);

/// Whether the casing's price list reaches it. The price of a "Q" casing falls with its side, and reaches 0 at
/// 0.3208 m; the "B" casings end at a side of 2650 mm and, sized by the rotor, at a rotor of 2500 mm.
bool hasCasingPrice(const Casing& casing, Real diameterMm);

Real casingMass(const Casing& casing, const WHEEL_PRICE_RECORD& wheel);  // kg

/// Before the cost and list factors.
Real casingPrice(const Casing& casing, const WHEEL_PRICE_RECORD& wheel);

CasingSize casingSize(const Casing& casing, Real diameterMm);

/// The rotor diameter of the smallest standard "B" casing that has a side this long; both in mm.
Real standardDiameterFor(Real side);

}  // namespace quendo::wheelprice
