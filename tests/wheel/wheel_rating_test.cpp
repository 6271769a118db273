// GET_WHEELCALC as a host sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "tests/support/wheel_requests.hpp"

namespace quendo::test {
namespace {

// Rates wheels through GET_WHEELCALC and judges the answers in two ways: against figures of an
// independent calculation, and against bounds and balances that hold whatever the figures are. A
// request starts from wheelInputs and is then altered by small helpers, so a case shows what sets
// it apart. The result array is filled with a marker before the call, which lets a test see how
// far an answer was written. The checks of bounds and balances take the inlets from the results
// too, so they need an answer that echoes its inputs at their own indexes.
constexpr int exhaustFlow = QUENDO_WHEEL_IN_EXHAUST_FLOW;
constexpr int exhaustPressure = QUENDO_WHEEL_IN_EXHAUST_PRESSURE;
constexpr int exhaustTemperature = QUENDO_WHEEL_IN_EXHAUST_TEMPERATURE;
constexpr int exhaustWater = QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT;
constexpr int supplyFlow = QUENDO_WHEEL_IN_SUPPLY_FLOW;
constexpr int supplyTemperature = QUENDO_WHEEL_IN_SUPPLY_TEMPERATURE;
constexpr int supplyWater = QUENDO_WHEEL_IN_SUPPLY_WATER_CONTENT;
constexpr int diameter = QUENDO_WHEEL_IN_DIAMETER;
constexpr int wellHeight = QUENDO_WHEEL_IN_WELL_HEIGHT;
constexpr int blockedFace = QUENDO_WHEEL_IN_BLOCKED_FACE_CODE;
constexpr int blockedPercent = QUENDO_WHEEL_IN_BLOCKED_FACE_PERCENT;
// The exhaust air comes first, then the supply air, each as °C and kg of water per kg of air: 21
// °C with 6 g/kg against 8 °C with 5 g/kg.
constexpr Season spring = {{21, 0.006}, {8, 0.005}};
// Dry air on both sides, so no water can move or condense and the temperature efficiency stands
// alone. ClassesAWheelWithDryAirAndEqualFlows rates a wheel in this air by hand and compares it
// with the rating figure.
constexpr Season ratingAir = {{25, 0}, {5, 0}};

// Takes the inputs by value and returns the altered copy, so a base request can serve many cases.
// Changes are applied in order: if one element is named twice the later value stays, and in nested
// calls the outer one wins.
WheelInputs with(WheelInputs inputs, std::initializer_list<std::pair<int, double>> changes) {
    for (const auto& [element, value] : changes) inputs[element] = value;
    return inputs;
}

// The supply flow is raised to 3.3 kg/s against 3 kg/s of exhaust air, so these cases also tell
// apart figures that equal flows would make the same.
WheelInputs inSummer(int construction, int material, double rpm) {
    return with(wheelInputs(construction, material, rpm, summer), {{supplyFlow, 3.3}});
}

/// NAN: no independent figure to meet.
void expectNearUnlessMoved(double value, double expected, double tolerance) {
    // A comparison with NAN fails at any tolerance, so a figure without an expectation has to be
    // skipped before it reaches EXPECT_NEAR.
    if (!std::isnan(expected)) {
        EXPECT_NEAR(value, expected, tolerance);
    }
}

// Compares whole ratings over both models, several materials and three seasons. Code 1302 in some
// rows is a warning and not a refusal: the figures of those rows are still written and have to
// match like the others.
TEST(WheelRating, MeetsAnIndependentCalculation) {
    const struct {
        WheelInputs inputs;
        int code;
        double exhaustOutlet, supplyOutlet, supplyGramsPerKilogram, outletPressure, latentPower;
    } cases[] = {
        {wheelInputs(3, 0, 0), 1302, -3.0073, 14.4853, 3.9523, -77.002, 21072.8},
        {wheelInputs(3, 5, 0), 0, -5.1544, 15.2578, 6.8608, -84.525, 43155.6},
        {inSummer(3, 7, 0), 0, 31.7614, 26.8537, 11.1134, -95.555, -24878.8},
        // 3.3 kg/s of supply air take up what 3 kg/s of exhaust air give off: KeepsItsWaterAtAnyFlows checks its water.
        {inSummer(3, 9, 0), 0, 31.4432, 27.2014, NAN, -89.918, NAN},
        {wheelInputs(6, 6, 0), 1302, -2.3710, 14.2594, 5.6045, -82.887, 33587.9},
        {wheelInputs(0, 0, 12), 0, -3.72, 13.88, 2.9565, -76, 12570},
        {inSummer(1, 5, 17), 0, 31.19, 27.38, 11.4695, -82, -21410},
        {with(wheelInputs(3, 0, 0, spring), {{wellHeight, 0.0016}}), 0, 10.2085, 18.8224, 5.0000, -130.727, 340.3},
        {with(wheelInputs(3, 1, 0), {{wellHeight, 0.0025}}), 1302, -1.1799, 12.5688, 3.7061, -48.088, 19156.6},
        {with(wheelInputs(3, 4, 0, spring), {{wellHeight, 0.0016}, {diameter, 2.5}}), 0, 9.5824, 19.4373, 5.9238,
         -76.365, 7384.5},
        {with(wheelInputs(6, 7, 0), {{wellHeight, 0.0025}}), 0, -2.0381, 12.1631, 6.1317, -53.291, 37509.3},
        {with(wheelInputs(3, 6, 0, summer), {{wellHeight, 0.0016}}), 0, 31.6244, 26.4312, 11.5449, -148.985, -19346.8},
        {with(wheelInputs(3, 9, 0, spring), {{wellHeight, 0.0022}}), 0, 11.4297, 17.6064, 5.1412, -61.659, 1373.5},
        // The latent load is just twice the sensible one, where two fits meet.
        {wheelInputs(3, 4, 0, {{21, 0.0038}, {34, 0.0142}}), 0, 31.1551, 23.8958, 5.7008, -96.878, -65762.0},
        {with(wheelInputs(0, 6, 12), {{wellHeight, 0.0015}}), 0, -5.8200, 15.8300, 3.9829, -143.000, 20270.0},
        {with(wheelInputs(2, 7, 20, spring), {{wellHeight, 0.0017}}), 0, 10.5900, 18.4100, 5.6408, -99.000, 4810.0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const WheelResults results = rateWheel(expected.inputs);
        EXPECT_EQ(results[QUENDO_RESULT_CODE], expected.code);
        expectNearUnlessMoved(results[QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE], expected.exhaustOutlet, 5e-5);
        expectNearUnlessMoved(results[QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE], expected.supplyOutlet, 5e-5);
        // Compared in g/kg, so the tolerance of 5e-5 means 5e-8 kg/kg.
        expectNearUnlessMoved(results[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT] * 1000, expected.supplyGramsPerKilogram,
                              5e-5);
        // The inlet pressures of these requests are zero, so the outlet pressure is the loss with
        // its sign turned: -77.002 means that the first wheel costs the exhaust air 77.002 Pa.
        expectNearUnlessMoved(results[QUENDO_WHEEL_OUT_EXHAUST_PRESSURE], expected.outletPressure, 5e-4);
        // The sign follows the supply air: positive where it takes up water, as in winter, and
        // negative where it gives water off, as in the summer rows.
        expectNearUnlessMoved(results[QUENDO_WHEEL_OUT_LATENT_POWER], expected.latentPower, 0.05);
    }
}

TEST(WheelRating, DetailedFiguresMeetAnIndependentCalculation) {
    const WheelInputs spoked = with(wheelInputs(6, 6, 0), {{blockedFace, 5}});
    const WheelInputs blocked = with(inSummer(3, 9, 0), {{blockedFace, 4}, {blockedPercent, 10}});
    // At a quarter of the usual 1.8 m the disc has a sixteenth of the area. The flows drop with
    // it, from 3 to 0.25 kg/s, which is a twelfth, so the air is faster than in the larger wheel
    // but not by a factor of sixteen.
    const WheelInputs small = with(wheelInputs(5, 5, 0), {{diameter, 0.45}, {exhaustFlow, 0.25}, {supplyFlow, 0.25}});
    const struct {
        WheelInputs inputs;
        double dewPoint, gramsPerSecond, standardPressure, netEfficiency, exhaustEnthalpy, supplyEnthalpy;
    } cases[] = {
        {wheelInputs(3, 0, 0), -5.2269, 8.25683, -82.106, 78.9511, 0.76149, 0.65274},
        {spoked, 0.8798, 2.06121, -90.726, 75.9226, 0.72679, 0.72635},
        {blocked, 17.1951, 0, -104.685, 74.1613, 0.64716, NAN},  // unequal flows, as above
        {small, -4.3518, 0, -123.199, 74.7571, 0.76606, 0.76623},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const WheelResults results = rateWheel(expected.inputs);
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_EXHAUST_DEW_POINT], expected.dewPoint, 5e-5);
        // Compared in g/s. The first wheel drains 8.25683 g/s, as much as its supply air takes up
        // in the test above: 3 kg/s * (3.9523 - 1.2) g/kg = 8.2569 g/s. At equal flows the water
        // condensed there is thus split in half.
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_CONDENSATE_FLOW] * 1000, expected.gramsPerSecond, 5e-6);
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_SUPPLY_PRESSURE_STANDARD], expected.standardPressure, 5e-4);
        // This efficiency is given in percent, 78.9511, while the enthalpy efficiencies below are
        // shares of one, such as 0.76149.
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_RATING_NET_EFFICIENCY], expected.netEfficiency, 5e-5);
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_EXHAUST_ENTHALPY_EFFICIENCY], expected.exhaustEnthalpy, 5e-6);
        expectNearUnlessMoved(results[QUENDO_WHEEL_OUT_SUPPLY_ENTHALPY_EFFICIENCY], expected.supplyEnthalpy, 5e-6);
    }
}

TEST(WheelRating, InlineFiguresMeetAnIndependentCalculation) {
    // Inside this test the name means this lambda, which takes the well height in metres and
    // leaves the depth at 0.2 m. The function of the same name further down wants millimetres and
    // a depth as well.
    const auto wheel = [](const WheelInputs& inputs, double metres, double height, double exhaust, double supply) {
        return with(inputs, {{diameter, metres}, {wellHeight, height}, {exhaustFlow, exhaust}, {supplyFlow, supply}});
    };
    const WheelInputs plain = wheelInputs(0, 0, 12, spring);
    const WheelInputs hybrid = wheelInputs(0, 6, 12, {{25, 0.01}, {33, 0.003}});
    const WheelInputs slow = wheelInputs(2, 0, 3, {{22, 0.004}, {-12, 0.0012}});
    const WheelInputs blocked = with(wheelInputs(2, 7, 20), {{blockedFace, 4}, {blockedPercent, 10}});
    const struct {
        const char* what;
        WheelInputs inputs;
        double efficiency, waterEfficiency, weight, faceVelocity, standardPressure, recoveryClass;
    } cases[] = {
        {"narrow wells, fast air", wheel(plain, 1.8, 0.0015, 6, 6), 0.7163, 0, 171.4, 4.26, -303, 3},
        {"narrow wells, warm air", wheel(hybrid, 1.8, 0.0015, 6, 6), 0.6848, 0.35, 175.3, 4.64, -297, 3},
        {"eight spokes", wheel(wheelInputs(1, 5, 17), 2, 0.002, 8, 7), 0.6509, 0.58, 202.4, 3.65, -183, 0},
        {"a tenth blocked", wheel(blocked, 0.5, 0.0025, 0.3, 0.3), 0.6306, 0.6, 8.3, 2.64, -72, 4},
        {"a 400 mm wheel, structure and all", wheel(plain, 0.4, 0.002, 0.1, 0.1), 0.7655, 0, 9.3, 2.08, -75, 1},
        {"flows that never settle", wheel(slow, 1.8, 0.002, 3, 3.0008), 0.7449, 0.25, 116.4, 1.81, -72, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        const WheelResults results = rateWheel(expected.inputs);
        // The inline model gives rounded figures, so these comparisons are exact: an efficiency
        // has to be the very double that 0.7163 stands for. A change that moves the last printed
        // digit of a figure fails here, even if it is physically small.
        EXPECT_EQ(results[QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY], expected.efficiency);
        EXPECT_EQ(results[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT_EFFICIENCY], expected.waterEfficiency);
        EXPECT_EQ(results[QUENDO_WHEEL_OUT_WEIGHT], expected.weight);
        EXPECT_EQ(results[QUENDO_WHEEL_OUT_SUPPLY_FACE_VELOCITY], expected.faceVelocity);
        EXPECT_EQ(results[QUENDO_WHEEL_OUT_EXHAUST_PRESSURE_STANDARD], expected.standardPressure);
        // Class 0 goes with the two rows whose flows differ, 8 against 7 kg/s and 3 against
        // 3.0008. The rows with equal flows get 3, 3, 4 and 1.
        EXPECT_EQ(results[QUENDO_WHEEL_OUT_RECOVERY_CLASS], expected.recoveryClass);
    }
}

/// A wheel of the given size, with the flows of its two streams, kg/s.
WheelInputs wheel(WheelInputs inputs, double metres, double millimetres, double depth, double exhaust, double supply) {
    // The well height comes in millimetres and is stored in metres, 1.6 becoming 0.0016; the
    // diameter and the depth are already in metres.
    return with(inputs, {{diameter, metres},
                         {wellHeight, millimetres / 1000},
                         {QUENDO_WHEEL_IN_DEPTH, depth},
                         {exhaustFlow, exhaust},
                         {supplyFlow, supply}});
}

/// What no wheel can do to two streams: each outlet stays within the span of the inlet temperatures, the supply air
/// between the inlets' water contents, water goes only from the wetter stream towards the drier, no more drains than
/// the streams bring, and the air moves and loses pressure. The inline model prints its outlets to 0.01 K and takes the
/// inlets' water up again from their humidity, so its figures may lie that far beyond a bound.
void expectPossible(const WheelResults& out) {
    // Constructions 0 to 2 are treated as the inline model. The code is read from the echoed
    // inputs in the results, so the array has to come from a call that wrote its figures.
    const bool isInline = out[QUENDO_WHEEL_IN_CONSTRUCTION] <= 2;
    // Half of the printed step of 0.01 K: an outlet that lies exactly on an inlet's temperature
    // can be rounded past it by that much.
    const double printedKelvin = isInline ? 0.005 : 0;
    const double retakenWater = isInline ? 1e-7 : 0;  // kg/kg
    // Sorts the two bounds itself, because either stream may be the warmer or the wetter one. A
    // value that is NAN fails, since both comparisons are then false.
    const auto isBetween = [](double value, double first, double second, double tolerance = 0) {
        return std::min(first, second) - tolerance <= value && value <= std::max(first, second) + tolerance;
    };
    const double exhaustInlet = out[exhaustTemperature], supplyInlet = out[supplyTemperature];
    EXPECT_TRUE(isBetween(out[QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE], exhaustInlet, supplyInlet, printedKelvin));
    EXPECT_TRUE(isBetween(out[QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE], exhaustInlet, supplyInlet, printedKelvin));
    for (const int efficiency :
         {QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE_EFFICIENCY, QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY,
          QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT_EFFICIENCY, QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT_EFFICIENCY,
          QUENDO_WHEEL_OUT_RATING_SUPPLY_EFFICIENCY}) {
        // No tolerance here: an efficiency of -1e-12 would fail, so the models have to cut theirs
        // off at exactly 0 and 1.
        EXPECT_TRUE(isBetween(out[efficiency], 0, 1)) << efficiency;
    }

    const double exhaustInletWater = out[exhaustWater], supplyInletWater = out[supplyWater];
    const double exhaustOutletWater = out[QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT];
    const double supplyOutletWater = out[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT];
    // The supply air is held between the two inlets. The exhaust air gets no such lower bound,
    // just zero and the direction check that follows, since water may also leave it as condensate.
    EXPECT_TRUE(isBetween(supplyOutletWater, exhaustInletWater, supplyInletWater, retakenWater));
    EXPECT_GE(exhaustOutletWater, 0);
    // Turns both differences so that one test serves both seasons. With 7 g/kg in the exhaust and
    // 19.5 in the supply air the factor is -1: an exhaust outlet of 12 gives -1 * (7 - 12) = 5,
    // which passes, and an outlet of 6 gives -1, which fails. Equal inlets count as 1, and then
    // neither stream may run the wrong way beyond the tolerance.
    const double downhill = exhaustInletWater >= supplyInletWater ? 1 : -1;
    EXPECT_GE(downhill * (exhaustInletWater - exhaustOutletWater), -retakenWater) << "water runs uphill";
    EXPECT_GE(downhill * (supplyOutletWater - supplyInletWater), -retakenWater) << "water runs uphill";
    // The upper bound is all the water that both streams carry in, in kg/s: flow times water
    // content, added over the two sides.
    EXPECT_TRUE(isBetween(out[QUENDO_WHEEL_OUT_CONDENSATE_FLOW], 0,
                          out[exhaustFlow] * exhaustInletWater + out[supplyFlow] * supplyInletWater));

    // Both outlet pressures of a side, the one as rated and the one at standard density, are
    // measured against the same inlet pressure. Using the difference keeps the check valid when a
    // request sets static pressures other than zero.
    for (const auto& [inlet, outlet] : {std::pair{exhaustPressure, QUENDO_WHEEL_OUT_EXHAUST_PRESSURE},
                                        {exhaustPressure, QUENDO_WHEEL_OUT_EXHAUST_PRESSURE_STANDARD},
                                        {QUENDO_WHEEL_IN_SUPPLY_PRESSURE, QUENDO_WHEEL_OUT_SUPPLY_PRESSURE},
                                        {QUENDO_WHEEL_IN_SUPPLY_PRESSURE, QUENDO_WHEEL_OUT_SUPPLY_PRESSURE_STANDARD}}) {
        EXPECT_GT(out[inlet] - out[outlet], 0) << "no loss at " << outlet;
    }
    // Walks through neighbouring elements, so it depends on the velocities standing together in
    // the result list. An element put between the first and the last of them would be tested here
    // too.
    for (int velocity = QUENDO_WHEEL_OUT_EXHAUST_CHANNEL_VELOCITY; velocity <= QUENDO_WHEEL_OUT_SUPPLY_FACE_VELOCITY;
         ++velocity) {
        EXPECT_GT(out[velocity], 0) << velocity;
    }
    // The weight is checked for the inline constructions alone.
    if (isInline) {
        EXPECT_GT(out[QUENDO_WHEEL_OUT_WEIGHT], 0);
    }
    // Runs over the echoed inputs as well as the figures. It catches NAN and infinity but not an
    // element that was never written, since the marker -777 is finite.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](double figure) { return std::isfinite(figure); }));
}

/// How closely a model keeps its water, as a share of the most that the two streams could trade.
constexpr double exactly = 1e-9;             // nothing but arithmetic moves it
constexpr double byTheSettlingSteps = 0.02;  // a sorption wheel closes its heat balance in steps of water 7 : 5
constexpr double atStandardDensity = 0.01;   // the inline model's streams are the given ones, 1 % lighter

/// What the exhaust air gives off, the supply air takes up or the rotor drains, in kg/s, at any flows. The inline
/// model takes its inlets' water up again from their humidity, a little apart from the given ones.
void expectWaterConserved(const WheelResults& out, double share) {
    // Positive when the exhaust air dries, negative when it takes up water, as in summer; the gain
    // below has the same sense, so one equation covers both directions. For example, 3 kg/s giving
    // off 5.0208 g/kg lose 15.0624 g/s, of which the supply air gains 7.5312 and 7.5312 drain.
    const double waterLost = out[exhaustFlow] * (out[exhaustWater] - out[QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT]);
    const double waterGained = out[supplyFlow] * (out[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT] - out[supplyWater]);
    // The smaller flow sets the limit on what can be traded. With 4 and 2 kg/s at 12 and 0.5 g/kg
    // that is 2 * 0.0115 = 0.023 kg/s, so a share of 0.01 allows an error of 0.00023 kg/s. Taking
    // the larger flow would double the allowance without a physical reason.
    const double mostTraded =
        std::min(out[exhaustFlow], out[supplyFlow]) * std::abs(out[exhaustWater] - out[supplyWater]);
    // Keeps the tolerance above zero for the inline model even if both inlets carry the same water
    // and the share gives nothing.
    const double retakenWater = out[QUENDO_WHEEL_IN_CONSTRUCTION] <= 2 ? 1e-7 : 0;  // kg/s
    EXPECT_NEAR(waterLost, waterGained + out[QUENDO_WHEEL_OUT_CONDENSATE_FLOW], share * mostTraded + retakenWater);
    EXPECT_GE(out[QUENDO_WHEEL_OUT_CONDENSATE_FLOW], 0);
}

/// The heat that the exhaust air gives off, the supply air takes up, as far as the detailed model balances it.
void expectHeatConserved(const WheelResults& out) {
    // Enthalpy of moist air in J per kg of dry air: the air's own heat, the heat of evaporation at
    // 0 °C and the heat of the vapour. At 20 °C and 5 g/kg this is 20120 + 2537200 * 0.005 = 32806
    // J/kg.
    const auto enthalpy = [](double temperature, double water) {
        return 1006 * temperature + (2500e3 + 1860 * temperature) * water;
    };
    const double heatLost = out[exhaustFlow] * (enthalpy(out[exhaustTemperature], out[exhaustWater]) -
                                                enthalpy(out[QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE],
                                                         out[QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT]));
    // Water that drains takes part in neither outlet stream, so where its heat of condensation
    // goes is left open by this amount. A drain of 8.25683 g/s widens the tolerance by about 20.6
    // kW; without condensate just the 2 % remain.
    const double drainedHeat = 2500e3 * out[QUENDO_WHEEL_OUT_CONDENSATE_FLOW];
    // The total power stands for what the supply air takes up, so the heat lost by the exhaust is
    // computed here from the outlets and the other side is the model's own figure.
    EXPECT_NEAR(heatLost, out[QUENDO_WHEEL_OUT_TOTAL_POWER], 0.02 * std::abs(heatLost) + drainedHeat);
}

TEST(WheelRating, InlineAnswersKeepToPhysicsOrAreRefused) {
    // Well heights are in metres here, unlike in the function that this lambda hides inside the
    // test. The depth stays at 0.2 m unless a case changes it.
    const auto wheel = [](int construction, int material, double metres, double rpm, double height,
                          const Season& season, double exhaust, double supply) {
        return with(wheelInputs(construction, material, rpm, season),
                    {{diameter, metres}, {wellHeight, height}, {exhaustFlow, exhaust}, {supplyFlow, supply}});
    };
    // These seasons strain the model: the first pits humid air at 25 °C against -20 °C so that
    // much water condenses, the second has no water at all, and the third brings supply air with
    // twice the water of the exhaust air.
    constexpr Season frost = {{25, 0.012}, {-20, 0.0005}};
    constexpr Season drySpring = {{22, 0}, {-10, 0}};
    constexpr Season humidSummer = {{25, 0.010}, {32, 0.021}};
    const struct {
        const char* what;
        WheelInputs inputs;
        int code;
    } cases[] = {
        // More exhaust air condenses than the supply air can take up.
        {"twice the exhaust flow on a sorption matrix", wheel(1, 7, 1.8, 12, 0.002, frost, 4, 2), QUENDO_OK},
        {"the same with a standard rotor", wheel(0, 5, 1.8, 12, 0.002, frost, 4, 2), QUENDO_OK},
        {"the same with a small rotor", wheel(2, 8, 1.8, 17, 0.002, frost, 4, 2), QUENDO_OK},
        {"three times the supply flow", wheel(0, 5, 2.5, 17, 0.002, {{22, 0.007}, {-28, 0.0003}}, 2, 6), QUENDO_OK},
        // Warming condensing air until the heat flows agree would take the supply air above the exhaust inlet.
        {"far more exhaust air on plain foil", wheel(0, 1, 3.5, 7.6, 0.0015, {{24.7, 0.0083}, {-13, 0.0007}}, 8.7, 3.2),
         QUENDO_NO_SOUND_RESULT},
        // A calibration deducts more than a wheel that hardly turns exchanges.
        {"a wheel that hardly turns",
         with(wheel(0, 6, 0.95, 0.96, 0.0015, {{21.5, 0.0076}, {-20.8, 0.00047}}, 0.94, 0.94),
              {{QUENDO_WHEEL_IN_DEPTH, 0.1}}),
         QUENDO_OK},
        // Hub, rim and bars leave no face to the air.
        {"a 100 mm rotor with bars", wheel(0, 0, 0.1, 12, 0.002, drySpring, 0.05, 0.05), QUENDO_WHEEL_NOT_OFFERED},
        {"a spoked rotor smaller than its hub and rim", wheel(1, 0, 0.3, 12, 0.002, winter, 0.05, 0.05),
         QUENDO_WHEEL_NOT_OFFERED},
        {"a spoked rotor of 340 mm", wheel(1, 0, 0.34, 12, 0.002, winter, 0.1, 0.1), QUENDO_WHEEL_NOT_OFFERED},
        {"a 180 mm rotor, fast air but a face left", wheel(0, 0, 0.18, 12, 0.002, drySpring, 0.05, 0.05), QUENDO_OK},
        {"humid summer on a small rotor", wheel(2, 7, 0.5, 20, 0.0017, humidSummer, 0.4, 0.4), QUENDO_OK},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        const WheelResults results = rateWheel(expected.inputs);
        EXPECT_EQ(results[QUENDO_RESULT_CODE], expected.code);
        // A refused inline request holds zeros for its figures, and zeros would fail the checks
        // for a pressure loss and for moving air. The code has been compared already, so nothing
        // is lost by stopping here.
        if (results[QUENDO_RESULT_CODE] != QUENDO_OK) continue;
        expectPossible(results);
        // Equal flows are not needed for this: several rows above have one stream at two or three
        // times the other, and the balance counts kg/s and not water contents.
        expectWaterConserved(results, atStandardDensity);
    }
}

/// A hybrid wheel whose settlement march cannot close the balance: its shares of the heat of condensation grow with
/// the ratio of the flows, and the supply air takes up the water that the larger exhaust flow gives off.
const WheelInputs twiceTheExhaustFlowInFrost =
    with(wheelInputs(3, 6, 0, {{18, 0.0072}, {-20, 0.0005}}), {{exhaustFlow, 6}});

// The number of elements written is part of the contract with the host. A refusal before the
// detailed model has anything to tell writes the code alone, a refused input or an inline refusal
// writes the code and 50 zeros, and a full answer fills 55 elements.
TEST(WheelRating, WritesAsMuchAsItsOutcomeAllows) {
    // Speed 0 is accepted for this construction and gives a full answer, while the inline rotor
    // below needs a real speed: its row with a standing rotor ends in 51.
    const WheelInputs detailed = wheelInputs(3, 0, 0);
    const WheelInputs inlined = wheelInputs(2, 0, 12);
    // Several rows break two rules at once to fix which check comes first. An absent exhaust flow
    // is reported as 1001 although the supply flow is zero too and the diameter is 9 m, and fog on
    // the supply side, 1306, goes before fog on the exhaust side, 1305. Changing the order of the
    // checks changes these codes.
    const struct {
        const char* what;
        WheelInputs inputs;
        // The code alone does not tell how much was written: 51 appears with 1 element where the
        // detailed model finds no balance, with 51 in the inline refusals, and with 55 when a
        // figure turns out infinite.
        int code, written;
    } cases[] = {
        {"sieve in a spoked wheel", with(wheelInputs(6, 9, 0), {{exhaustFlow, 0}}), 1309, 1},
        {"material not offered", with(wheelInputs(3, 8, 0), {{exhaustFlow, 0}}), 1307, 55},
        {"well too low for a coating", with(wheelInputs(3, 4, 0), {{wellHeight, 0.0014}}), 1307, 55},
        {"no exhaust flow", with(detailed, {{exhaustFlow, 0}, {supplyFlow, 0}, {diameter, 9}}), 1001, 51},
        {"no supply flow", with(detailed, {{supplyFlow, NAN}}), 1004, 51},
        {"largest diameter", with(detailed, {{diameter, 2.5754}}), 1302, 55},
        {"too large", with(detailed, {{diameter, 2.5756}, {supplyWater, 0.0016}}), 1307, 55},
        {"no depth", with(detailed, {{QUENDO_WHEEL_IN_DEPTH, 0}}), 1307, 55},
        {"fog outside", with(detailed, {{supplyWater, 0.0016}, {exhaustWater, 0.017}}), 1306, 55},
        {"fog inside", with(detailed, {{exhaustWater, 0.017}}), 1305, 55},
        {"frost", with(detailed, {{supplyTemperature, -22.2}, {supplyWater, 0.0005}}), 1301, 55},
        {"fast air, small wheel", with(detailed, {{diameter, 0.8}}), 1303, 55},
        {"fast air, large wheel", with(detailed, {{exhaustFlow, 9}, {supplyFlow, 9}}), 1308, 55},
        {"slow air", with(wheelInputs(3, 0, 0, ratingAir), {{supplyFlow, 1}}), 1304, 55},
        {"no temperature", with(detailed, {{exhaustTemperature, NAN}}), 51, 1},
        {"supply air below its dew point", wheelInputs(3, 0, 0, {{18, 0.008}, {35, 0.03}}), 51, 1},
        {"a balance that never closes", twiceTheExhaustFlowInFrost, 51, 1},
        {"nor under a warning", with(twiceTheExhaustFlowInFrost, {{exhaustPressure, 400}}), 51, 1},
        {"nor in a wheel not offered", with(twiceTheExhaustFlowInFrost, {{QUENDO_WHEEL_IN_CONSTRUCTION, 5}}), 1307, 55},
        // Its settlement march would carry the outlets beyond the inlets: that is a wheel too large, not a fault.
        {"a march leaving the inlets in a wheel not offered",
         with(wheelInputs(5, 5, 17, {{20.7, 0.011452}, {-28.8, 0.000255}}), {{diameter, 0.504},
                                                                             {QUENDO_WHEEL_IN_DEPTH, 0.25},
                                                                             {exhaustFlow, 0.3225},
                                                                             {supplyFlow, 0.2108},
                                                                             {exhaustPressure, 320},
                                                                             {QUENDO_WHEEL_IN_AIR_PRESSURE, 99550}}),
         1307, 55},
        {"a trickle that only the rating run cannot balance",
         with(wheelInputs(3, 6, 0, {{21, 0.001}, {22, 0.001}}),
              {{wellHeight, 0.0014}, {exhaustFlow, 0.0004}, {supplyFlow, 0.0004}}),
         51, 1},
        {"a figure not finite", with(detailed, {{exhaustPressure, INFINITY}}), 51, 55},

        {"too large before all else", with(wheelInputs(1, 0, 12), {{diameter, 3.8001}, {exhaustWater, 1}}), 1307, 51},
        {"no air pressure", with(inlined, {{QUENDO_WHEEL_IN_AIR_PRESSURE, 0}, {exhaustWater, 1}}), 1009, 51},
        {"steam", with(inlined, {{exhaustTemperature, 90}, {exhaustWater, 0.153}, {supplyWater, 1}}), 1007, 51},
        {"fog on both sides", with(inlined, {{exhaustWater, 0.02}, {supplyWater, 0.002}}), 1008, 51},
        {"well not offered", with(wheelInputs(7, 5, 12), {{wellHeight, 0.0025}}), 1101, 51},
        {"unknown construction", with(wheelInputs(7, 0, 12), {{exhaustFlow, 0}}), 1307, 51},
        {"unknown blocked face", with(inlined, {{blockedFace, 5}}), 1307, 51},
        {"no depth, inline", with(inlined, {{QUENDO_WHEEL_IN_DEPTH, 0}}), 1307, 51},
        {"flow backwards", with(inlined, {{supplyFlow, -1}}), 1004, 51},
        {"standing rotor", wheelInputs(2, 0, 0), 51, 51},
        {"equally warm", wheelInputs(2, 0, 12, {{20, 0.005}, {20, 0.004}}), 51, 51},
        {"hardly more than a hub: no face is left to the air",
         with(wheelInputs(1, 5, 12, {{29.5, 0.0256}, {27, 0.0204}}), {{diameter, 0.31},
                                                                      {wellHeight, 0.0015},
                                                                      {QUENDO_WHEEL_IN_DEPTH, 0.25},
                                                                      {exhaustFlow, 0.22},
                                                                      {supplyFlow, 0.22}}),
         1307, 51},
        {"inline, below the dew point", wheelInputs(2, 0, 12, {{18, 0.008}, {35, 0.03}}), 51, 51},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        const WheelResults results = rateWheel(expected.inputs);
        EXPECT_EQ(results[QUENDO_RESULT_CODE], expected.code);
        // The position of the first marker equals the number of elements written in front of it.
        // If none is left, find returns the end and the count is the size of the array. A gap
        // would show up as a smaller number, because the search stops at the first marker.
        EXPECT_EQ(std::find(results.begin(), results.end(), unwritten) - results.begin(), expected.written);
        if (expected.written == 51) {
            // One of the 51 elements is the code, which is not zero in these rows, so the other 50
            // have to be. That also shows that such a refusal does not echo the inputs. The
            // elements behind them still hold -777 and do not disturb the count.
            EXPECT_EQ(std::count(results.begin(), results.end(), 0), 50);
        }
    }
}

TEST(WheelRating, EchoesTheInputsAsTheyWereUsed) {
    // Some inputs are replaced on the way: water of 0.0080004 comes back as 0.008, a speed of 0.4
    // as 12, and the request to balance on the exhaust flow as 0. The pressure difference of 700
    // and the blocked face code 5 have to come back as given.
    const WheelInputs sieve = with(wheelInputs(3, 9, 0.4), {{exhaustWater, 0.0080004},
                                                            {QUENDO_WHEEL_IN_PRESSURE_DIFFERENCE, 700},
                                                            {blockedFace, 5},
                                                            {QUENDO_WHEEL_IN_BALANCE_ON_EXHAUST_FLOW, 1}});
    const WheelInputs used =
        with(sieve, {{exhaustWater, 0.008}, {QUENDO_WHEEL_IN_SPEED, 12}, {QUENDO_WHEEL_IN_BALANCE_ON_EXHAUST_FLOW, 0}});
    // Starts at 1 because element 0 of the results is the result code. The comparison is exact, so
    // an input has to be echoed at its own index and bit for bit.
    EXPECT_TRUE(std::equal(used.begin() + 1, used.end(), rateWheel(sieve).begin() + 1));

    const WheelResults spoked = rateWheel(wheelInputs(1, 5, 17));
    // The request leaves the blocked face code at 0, yet the answer shows 2: for this construction
    // the model puts in a code of its own. The factor below stays 0 all the same, so the echoed
    // code must not be used to decide it.
    EXPECT_EQ(spoked[blockedFace], 2);
    EXPECT_EQ(spoked[QUENDO_WHEEL_OUT_PRESSURE_DIFFERENCE_FACTOR], 0) << "the host's own code decides";
}

TEST(WheelRating, ConservesWaterAndHeat) {
    // Covers two seasons, five materials and five well heights, 50 wheels in all, at equal flows.
    // The result codes are not compared here, so a warning is no failure as long as the balances
    // close.
    for (const Season& season : {winter, summer}) {
        for (const int material : {0, 5, 6, 7, 9}) {
            for (const double height : {0.0016, 0.0018, 0.002, 0.0022, 0.0025}) {
                SCOPED_TRACE(testing::Message() << material << " " << height << " " << season.supply.temperature);
                const WheelResults out = rateWheel(with(wheelInputs(3, material, 0, season), {{wellHeight, height}}));
                // Materials 5 and 7 are allowed 2 % for the steps of their settlement. The
                // materials 0, 6 and 9 have to close to 1e-9 of the water that could be traded,
                // which leaves room for rounding and nothing else.
                expectWaterConserved(out, material == 5 || material == 7 ? byTheSettlingSteps : exactly);
                expectHeatConserved(out);
            }
        }
    }

    // Where the fits of a model would give what no wheel can, it has no answer (51).
    const Season hardWinter = {{25, 0.012}, {-20, 0.0005}};
    const Season humidSummer = {{23, 0.007}, {30, 0.0195}};
    const Season hotWetExhaust = {{50, 0.0814}, {-20, 0.0006}};
    // The inlets are just 1 g/kg apart, 9 against 8, at 1 kg/s each. The request is kept under a
    // name because it is rated twice: once among the cases and once more for its exact figures.
    const WheelInputs sieveWithoutWater = wheel(wheelInputs(3, 9, 0, {{24, 0.009}, {32, 0.008}}), 1, 2, 0.2, 1, 1);
    const struct {
        const char* what;
        WheelInputs inputs;
        bool isAnswered;  // a wheel at an ordinary operating point
    } cases[] = {
        {"plain, exhaust flow twice the supply's", wheel(wheelInputs(3, 0, 0, hardWinter), 1.5, 1.6, 0.2, 2, 1), false},
        {"the same with equal flows", wheel(wheelInputs(3, 0, 0, hardWinter), 1.5, 1.6, 0.2, 2, 2), true},
        {"sieve, supply flow twice the exhaust's",
         wheel(wheelInputs(3, 9, 5, {{23.7, 0.0113}, {4.5, 0.0037}}), 2.19, 1.8, 0.2, 2.76, 5.51), false},
        {"sorption, saturated hot exhaust", wheel(wheelInputs(3, 4, 0, hotWetExhaust), 1, 2, 0.2, 1, 1), false},
        {"sorption, humid summer", wheel(wheelInputs(3, 7, 5, humidSummer), 0.86, 2.5, 0.1, 1.56, 1.56), false},
        {"the same at its usual speed", wheel(wheelInputs(3, 7, 0, humidSummer), 0.86, 2.5, 0.1, 1.56, 1.56), true},
        {"sorption, sultry summer",
         wheel(wheelInputs(3, 7, 7.3, {{21.3, 0.0094}, {34.9, 0.0295}}), 2.2, 2, 0.2, 13.16, 13.16), false},
        {"hybrid, slow, in summer", wheel(wheelInputs(3, 6, 1.2, {{22, 0.009}, {27, 0.0092}}), 2.1, 2, 0.25, 3.7, 4.2),
         false},
        {"sieve, slow, in spring", wheel(wheelInputs(3, 9, 0.6, {{23, 0.0116}, {13.6, 0.008}}), 1.5, 2.5, 0.2, 4, 4),
         false},
        {"sieve, slow, the supply flow thrice the exhaust's",
         wheel(wheelInputs(3, 9, 2.8, {{25, 0.0106}, {-1.5, 0.0018}}), 1.9, 2.2, 0.11, 6.6, 17.7), false},
        {"sorption, wet warm exhaust in frost",
         wheel(wheelInputs(6, 5, 15, {{43, 0.056}, {-15, 0.0009}}), 2.5, 2.5, 0.12, 7.4, 7.4), false},
        {"small sorption, slow, saturated exhaust",
         wheel(wheelInputs(5, 7, 1, {{49.5, 0.072}, {-14, 0.0011}}), 0.34, 2.2, 0.27, 0.16, 0.16), false},
        {"hybrid, warm humid exhaust in frost",
         wheel(wheelInputs(3, 6, 21, {{37, 0.037}, {-24, 0.0004}}), 1.65, 2.2, 0.22, 5.5, 5.4), false},
        {"plain, slow", wheel(wheelInputs(6, 1, 1.2, {{25.2, 0.0108}, {9.9, 0.0065}}), 2.6, 2.2, 0.2, 13.4, 13.4),
         false},
        // The calibration takes more off a water efficiency than these wheels carry: they carry no water.
        {"sieve, nearly as much water on both sides, in summer", sieveWithoutWater, true},
        // The calibration gives the supply air back more water than it took from the exhaust's fifth less.
        {"the same in mild air, with a fifth more supply air",
         wheel(wheelInputs(3, 9, 0, {{25.5, 0.00911}, {16.4, 0.00771}}), 1.75, 2, 0.13, 4.1, 4.94), true},
        {"sorption, slow, in summer",
         wheel(wheelInputs(5, 4, 5, {{23.6, 0.0086}, {32, 0.01943}}), 0.43, 2.5, 0.12, 0.32, 0.35), true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        const WheelResults out = rateWheel(expected.inputs);
        const int code = static_cast<int>(out[QUENDO_RESULT_CODE]);
        // The flag false permits a refusal but does not demand one. If the model does answer such
        // a wheel, the answer goes through the same checks as the rest; a wheel marked true fails
        // below if it is refused.
        if (code == QUENDO_NO_SOUND_RESULT && !expected.isAnswered) continue;
        // Accepts an answer without remarks or with a warning that leaves the figures in force.
        // The range relies on the warnings from frost to too low a loss being numbered in a row; a
        // new code that means refusal must not be placed between them.
        EXPECT_TRUE(code == QUENDO_OK || (code >= QUENDO_WHEEL_FROST && code <= QUENDO_WHEEL_PRESSURE_LOSS_TOO_LOW) ||
                    code == QUENDO_WHEEL_PRESSURE_LOSS_OVER_250)
            << code;
        // These wheels are checked for possible outlets and not for closed balances;
        // KeepsItsWaterAtAnyFlows takes up the water at unequal flows.
        expectPossible(out);
    }

    // By an independent calculation: with no water carried, the heat of the one stream is that of the other.
    const WheelResults sieve = rateWheel(sieveWithoutWater);
    // With 1 kg/s and 1 g/kg to trade, the allowed error is 1e-9 of 0.001 kg/s, that is 1e-12
    // kg/s.
    expectWaterConserved(sieve, exactly);
    expectHeatConserved(sieve);
    EXPECT_NEAR(sieve[QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE], 30.156, 5e-4);
    EXPECT_NEAR(sieve[QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE], 25.952, 5e-4);
    // The efficiencies follow from the outlets above and the inlet span of 8 K: (30.156 - 24) / 8
    // = 0.770 for the exhaust air and (32 - 25.952) / 8 = 0.756 for the supply air.
    EXPECT_NEAR(sieve[QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE_EFFICIENCY], 0.770, 5e-4);
    EXPECT_NEAR(sieve[QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY], 0.756, 5e-4);
    for (const auto& [inlet, outlet] : {std::pair{exhaustWater, QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT},
                                        {supplyWater, QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT}}) {
        // Exact equality, since no water moves at all: the outlet has to be the inlet's value
        // itself, not one that was computed back to nearly the same number.
        EXPECT_EQ(sieve[outlet], sieve[inlet]);
    }
    EXPECT_EQ(sieve[QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT_EFFICIENCY], 0);
    EXPECT_EQ(sieve[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT_EFFICIENCY], 0);
}

TEST(WheelRating, KeepsItsWaterAtAnyFlows) {
    const auto flows = [](const WheelInputs& inputs, double exhaust, double supply) {
        return with(inputs, {{exhaustFlow, exhaust}, {supplyFlow, supply}});
    };
    // Sets the air pressure and the blocked face code together. The blocked percentage is a
    // separate element, which the cases add where they need it.
    const auto at = [](const WheelInputs& inputs, double airPressure, int blockedFaceCode) {
        return with(inputs, {{QUENDO_WHEEL_IN_AIR_PRESSURE, airPressure}, {blockedFace, blockedFaceCode}});
    };
    const WheelInputs plain = wheelInputs(3, 0, 0);
    // Its supply air comes back above its limit after the calibration, and that water drains too.
    const WheelInputs drainingSorption =
        wheel(wheelInputs(6, 4, 20, {{28, 0.01263}, {-24, 0.000311}}), 1.64, 2, 0.15, 4.14, 4.14);
    const WheelInputs sorptionInSummer = wheelInputs(3, 7, 0, summer);
    const WheelInputs coatingPoint = wheelInputs(3, 4, 0);
    const WheelInputs coatingPointInSummer = wheelInputs(3, 4, 0, summer);
    const WheelInputs hybrid = wheelInputs(3, 6, 0);
    const WheelInputs sieveInSummer = wheelInputs(3, 9, 0, summer);
    const WheelInputs sieve = wheelInputs(3, 9, 0);
    // The inline hybrid's supply air takes up at least a fifth of the difference; a smaller exhaust flow must give it.
    const WheelInputs inlineHybrid =
        with(wheel(wheelInputs(0, 6, 12, {{27.6, 0.005183}, {-1.6, 0.002921}}), 1.61, 2, 0.15, 2.9111, 8.7334),
             {{exhaustPressure, -300},
              {QUENDO_WHEEL_IN_SUPPLY_PRESSURE, 60},
              {QUENDO_WHEEL_IN_PRESSURE_DIFFERENCE, 250},
              {QUENDO_WHEEL_IN_AIR_PRESSURE, 105000},
              {blockedPercent, 12},
              {blockedFace, 1}});
    const struct {
        // The ratios in the names give the exhaust flow before the supply flow, so 1:2 stands for
        // 1.5 and 3 kg/s.
        const char* what;
        WheelInputs inputs;
        int code;
        // Rows that expect 51 or 1307 leave this out and it becomes zero; the loop leaves such a
        // row before the share is used.
        double share;
    } cases[] = {
        {"plain, condensing, 1:2", flows(plain, 1.5, 3), 1301, exactly},
        {"plain, condensing, 1:1", plain, 1302, exactly},
        {"plain, condensing, 2:1", flows(plain, 3, 1.5), 1302, exactly},
        {"plain, condensing, 2:1 in a small wheel",
         at(wheel(wheelInputs(3, 0, 14, {{26.6, 0.010805}, {-24.8, 0.000291}}), 0.79, 1.4, 0.2, 0.5827, 0.2914), 98200,
            0),
         1302, exactly},
        {"plain, the supply air at its limit, 4:7",
         with(at(wheel(wheelInputs(3, 1, 14, {{26.55, 0.01067}, {-19.06, 0.000687}}), 1.044, 2.5, 0.2, 1.157, 2.047),
                 101716, 4),
              {{blockedPercent, 10}}),
         1301, exactly},
        {"plain, its supply air drained by the calibration, 29:30",
         at(wheel(wheelInputs(3, 1, 0, {{20.49, 0.00769}, {-24.27, 0.000399}}), 1.76, 2, 0.1, 4.02, 4.16), 101578, 0),
         1301, exactly},
        {"sorption, draining after its calibration, 1:2", flows(drainingSorption, 2.07, 4.14), 1301,
         byTheSettlingSteps},
        {"sorption, draining after its calibration, 1:1", drainingSorption, 1302, byTheSettlingSteps},
        {"sorption, draining after its calibration, 2:1", flows(drainingSorption, 4.14, 2.07), 51},
        {"sorption, draining after its calibration, 101:100",
         with(at(wheel(wheelInputs(6, 5, 0, {{26.24, 0.0119}, {-18.89, 0.000633}}), 2.65, 2, 0.1, 12.44, 12.31), 98339,
                 4),
              {{blockedPercent, 10}}),
         1302, exactly},
        {"sorption in summer, 1:2", flows(sorptionInSummer, 1.5, 3), 1302, exactly},
        {"sorption in summer, 1:1", sorptionInSummer, 0, exactly},
        {"sorption in summer, 2:1", flows(sorptionInSummer, 3, 1.5), 1304, exactly},
        {"sorption, its coating's point, 1:2", flows(coatingPoint, 1.5, 3), 1304, byTheSettlingSteps},
        {"sorption, its coating's point, 1:1", coatingPoint, 0, byTheSettlingSteps},
        {"sorption, its coating's point, 2:1", flows(coatingPoint, 3, 1.5), 1304, byTheSettlingSteps},
        {"sorption, its coating's point in summer, 1:2", flows(coatingPointInSummer, 1.5, 3), 1302, exactly},
        {"sorption, its coating's point in summer, 2:1", flows(coatingPointInSummer, 3, 1.5), 1304, exactly},
        // The exhaust air would give off more than the difference to the supply air's water.
        {"sorption, the exhaust's water efficiency capped, 3:8", flows(wheelInputs(3, 5, 0), 3, 8), 0,
         byTheSettlingSteps},
        {"sorption, 3:2", flows(wheelInputs(3, 5, 0), 3, 2), 0, byTheSettlingSteps},
        {"sorption, 2:1", flows(wheelInputs(3, 5, 0), 3, 1.5), 1304, byTheSettlingSteps},
        {"hybrid, 1:2", flows(hybrid, 1.5, 3), 1301, exactly},
        {"hybrid, 1:1", hybrid, 1302, exactly},
        {"hybrid, 2:1", flows(hybrid, 3, 1.5), 1304, exactly},
        {"hybrid, 2:1 in hard frost", twiceTheExhaustFlowInFrost, 51},
        // Its settlement's steps would leave 2.2 % of the water unaccounted for.
        {"sorption, hot exhaust air against hard frost",
         wheel(wheelInputs(3, 4, 0, {{43.45, 0.00518}, {-27.29, 0.000283}}), 2.05, 2.5, 0.2, 7.9, 14.2), 51},
        {"sieve in summer, 1:2", flows(sieveInSummer, 1.5, 3), 1304, exactly},
        {"sieve in summer, 1:1", sieveInSummer, 0, exactly},
        {"sieve in summer, 2:1", flows(sieveInSummer, 3, 1.5), 1304, exactly},
        {"sieve, 1:2", flows(sieve, 1.5, 3), 1301, exactly},
        {"sieve, 2:1", flows(sieve, 3, 1.5), 1304, exactly},
        {"inline hybrid, 1:2", flows(inlineHybrid, 1, 2), 0, atStandardDensity},
        {"inline hybrid, 1:1", flows(inlineHybrid, 1.5, 1.5), 0, atStandardDensity},
        {"inline hybrid, 2:1", flows(inlineHybrid, 2, 1), 0, atStandardDensity},
        {"inline hybrid, 1:3", inlineHybrid, 0, atStandardDensity},
        // Beyond 5:1 a fifth of the difference in the supply air is more than the exhaust air has to give.
        {"inline hybrid, 1:6", flows(with(inlineHybrid, {{diameter, 1.8}}), 1, 6), 0, atStandardDensity},
        // Sizes that their construction does not offer, whose outlets would leave oversaturated.
        {"a sorption rotor too small for its spokes",
         with(at(wheel(wheelInputs(6, 5, 17, {{26.9, 0.012085}, {-24.5, 0.000356}}), 1.36, 2, 0.2, 5.8832, 4.1182),
                 95000, 5),
              {{QUENDO_WHEEL_IN_PRESSURE_DIFFERENCE, 250}, {blockedPercent, 1}}),
         1307},
        {"a sorption rotor H too small for its spokes",
         at(wheel(wheelInputs(6, 4, 0, {{24.6, 0.01096}, {-22.7, 0.000509}}), 1.42, 2.2, 0.15, 5.56, 2.83), 94850, 5),
         1307},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        const WheelResults out = rateWheel(expected.inputs);
        EXPECT_EQ(out[QUENDO_RESULT_CODE], expected.code);
        // A refusal has no figures to check, and a size that is not offered may be written with
        // outlets that could not occur. Warnings such as 1301, 1302 and 1304 do not stop here:
        // their water has to balance as well.
        if (expected.code == QUENDO_NO_SOUND_RESULT || expected.code == QUENDO_WHEEL_NOT_OFFERED) continue;
        // The limit comes from the smaller flow, which matters most at uneven ratios. For the
        // inline hybrid at 1:6 a fifth of the difference taken up by 6 kg/s would be 1.2 times all
        // that 1 kg/s of exhaust air could give, and such an answer would miss the balance by far
        // more than 1 %.
        expectWaterConserved(out, expected.share);
        expectPossible(out);
    }

    // Worked figures of an independent calculation. This wheel condenses 5.0208 g per kg of its 3 kg/s of exhaust air;
    // the 2.5 kg/s of supply air take up half of that, and the other half drains.
    const WheelResults partlyBalanced = rateWheel(flows(plain, 3, 2.5));
    // 2.5104 g per kg of exhaust air, times 3 kg/s, are 7.5312 g/s. Spread over 2.5 kg/s of supply
    // air they add 3.0125 g/kg, so its outlet is at 4.2125 g/kg.
    EXPECT_NEAR(partlyBalanced[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT] * 1000, 1.2 + 2.5104 * 3 / 2.5, 1e-4);
    // The drained half is the same 7.5312 g/s, counted for the exhaust flow and not for the supply
    // flow.
    EXPECT_NEAR(partlyBalanced[QUENDO_WHEEL_OUT_CONDENSATE_FLOW] * 1000, 2.5104 * 3, 5e-4);
    // The small wheel's exhaust air gives off 3.71 g/s, of which 1.11 drain.
    const WheelResults smallPlain = rateWheel(cases[3].inputs);
    // The request is taken from the table by its position, the fourth row, so a row inserted
    // before it would put another wheel here.
    EXPECT_NEAR(smallPlain[QUENDO_WHEEL_OUT_CONDENSATE_FLOW] * 1000, 1.11, 5e-3);
    // The 2.60 g/s that do not drain, divided by 0.2914 kg/s, raise the supply air by 8.92 g/kg to
    // about 9.21. The two flows of water are known to 0.005 g/s each, which together may shift the
    // outlet by 3.4e-5, hence the tolerance of 4e-5.
    EXPECT_NEAR(smallPlain[QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT], 0.000291 + (0.00371 - 0.00111) / 0.2914, 4e-5);
}

TEST(WheelRating, ClassesAWheelWithDryAirAndEqualFlows) {
    for (const int balanceOnExhaust : {0, 1}) {
        // The flag chooses whose flow the rating uses for both sides: the exhaust's 3 kg/s if it
        // is set, the supply's 2 kg/s if not.
        const double flow = balanceOnExhaust ? 3 : 2;
        const WheelResults unequal =
            rateWheel(with(wheelInputs(3, 7, 0, summer),
                           {{supplyFlow, 2}, {QUENDO_WHEEL_IN_BALANCE_ON_EXHAUST_FLOW, balanceOnExhaust}}));
        const WheelResults rating =
            rateWheel(with(wheelInputs(3, 7, 0, ratingAir), {{exhaustFlow, flow}, {supplyFlow, flow}}));
        // Exact equality, although one request is a summer case with unequal flows. The rating
        // figure must come from a run in dry air of 25 and 5 °C with equal flows, untouched by the
        // air or the balance of the request itself.
        EXPECT_EQ(unequal[QUENDO_WHEEL_OUT_RATING_SUPPLY_EFFICIENCY],
                  rating[QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY]);
    }

    const WheelInputs inlined = wheelInputs(0, 0, 12);
    // An exhaust side at -2000 Pa and a supply side at 2000 Pa would swamp the wheel's losses if
    // outlet pressures were taken for them, so the class has to be formed from differences between
    // inlet and outlet.
    const WheelInputs inADuct = with(inlined, {{exhaustPressure, -2000}, {QUENDO_WHEEL_IN_SUPPLY_PRESSURE, 2000}});
    EXPECT_EQ(rateWheel(inlined)[QUENDO_WHEEL_OUT_RECOVERY_CLASS], 1);
    EXPECT_EQ(rateWheel(inADuct)[QUENDO_WHEEL_OUT_RECOVERY_CLASS], 1) << "static pressures are no losses";
    // A supply flow larger by 0.1 %, 3.003 against 3 kg/s, is already enough to lose the class.
    EXPECT_EQ(rateWheel(with(inlined, {{supplyFlow, 3.003}}))[QUENDO_WHEEL_OUT_RECOVERY_CLASS], 0);
}

TEST(WheelRating, KeepsTheCondensateOfSaturatedSupplyAir) {
    // Steps through diameters from 2.00 to 2.19 m, because a result that drops its condensate at
    // some sizes and not at others could slip past a test of a single wheel.
    for (int step = 0; step < 20; ++step) {
        const WheelInputs inputs = with(wheelInputs(3, 5, 0, {{24, 0.016}, {-22, 0.0005}}),
                                        {{wellHeight, 0.0025}, {diameter, 2 + 0.01 * step}});
        // The bound is 0.1 g/s, well above rounding noise, so a trace of condensate does not count
        // as kept.
        EXPECT_GT(rateWheel(inputs)[QUENDO_WHEEL_OUT_CONDENSATE_FLOW], 1e-4) << step;
    }
}

TEST(WheelRating, IdenticalAirExchangesNothing) {
    // With equal inlets the differences that efficiencies are divided by are zero. The answer must
    // still be an ordinary one with code 0, not a refusal.
    const WheelResults results = rateWheel(wheelInputs(3, 0, 0, {{21, 0.005}, {21, 0.005}}));
    EXPECT_EQ(results[QUENDO_RESULT_CODE], QUENDO_OK);
    for (const int element :
         {QUENDO_WHEEL_OUT_TOTAL_POWER, QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY,
          QUENDO_WHEEL_OUT_EXHAUST_ENTHALPY_EFFICIENCY, QUENDO_WHEEL_OUT_SUPPLY_ENTHALPY_EFFICIENCY}) {
        // A quotient of zero by zero would be NAN and fail this comparison, so the models need a
        // case of their own for inlets that do not differ.
        EXPECT_EQ(results[element], 0) << element;
    }
}

TEST(WheelRating, GivesTheFiguresOfAPressureDifference) {
    // The part of the factor above 1 shrinks with the diameter in the rows that show it: at 0.5 m
    // the sum 0.0394 counts twice and gives 1.0788, at 2 m the sum 0.04 counts half and gives
    // 1.02. A difference of -5 leaves the factor at 1.
    const struct {
        int material;
        double wellHeight, diameter, difference;
        // Neighbouring rows with the same wheel show what the flags do. For material 0, flagA
        // going from 0 to 2 lifts the factor from 1.13 to 1.15 and lowers the figure from 0.2 to
        // 0.16; for material 9, flagB 1 adds 0.02 that flagB 2 does not.
        uint8_t flagA, flagB;
        double factor, figure;
    } cases[] = {
        {0, 0.002, 1, -5, 0, 0, 1, 0},
        {0, 0.002, 0.5, 100, 0, 0, 1 + 2 * (0.0002 - 0.0008 + 0.04), 0},
        {5, 0.0016, 1, 700, 0, 0, 0.0432 - 0.0432 + 0.24 + 1.01, 0.5},
        {5, 0.0016, 2, 0, 1, 0, 1 + (0.02 - 0.03 + 0.07 - 0.02) / 2, 0},
        {6, 0.0016, 1, 0, 0, 0, 1 / 0.95252995, 1},
        {6, 0.0016, 1, 0, 3, 0, 1 / 0.95252995 + 0.02, 0.1},
        {1, 0.0014, 1, 0, 0, 0, std::cos(2.9870849) * 0.19077479 + 1.2085022, 0},
        {0, 0.0025, 2.2, 500, 0, 0, 1.13, 0.2},
        {0, 0.0025, 2.2, 500, 2, 0, 1.15, 0.16},
        {9, 0.002, 1, 100, 1, 1, 0.0008 + 0.01 + 0.999 + 0.02, 0},
        {9, 0.002, 1, 100, 1, 2, 0.0008 + 0.01 + 0.999, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // The blocked face code has to be set here: with the host's code at 0 the factor comes
        // back as 0, as the echo test shows for its spoked wheel.
        const WheelInputs inputs = with(wheelInputs(3, expected.material, 0, summer),
                                        {{wellHeight, expected.wellHeight},
                                         {diameter, expected.diameter},
                                         {QUENDO_WHEEL_IN_PRESSURE_DIFFERENCE, expected.difference},
                                         {blockedFace, 5}});
        const WheelResults results = rateWheel(inputs, expected.flagA, expected.flagB);
        // The expected values are written as the terms of their formulas, so a failure can be
        // traced to one term; for material 5 at a difference of 700 they add up to 1.25.
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_PRESSURE_DIFFERENCE_FACTOR], expected.factor, 1e-6);
        EXPECT_NEAR(results[QUENDO_WHEEL_OUT_MATERIAL_FIGURE], expected.figure, 1e-6);
    }
}

}  // namespace
}  // namespace quendo::test
