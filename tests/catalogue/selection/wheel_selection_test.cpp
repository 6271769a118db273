// The wheel selection run, held against the exports that rate and price one wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/ole_string.hpp"
#include "tests/support/selections.hpp"
#include "tests/support/wheel_prices.hpp"

namespace quendo::test {
namespace {

using Numbers = std::vector<double>;

/// One wheel of material 0 with wells of 2 mm in each family that has the diameter.
WheelSelection oneDiameter(double diameter, double casingOption, const char* familyCodeList = "") {
    WheelSelection selection{"0", "2", familyCodeList};
    // Equal limits leave one diameter in each family. A diameter of 0 sets no bound here, so a
    // test that passes 0 lets the available space decide.
    selection.limits[QUENDO_WHEEL_LIMIT_MIN_DIAMETER] = selection.limits[QUENDO_WHEEL_LIMIT_MAX_DIAMETER] = diameter;
    selection.options[QUENDO_WHEEL_OPTION_CASING] = casingOption;
    return selection;
}

/// The designations of the candidates, which every one of them shows by failing on oversaturated air.
std::vector<std::string> candidatesOf(WheelSelection selection) {
    selection.inputs[QUENDO_WHEEL_IN_SUPPLY_WATER_CONTENT] = 0.005;
    std::vector<std::string> names;
    // A failed wheel has two fields, its designation and its code. A wheel that passes has the
    // full row and becomes "kept", which matches no expected designation.
    for (const Entry& entry : entriesOf(selection.run())) names.push_back(entry.size() == 2 ? entry[0] : "kept");
    return names;
}

// An entry mixes figures of both exports, so the two answers for one wheel travel together.
struct RatedAndPriced {
    WheelResults rating{};
    WheelPriceAnswer price;
};

/// Material 5 at 1.8 m in summer, with rotor type 6 and option B 2, by the single exports.
RatedAndPriced askSingleExports(int construction, double casingCode, double casingConstruction) {
    RatedAndPriced answer;
    WheelInputs inputs = wheelInputs(construction, 5, 17, summer);
    // The same float 0.2F goes to the price call below, so that both exports work with exactly one
    // depth.
    inputs[QUENDO_WHEEL_IN_DEPTH] = 0.2F;
    inputs[QUENDO_WHEEL_IN_BLOCKED_FACE_CODE] = 5;
    inputs[QUENDO_WHEEL_IN_PRESSURE_DIFFERENCE] = 250;
    // The option bytes are passed by address, so they need variables of their own.
    const std::uint8_t optionB = 2, zero = 0;
    GET_WHEELCALC(&optionB, &zero, inputs.data(), "", nullptr, nullptr, answer.rating.data());

    // The values go by position, with lengths in metres. The factor 1.0 makes the int construction
    // a double, because braces refuse a narrowing conversion.
    answer.price = getWheelPrice(
        {5, 1.8, 0.002, 0.2F, 1, casingCode, 0, 0, casingConstruction, 6, 1, 2, 1, 10, 0, 1, 1, 1.0 * construction});
    return answer;
}

// Rebuilds the entry from the two answers in the order of its fields: a slice of the rating, the
// values that the selection adds, then the tail of the rating. Position i of the expected numbers
// belongs to entry[i]; position 0 only holds the place of the designation and is not compared.
void expectEntryOf(const RatedAndPriced& wheel, const Entry& entry, const Numbers& outline) {
    const auto& [rating, price] = wheel;
    // The end of a range is exclusive, so the + 1 takes the material figure in as the last number
    // of the slice.
    Numbers expected(rating.begin() + QUENDO_WHEEL_FIELD_OFFSET, rating.begin() + QUENDO_WHEEL_OUT_MATERIAL_FIGURE + 1);
    // Turns an index of the rating into its place in the entry. It returns a reference, so the
    // lines below can overwrite what the slice copied.
    const auto field = [&](int index) -> double& { return expected[index - QUENDO_WHEEL_FIELD_OFFSET]; };
    field(QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT_COPY) = rating[QUENDO_WHEEL_OUT_EXHAUST_WATER_CONTENT];
    // The weight in the entry is the mass from the price export, not the figure of the rating.
    field(QUENDO_WHEEL_OUT_WEIGHT) = price[QUENDO_WHEEL_PRICE_OUT_MASS];
    for (const int power :
         {QUENDO_WHEEL_OUT_TOTAL_POWER, QUENDO_WHEEL_OUT_SENSIBLE_POWER, QUENDO_WHEEL_OUT_LATENT_POWER}) {
        field(power) *= -1;  // the wheel cools
    }
    // The order matters, since the comparison goes by position: class, diameter and well height in
    // metres, the two losses, the outline in millimetres, and one price for rotor and casing
    // together. The rating gives the pressures with the opposite sign to the losses.
    expected.insert(expected.end(),
                    {rating[QUENDO_WHEEL_OUT_RECOVERY_CLASS], 1.8, 0.002, -rating[QUENDO_WHEEL_OUT_EXHAUST_PRESSURE],
                     -rating[QUENDO_WHEEL_OUT_SUPPLY_PRESSURE], outline[0], outline[1], outline[2],
                     price[QUENDO_WHEEL_PRICE_OUT_ROTOR_PRICE] + price[QUENDO_WHEEL_PRICE_OUT_CASING_PRICE]});
    expected.insert(expected.end(), rating.begin() + QUENDO_WHEEL_OUT_RATING_NET_EFFICIENCY, rating.end());

    // Stops here on a wrong length, because the loop below would then compare fields that do not
    // belong together.
    ASSERT_EQ(entry.size(), 1 + QUENDO_WHEEL_FIELD_COUNT);
    // Where the second character of the order code is Q, the entry carries only its first 36
    // characters; other codes appear whole.
    EXPECT_EQ(entry[0], std::string(price.orderCode).substr(0, price.orderCode[1] == 'Q' ? 36 : std::string::npos));
    // The tolerance is just over half a unit of the fifth decimal, so text rounded to five
    // decimals passes: 0.123456 written as 0.12346 is off by 4e-6.
    for (std::size_t i = 1; i < entry.size(); ++i) EXPECT_NEAR(std::stod(entry[i]), expected.at(i), 5.1e-6) << i;
}

TEST(WheelSelection, AnEntryAgreesWithTheRatingAndThePriceOfItsWheel) {
    WheelSelection selection = oneDiameter(1800, 3);
    selection.materialCodeList = "5";
    // Replaces the whole set of inputs by the summer air that askSingleExports also uses; the
    // limit of 250 below matches its pressure difference.
    selection.inputs = wheelSelectionInputs(summer);
    selection.limits[QUENDO_WHEEL_LIMIT_PRESSURE_DIFFERENCE] = 250;
    selection.options = {3, 1, 2, 6, 0, 0, 1, 10};  // a rotor type brings option A 1 and drive 1 with it
    const std::vector<Entry> entries = entriesOf(selection.run());
    // Both entries are read by index below, so the test must stop if one is lacking.
    ASSERT_EQ(entries.size(), 2);

    const RatedAndPriced small = askSingleExports(3, 1, 2);
    // The price export answers in metres, while the entry holds whole millimetres.
    const auto millimetres = [&](int index) { return std::round(1000 * small.price[index]); };
    expectEntryOf(small, entries[0],
                  {millimetres(QUENDO_WHEEL_PRICE_OUT_CASING_WIDTH), millimetres(QUENDO_WHEEL_PRICE_OUT_CASING_HEIGHT),
                   millimetres(QUENDO_WHEEL_PRICE_OUT_CASING_DEPTH)});
    // The outline of the second wheel is stated outright: 1800 mm of diameter plus 140 gives 1940
    // in width and height.
    expectEntryOf(askSingleExports(6, 11, 6), entries[1], {1940, 1940, 456});
}

TEST(WheelSelection, TheOutlineAndTheWarningFollowTheFamily) {
    // The casing adds to the outline: EV without one is as wide and high as its 2000 mm wheel,
    // while EQ with one measures 2000 + 140 = 2140.
    const struct {
        WheelSelection selection;
        Entry outline;
    } cases[] = {
        {oneDiameter(1100, 0), {"1100", "200", "90"}},
        {oneDiameter(1500, 0), {"1500", "200", "180"}},
        {oneDiameter(2000, 0, "EV"), {"2000", "2000", "265"}},
        {oneDiameter(2000, 1, "EQ"), {"2140", "2140", "460"}},
    };
    for (const auto& c : cases) {
        const Entry entry = entriesOf(c.selection.run()).at(0);
        // The pointers span the fields from the casing width up to, but not including, the price,
        // which are the three sides of the outline.
        EXPECT_EQ(Entry(&entry.at(QUENDO_WHEEL_FIELD_CASING_WIDTH), &entry.at(QUENDO_WHEEL_FIELD_PRICE)), c.outline);
        // A warning is joined to the designation with "&". It does not shorten the entry, whose
        // outline was read just above.
        EXPECT_TRUE(entry[0].ends_with("&1302")) << entry[0];
    }

    // With both diameter limits at 0, the size follows from the available width and height set
    // next.
    WheelSelection inSpace = oneDiameter(0, 1, "EQ");
    inSpace.limits[QUENDO_WHEEL_LIMIT_AVAILABLE_WIDTH] = 2300;
    inSpace.limits[QUENDO_WHEEL_LIMIT_AVAILABLE_HEIGHT] = 2100;
    inSpace.options[QUENDO_WHEEL_OPTION_FLAGS] = 3;
    const Entry entry = entriesOf(inSpace.run()).at(0);
    // The outline is now the available space itself, 2300 by 2100, and no longer a square that
    // follows from the diameter.
    EXPECT_EQ(entry[QUENDO_WHEEL_FIELD_CASING_WIDTH] + "x" + entry[QUENDO_WHEEL_FIELD_CASING_HEIGHT], "2300x2100");
    EXPECT_TRUE(entry[0].ends_with("-23&1302")) << entry[0];
}

TEST(WheelSelection, OptionsAndListChooseTheFamilies) {
    // A blank list admits both families. With casing option 0 a listed E is answered by O and a
    // listed EQ by EV. With casing option 1 the rotor type narrows the choice: 4 leaves EQ, 8
    // leaves E and 2 leaves none. Rotor type 1 brings the second family only with orientation 1.
    const struct {
        double casing, rotorType, orientation;
        const char* list;
        const char* families;
    } cases[] = {
        {0, 0, 0, " ", "O.EV."}, {0, 0, 0, "EQ", "EV."},    {0, 0, 0, "E", "O."},    {0, 0, 0, "O,EV", "O.EV."},
        {1, 0, 0, "", "E.EQ."},  {1, 0, 0, "EQ,EV", "EQ."}, {1, 0, 0, "EV;E", "E."}, {1, 2, 0, "", ""},
        {1, 4, 0, "", "EQ."},    {1, 8, 0, "", "E."},       {0, 1, 0, "", "O."},     {0, 1, 1, "", "O.EV."},
        {2, 1, 0, "", "E."},     {2, 1, 1, "", "E.EQ."},
    };
    for (const auto& c : cases) {
        // All the families expected here have a 2000 mm wheel, so only the options and the list
        // decide.
        WheelSelection selection = oneDiameter(2000, c.casing, c.list);
        selection.options[QUENDO_WHEEL_OPTION_ROTOR_TYPE] = c.rotorType;
        selection.options[QUENDO_WHEEL_OPTION_ORIENTATION] = c.orientation;
        std::string families;
        // Keeps the name up to and including the point, "EQ.A/2000/2" giving "EQ.". For "kept"
        // find returns npos, and npos + 1 wraps to 0, so nothing is added and the family shows as
        // missing.
        for (const std::string& name : candidatesOf(selection)) families += name.substr(0, name.find('.') + 1);
        EXPECT_EQ(families, c.families) << c.casing << " " << c.rotorType << " " << c.list;
    }
}

TEST(WheelSelection, ThePresetIsARotorTypeWithItsDrive) {
    // Rotor type 1 stands for type 10 in family E and for type 4 in family EQ.
    for (const auto& [family, rotorType] : {std::pair{"E", 10.0}, {"EQ", 4.0}}) {
        WheelSelection preset = oneDiameter(2000, 1, family);
        // Copied before the options are set, so the two requests differ in nothing else.
        WheelSelection spelledOut = preset;
        preset.options = {1, 1, 0, 1};
        spelledOut.options = {1, 1, 0, rotorType, 0, 2, 1};
        // Makes sure that there is a wheel, since two empty answers would also be equal.
        EXPECT_EQ(entriesOf(preset.run()).size(), 1);
        EXPECT_EQ(preset.run(), spelledOut.run());
    }
}

TEST(WheelSelection, TheListsChooseMaterialsAndWellHeights) {
    // An empty material list yields no wheel, unlike an empty family list. In "1," the empty item
    // after the comma counts as material 0, so E.A follows E.E in the order of the list. Well
    // heights are sorted instead, and 1.5, which is not offered, drops out: "2.0, 1.60,1.5" gives
    // 1.6, then 2.
    const struct {
        const char *family, *materials, *heights;
        std::vector<std::string> candidates;
    } cases[] = {
        {"E", "", "", {}},
        {"E", "1,", "2.2", {"E.E/2000/2.2", "E.A/2000/2.2"}},
        {"E", "7", "2.0, 1.60,1.5", {"E.MS/2000/1.6", "E.MS/2000/2"}},
        {"E", "6,9", "1.4", {"E.K/2000/1.4"}},
        {"EQ", "8,9", "1.4", {"EQ.L/2000/1.4"}},
        {"E", "4", " all ", {"E.H/2000/1.6", "E.H/2000/1.8", "E.H/2000/2", "E.H/2000/2.2", "E.H/2000/2.5"}},
    };
    for (const auto& c : cases) {
        WheelSelection selection = oneDiameter(2000, 1, c.family);
        selection.materialCodeList = c.materials;
        selection.wellHeightList = c.heights;
        EXPECT_EQ(candidatesOf(selection), c.candidates) << c.materials << " " << c.heights;
    }
}

TEST(WheelSelection, DiametersRunUpwardOrDownwardFromTheSpace) {
    // Without both a width and a height the diameters climb from the smallest of the family. With
    // both they descend from the space: 1000 by 1200 starts at 1000 - 50 = 950, and 2000 by 2000
    // starts at 1950 in O but at 1860 in EV. A step of 199.6 acts as 200. Numbers such as 66036,
    // which is 65536 + 500, must not wrap round to 500 as they would in 16 bits.
    const struct {
        double min, max, step, width, height;
        Numbers diameters;
    } cases[] = {
        {0, 9999, 1000, 0, 1000, {500, 1500, 2500, 1600, 2600, 3600}},
        {0, 0, 200, 1000, 1200, {950, 750, 550}},
        {1500, 0, 199.6, 2000, 2000, {1950, 1750, 1550, 1860, 1660}},
        {0, 70000, 66036, 0, 0, {500, 1600}},
        {2400, 0, 1000, 66536, 66536, {2500, 3800, 2800}},
        {66036, 1e300, 100, 0, 0, {}},
    };
    for (const auto& c : cases) {
        WheelSelection selection = oneDiameter(c.max, 0);
        // oneDiameter set both limits to the maximum, so the minimum has to be put back.
        selection.limits[QUENDO_WHEEL_LIMIT_MIN_DIAMETER] = c.min;
        selection.limits[QUENDO_WHEEL_LIMIT_DIAMETER_STEP] = c.step;
        selection.limits[QUENDO_WHEEL_LIMIT_AVAILABLE_WIDTH] = c.width;
        selection.limits[QUENDO_WHEEL_LIMIT_AVAILABLE_HEIGHT] = c.height;
        Numbers diameters;
        // The diameter is the second part of a designation, 1500 in "O.A/1500/2". A wheel reported
        // as "kept" has no such part, and at() throws.
        for (const std::string& name : candidatesOf(selection)) diameters.push_back(std::stod(split(name, '/').at(1)));
        EXPECT_EQ(diameters, c.diameters) << c.step;
    }
}

TEST(WheelSelection, EachLimitDropsAWheelJustBeyondIt) {
    // This request passes without the limits under test. Its own entry supplies the figures at
    // which those limits are then set.
    WheelSelection wide = oneDiameter(1800, 1, "EQ");
    wide.inputs[QUENDO_WHEEL_IN_SUPPLY_FLOW] = 3.6;
    const Entry entry = entriesOf(wide.run()).at(0);
    const auto field = [&](int number) { return std::stod(entry.at(number)); };
    // The entry holds efficiencies as fractions, while the limits are in percent.
    const auto percent = [&](int index) { return 100 * field(index - QUENDO_WHEEL_FIELD_OFFSET); };
    // The sign of outward tells in which direction the limit starts to exclude the wheel: positive
    // for a minimum, negative for a maximum. The selector decides which efficiency is held against
    // the temperature limit, 0 for the supply air and 1 for the exhaust air.
    const struct {
        int limit;
        double value, outward;
        std::uint8_t selector = 0;
    } cases[] = {
        {QUENDO_WHEEL_LIMIT_MIN_PRESSURE_LOSS, field(QUENDO_WHEEL_FIELD_EXHAUST_PRESSURE_LOSS), 0.01},
        {QUENDO_WHEEL_LIMIT_MAX_PRESSURE_LOSS, field(QUENDO_WHEEL_FIELD_SUPPLY_PRESSURE_LOSS), -0.01},
        {QUENDO_WHEEL_LIMIT_MAX_PRICE, field(QUENDO_WHEEL_FIELD_PRICE) + 0.5, -0.5},
        {QUENDO_WHEEL_LIMIT_MIN_TEMPERATURE_EFFICIENCY, percent(QUENDO_WHEEL_OUT_SUPPLY_TEMPERATURE_EFFICIENCY), 0.01},
        {QUENDO_WHEEL_LIMIT_MIN_TEMPERATURE_EFFICIENCY, percent(QUENDO_WHEEL_OUT_EXHAUST_TEMPERATURE_EFFICIENCY), 0.01,
         1},
        {QUENDO_WHEEL_LIMIT_MIN_WATER_CONTENT_EFFICIENCY, percent(QUENDO_WHEEL_OUT_SUPPLY_WATER_CONTENT_EFFICIENCY),
         0.01},
    };
    for (const auto& c : cases) {
        // A fresh copy in each round keeps the limits from adding up.
        WheelSelection selection = wide;
        selection.efficiencySelector = c.selector;
        // For a loss of 80 and a minimum, 79.99 keeps the wheel and 80.01 drops it; for a maximum,
        // 80.01 keeps it and 79.99 drops it. The price is tried at one unit above the listed
        // figure, which keeps the wheel, and at the figure itself, which drops it.
        selection.limits[c.limit] = c.value - c.outward;
        EXPECT_NE(selection.run(), "") << c.limit;
        selection.limits[c.limit] = c.value + c.outward;
        EXPECT_EQ(selection.run(), "") << c.limit;
    }
    // Even without a pressure limit in the request, a wheel with too small a loss is left out
    // silently and not listed as failed.
    EXPECT_EQ(oneDiameter(3800, 1).run(), "") << "a loss below 50 Pa";
}

TEST(WheelSelection, AWheelWithoutASoundPriceFailsButAWarningOfThePriceDoesNot) {
    WheelSelection selection = oneDiameter(2400, 1, "E");
    selection.inputs[QUENDO_WHEEL_IN_EXHAUST_FLOW] = selection.inputs[QUENDO_WHEEL_IN_SUPPLY_FLOW] = 6;
    selection.options[QUENDO_WHEEL_OPTION_ROTOR_TYPE] = 6;  // not priced for so large a wheel: 1001
    // The length shows a full row of results, not a designation with a failure code.
    EXPECT_EQ(entriesOf(selection.run()).at(0).size(), 1 + QUENDO_WHEEL_FIELD_COUNT);

    // An infinite maximum cannot drop the wheel for its price, so what follows comes from the
    // price itself.
    selection.limits[QUENDO_WHEEL_LIMIT_MAX_PRICE] = INFINITY;
    selection.limits[QUENDO_WHEEL_LIMIT_AVAILABLE_HEIGHT] = 2450;
    // INFINITY is a float. The factor makes it a double, because a braced list in a for loop needs
    // one common type.
    for (const double width : {1e100, 1.0 * INFINITY}) {
        selection.limits[QUENDO_WHEEL_LIMIT_AVAILABLE_WIDTH] = width;
        // Such a wheel is listed with code 51, unlike one beyond a limit, which vanishes from the
        // answer.
        EXPECT_EQ(selection.run(), "E.A/2400/2;51");
    }
}

TEST(WheelSelection, WheelsWhoseIterationGoesRoundFail) {
    WheelSelection selection{"6", "2"};
    selection.inputs[QUENDO_WHEEL_IN_SUPPLY_FLOW] = 1000;  // as if given in m³/h
    const std::vector<Entry> entries = entriesOf(selection.run());
    // Calling back() on an empty vector is undefined, so an empty answer has to end the test here.
    ASSERT_FALSE(entries.empty());
    // The 3600 mm wheel settles, but its exhaust air loses less than the 50 Pa that a listed wheel must.
    EXPECT_EQ(entries.back(), (Entry{"EQ.K/3100/2", "51"}));
}

TEST(WheelSelection, AirBeyondSaturationFailsEveryWheelThatIsOffered) {
    // Families E and EQ, 500 mm apart. E tries 1.4 mm wells with plain foil only and has no sieve in a spoked wheel,
    // and material 8 is offered in neither; EQ skips it, and its coated matrices have no 1.4 mm wells.
    const auto expectedList = [](const std::string& code) {
        const struct {
            const char* name;
            int smallest, largest;  // mm
            const char* heights;
            const char* failure = nullptr;  // that of the air unless given
        } families[] = {
            {"E.A", 500, 2500, "1.4 1.6 1.8 2 2.2 2.5"}, {"E.S", 500, 2500, "1.6 1.8 2 2.2 2.5"},
            {"E.L", 500, 2500, "1.6 1.8 2 2.2 2.5"},     {"EQ.A", 1600, 3800, "1.4 1.6 1.8 2 2.2 2.5"},
            {"EQ.S", 1600, 3800, "1.6 1.8 2 2.2 2.5"},   {"EQ.L", 1600, 3800, "1.4 1.6 1.8 2 2.2 2.5", "1309"},
        };
        std::string list;
        for (const auto& family : families) {
            // The largest diameter is a bound that need not be reached: 1600 climbs by 500 to
            // 3600, as 4100 would pass 3800.
            for (int diameter = family.smallest; diameter <= family.largest; diameter += 500) {
                // The well height changes fastest, then the diameter, then the family and
                // material. The whole answer is compared as one string, so this nesting must match
                // its order.
                for (const std::string& height : split(family.heights, ' ')) {
                    (list += list.empty() ? "" : "_") += std::string(family.name) + "/" + std::to_string(diameter) +
                                                         "/" + height + ";" + (family.failure ? family.failure : code);
                }
            }
        }
        return list;
    };
    // Only materials are named; the empty lists of heights and families admit all that are
    // offered.
    WheelSelection selection{"0,5,8,9"};
    selection.inputs[QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT] = 1e204;
    EXPECT_EQ(selection.run(), expectedList("1305"));
    selection.inputs[QUENDO_WHEEL_IN_EXHAUST_WATER_CONTENT] = 2;
    EXPECT_EQ(selection.run(), expectedList("1305"));
    // The exhaust air is still oversaturated from the step before, so code 1306 shows which of two
    // faults is reported. EQ.L keeps its 1309 throughout.
    selection.inputs[QUENDO_WHEEL_IN_SUPPLY_WATER_CONTENT] = 1e100;  // the supply air is found first
    EXPECT_EQ(selection.run(), expectedList("1306"));
}

TEST(WheelSelection, ARefusedRequestIsAnsweredWithItsCodeAlone) {
    WheelSelection selection;  // each fault outranks those before it
    selection.inputs[QUENDO_WHEEL_IN_SUPPLY_FLOW] = -1;
    EXPECT_EQ(selection.run(), "1004");
    // The negative supply flow stays in place, so 1001 has to win over 1004.
    selection.inputs[QUENDO_WHEEL_IN_EXHAUST_FLOW] = NAN;
    EXPECT_EQ(selection.run(), "1001");
    const double wrongOptions[] = {2.5, 2, 5, 5, 3, 3, 2};
    // Runs from the last option down to the first and leaves each wrong value standing. A lower
    // option must therefore outrank the higher ones, and its number is added to the base code.
    for (int option = QUENDO_WHEEL_OPTION_C; option >= 0; --option) {
        selection.options[option] = wrongOptions[option];
        EXPECT_EQ(selection.run(), std::to_string(QUENDO_WHEEL_OPTION_INVALID + option));
    }
    const std::pair<int, double> wrongLimits[] = {{QUENDO_WHEEL_LIMIT_MAX_DIAMETER, 0},
                                                  {QUENDO_WHEEL_LIMIT_DIAMETER_STEP, 0.5},
                                                  {QUENDO_WHEEL_LIMIT_MAX_PRICE, NAN}};
    for (const auto& [limit, value] : wrongLimits) {
        // Copied from the request with all its faults, so each wrong limit is tried alone and
        // still outranks them. A largest diameter of 0 is refused here, while the test of the
        // diameters has it accepted together with an available space.
        WheelSelection unlimited = selection;
        unlimited.limits[limit] = value;
        EXPECT_EQ(unlimited.run(), "2401") << limit;
    }
}

TEST(WheelSelection, TheOleVariantReplacesItsStringByTheSameText) {
    WheelSelection selection{"0,7"};
    // The list starts with text of its own, so the test sees it replaced and not merely filled.
    OleString materials(selection.materialCodeList), heights("1.6"), families("EQ"), list("an earlier answer");
    const auto run = [&](const QuendoString* wellHeightList, const QuendoString* familyCodeList) {
        GET_WHEELCALCALL(selection.inputs.data(), materials.byReference(), list.byReference(), 0,
                         selection.limits.data(), selection.options.data(), wellHeightList, familyCodeList);
        return list.text();
    };
    // Null pointers for the last two lists must act like the empty lists of the selection.
    EXPECT_EQ(run(nullptr, nullptr), selection.run());
    // The selection takes over the same texts, so that both routes ask for the same wheels. The
    // list still holds the first answer when the second call begins.
    selection.wellHeightList = heights.text();
    selection.familyCodeList = families.text();
    EXPECT_EQ(run(heights.byReference(), families.byReference()), selection.run());
}

}  // namespace
}  // namespace quendo::test
