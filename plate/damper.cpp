// Damper types, their widths and the height that a flow needs.
#include "plate/damper.hpp"

#include "frame/maths.hpp"
#include "frame/moist_air.hpp"
#include "frame/tables.hpp"

namespace quendo {
namespace {

// Finds a bypass damper by its code and sizes it for a given flow. CALC_DAMPER_HEIGHT takes the
// width from the plate or from the width table, has damperAreaFor turn the pressure difference
// into an open area, and rounds the resulting height. A code or plate width without a row yields
// null or nothing.
constexpr DamperType damperTypes[] = {
    {1, false, 2},     {11, false, 2},     //
    {101, false, 4},   {111, false, 4},    //
    {1001, true, 1.4}, {1011, true, 1.4},  //
    {1101, true, 2},   {1111, true, 2},
};

struct DamperWidth {
    int plate, damper;
};
constexpr DamperWidth damperWidths[] = {
    {425, 267},    //
    {490, 352},    //
    {600, 437},    //
    {750, 522},    //
    {800, 607},    //
    {850, 607},    //
    {1000, 777},   //
    {1200, 947},   //
    {1500, 1202},  //
    {1700, 1372},  //
    {2000, 1627},  //
    {2250, 1566},  // narrower than the one before
    {2400, 1821},  //
    {2550, 1821},  //
    {3000, 2331},
};

}  // namespace

const DamperType* findDamperType(int damperCode) { return findRowBy(damperTypes, &DamperType::damperCode, damperCode); }

// Codes 12 and 112 are answered here too, although damperTypes has no row for them.
bool asksForEvenModuleCount(int damperCode) { return isOneOf(damperCode, 11, 12, 111, 112, 1011, 1111); }

std::optional<Real> damperWidthFor(Real plateWidth) {
    const DamperWidth* width = findRowBy(damperWidths, &DamperWidth::plate, plateWidth);
    if (!width) return std::nullopt;
    return width->damper;
}

Real damperAreaFor(const DamperType& damper, Extended volumeFlow, Real pressureDifference, Real density) {
    if (density < 0.1) density = 1.2;
    // At 120 Pa, a loss coefficient of 2 and 1.2 kg/m³ the air reaches 10 m/s, so 1 m³/s needs 0.1
    // m². The difference must be above zero, as the area divides by this velocity.
    const Real velocity = SQR(2 * pressureDifference / (damper.lossCoefficient * density));
    return volumeFlow / velocity;
}

std::optional<Real> CALC_DAMPER_HEIGHT(const DamperType& damper, Real plateWidth, const BypassAir& air) {
    const std::optional<Real> width = damper.hasOwnWidth ? damperWidthFor(plateWidth) : plateWidth;
    if (!width) return std::nullopt;
    const Real frameHeight = damper.hasOwnWidth ? 40 : 0;
    const Real density = air.airPressure / dryAirGasConstant / (air.temperature + zeroCelsius);
    const Real area = damperAreaFor(damper, air.volumeFlow / 3600, ABS(air.pressureDifference), density);
    // Area in m² over width in mm needs the factor 1000000 to give mm: 0.1 m² at 800 mm make 125
    // mm. The frame is added before rounding, so the least height includes it.
    return roundedDamperHeight(area / *width * 1000000 + frameHeight);
}

Real inWholeCentimetres(Real height) { return 10 * INT(INT(height) / 10 + 0.5); }

Real roundedDamperHeight(Real height) { return GET_LARGER(inWholeCentimetres(height), 150); }

}  // namespace quendo
