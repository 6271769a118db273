// Under code 0 a plate price is one to buy by: prices not below 0, a pack that costs something, net prices not above
// list prices, a mass, and a whole order code. What cannot be built is refused.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/plate_prices.hpp"

namespace quendo::test {
namespace {

constexpr auto material = QUENDO_PRICE_IN_PLATE_MATERIAL;
constexpr auto packLength = QUENDO_PRICE_IN_PACK_LENGTH;
constexpr auto damperHeight = QUENDO_PRICE_IN_DAMPER_HEIGHT;
constexpr auto damperCode = QUENDO_PRICE_IN_DAMPER_CODE;
constexpr auto accessory = QUENDO_PRICE_IN_ACCESSORY_CODE;
constexpr auto accessoryLength = QUENDO_PRICE_IN_ACCESSORY_LENGTH;
constexpr auto discount = QUENDO_PRICE_IN_DISCOUNT_PERCENT;
constexpr auto moduleLimit = QUENDO_PRICE_IN_MODULE_LIMIT_FLAG;
constexpr auto exchangers = QUENDO_PRICE_IN_EXCHANGER_COUNT;
constexpr auto painted = QUENDO_PRICE_IN_PAINTED_FRAMEWORK;

// The order codes of docs/reference.md, segment by segment.
const std::regex doubleSeriesCode(
    R"((2x)?K2[AEHS]\d{4}-\d{4,}-\d{3}-\d+[A-Z](OO|DA|DB|DC|DG|DH|DI|DL)-[^-]+-[0-5]-[0-9AB]?-\d{4,})");
const std::regex singleSeriesCode(
    R"((2x)?(2X)?[KMIGUJNY][AES]\d{4}-\d{4,}-\d{3}-\d[A-Z](OO|DA|DB|DC|DG|DH|DI|DL|CI)-[^-]+-\d-[0-9AB]?-\d{4,})");

void expectSound(const PlatePriceAnswer& answer, bool isDoubleSeries) {
    const std::string code = answer.orderCode();
    EXPECT_EQ(answer[QUENDO_RESULT_CODE], QUENDO_OK) << code;
    for (int price = QUENDO_PRICE_OUT_PACK_PRICE; price <= QUENDO_PRICE_OUT_ACCESSORY_PRICE_NET; ++price) {
        EXPECT_GE(answer[price], 0) << code;
    }
    EXPECT_GT(answer[QUENDO_PRICE_OUT_PACK_PRICE], 0) << code;
    for (int list = QUENDO_PRICE_OUT_PACK_PRICE; list <= QUENDO_PRICE_OUT_ACCESSORY_PRICE; ++list) {
        EXPECT_LE(answer[list + 3], answer[list]) << code;
    }
    EXPECT_GT(answer[QUENDO_PRICE_OUT_EXCHANGER_MASS], 0) << code;
    EXPECT_GE(answer[QUENDO_PRICE_OUT_ACCESSORY_MASS], 0) << code;
    EXPECT_TRUE(std::regex_match(code, isDoubleSeries ? doubleSeriesCode : singleSeriesCode)) << code;
}

void expectRefused(const PlatePriceAnswer& answer) {
    EXPECT_EQ(answer.results, PlatePriceResults{QUENDO_COMBINATION_NOT_AVAILABLE}) << answer.orderCode();
    EXPECT_EQ(answer.orderCode(), "untouched");
}

struct Request {
    const char* key;
    PlatePriceChanges changes;
    bool isBuilt;
};

const Request requests[] = {
    // Every material with a letter, in both series
    {"K21200/2.7/E", {{material, 0}}, true},
    {"K21200/2.7/E", {{material, 1}, {exchangers, 2}}, true},
    {"K21000/5.0/E", {{material, 6}, {packLength, 2.096}}, true},
    {"K20850/2.1/E", {{material, 7}, {painted, 1}}, true},
    {"K0600/2.7/E", {{material, 4}}, true},
    {"M1200/6.0/E", {{material, 1}, {damperHeight, 0.144}, {damperCode, 2}}, true},
    // and those without: double series 4 as the plain one at a fraction of its price, single series 6 and 7 unnamed
    {"K21200/2.7/E", {{material, 4}}, false},
    {"K21000/5.0/E", {{material, 4}, {packLength, 2.096}, {painted, 1}, {discount, 5}}, false},
    {"K21200/10.0/E", {{material, 4}, {painted, 1}}, false},
    {"K20600/2.0/E", {{material, 2}}, false},
    {"K21200/2.7/E", {{material, 0.4}}, false},
    {"M1200/6.0/E", {{material, 6}}, false},
    {"K1700/3.0/E", {{material, 7}, {packLength, 3.098}}, false},
    {"K0600/2.7/E", {{material, 2}}, false},
    // A damper as high as the pack leaves no plates; a little less leaves some.
    {"K0600/2.7/E", {{damperHeight, 1.205}, {damperCode, 1}}, false},
    {"K0600/2.7/E", {{damperHeight, 1.2}, {damperCode, 2}}, false},
    {"K0600/2.7/E", {{packLength, 0}}, false},
    {"M2550/3.0/E", {{packLength, 0.268}, {damperHeight, 0.447}, {damperCode, 2}, {accessory, 40}}, false},
    {"K21200/2.7/E", {{packLength, 0.205}, {damperHeight, 0.411}, {damperCode, 2}}, false},
    {"K22550/2.0/E", {{packLength, 0.286}, {damperHeight, 0.399}, {damperCode, 11}, {exchangers, 2}}, false},
    {"K22550/6.0/E", {{packLength, 0.4}, {damperHeight, 0.4}, {damperCode, 1}}, false},
    {"K0600/2.7/E", {{packLength, 0.5}, {damperHeight, 0.3}, {damperCode, 1}}, true},
    {"K22550/6.0/E", {{packLength, 0.6}, {damperHeight, 0.4}, {damperCode, 1}}, true},
    // A double-series pack shorter than the end frames of its modules has no plates.
    {"K21200/2.0/E", {{material, 1}, {packLength, 0.001}}, false},
    {"K22400/2.0/E", {{material, 1}, {packLength, 0.501}, {damperHeight, 0.5}, {damperCode, 1}}, false},
    {"K22400/2.0/E", {{material, 1}, {packLength, 0.05}}, true},
    // Neither a count of exchangers that the series does not build nor a length below 0 is.
    {"M2250/7.5/E", {{exchangers, 0}}, false},
    {"K0600/2.7/E", {{exchangers, 3}}, true},
    {"K0600/2.7/E", {{exchangers, 4}}, false},
    {"K21200/2.7/E", {{exchangers, 3}}, false},
    {"K0600/2.7/E", {{exchangers, 1.5}}, false},
    {"K1200/2.7/E", {{accessory, 39}, {accessoryLength, -0.878}}, false},
    {"K22550/2.5/E", {{accessory, 9}, {accessoryLength, -0.708}}, false},
    {"K0600/2.7/E", {{damperHeight, -0.2}, {damperCode, 1}}, false},
    {"K1200/2.7/E", {{accessory, 3}, {accessoryLength, 0}, {damperHeight, 0.2}, {damperCode, 1}}, true},
    // A net price is never above its list price nor below 0: not by rounding, nor by a discount below 0. A discount
    // above 100 % would give the exchanger away.
    {"K22550/3.0/E", {{damperHeight, 0.2}, {damperCode, 1}, {accessory, 3}, {accessoryLength, 1}}, true},
    {"K21000/4.0/E", {{packLength, 1.195}, {accessory, 37}, {accessoryLength, 1.78}, {exchangers, 2}}, true},
    {"K20850/6.0/E", {{packLength, 2.516}, {damperHeight, 0.234}, {damperCode, 1}, {discount, -10}}, true},
    {"K22400/2.8/E", {{packLength, 0.6}, {damperHeight, 0.133}, {damperCode, 1}, {discount, 100}}, true},
    {"K22400/2.8/E", {{packLength, 0.6}, {damperHeight, 0.133}, {damperCode, 1}, {discount, 120}}, false},
    {"K0800/9.0/E", {{damperHeight, 0.358}, {damperCode, 1}, {accessory, 7}, {discount, -10}}, true},
    {"K1500/3.3/E", {{packLength, 2}, {accessory, 3}, {accessoryLength, 0.562}, {discount, 100}}, true},
    {"K1500/3.3/E", {{packLength, 2}, {accessory, 3}, {accessoryLength, 0.562}, {discount, 120}}, false},
    {"K0600/2.7/E", {{discount, 100.5}}, false},
    {"K0600/2.7/E", {{discount, 0.004}, {moduleLimit, 1}}, true},
};

/// The caller's own data are those of K0600/2.7/E; the double series reads none.
TEST(SoundPlatePrice, EveryRequestIsPricedSoundlyOrRefused) {
    for (const auto& [key, changes, isBuilt] : requests) {
        const bool isDoubleSeries = std::string(key).starts_with("K2");
        std::vector<PlatePriceAnswer> answers = {getPrice(key, changes), getKorvil(key, changes)};
        if (isDoubleSeries || std::string(key) == "K0600/2.7/E") answers.push_back(getComponentPrice(key, changes));
        for (const PlatePriceAnswer& answer : answers) {
            SCOPED_TRACE(key);
            if (isBuilt) {
                expectSound(answer, isDoubleSeries);
            } else {
                expectRefused(answer);
            }
        }
    }
}

TEST(SoundPlatePrice, TheCallersOwnDataNameNoOtherSizes) {
    expectRefused(getComponentPrice("K20650/2.7/E"));
    expectRefused(getComponentPrice("K21200/2.7/E", {{material, 4}}));
    expectSound(getComponentPrice("K21800/2.0/E", {{material, 6}}), true);
}

// The same exchanger, named by the same order code, has one price: short modules cost more only where they make more
// modules. The pack of 1.205 m has the plates of two modules, and so fewer than one of 1.195 m: that step is the price
// list's own.
TEST(SoundPlatePrice, ShortModulesCostMoreOnlyWhereThereAreMoreOfThem) {
    for (const double length : {0.5, 1.195}) {
        const PlatePriceAnswer usual = getPrice("K20600/4.0/E", {{packLength, length}});
        const PlatePriceAnswer limited = getPrice("K20600/4.0/E", {{packLength, length}, {moduleLimit, 1}});
        EXPECT_EQ(limited.orderCode(), usual.orderCode());
        EXPECT_EQ(limited[QUENDO_PRICE_OUT_PACK_PRICE], usual[QUENDO_PRICE_OUT_PACK_PRICE]) << length;
    }
    const PlatePriceAnswer usual = getPrice("K20850/2.1/E", {{packLength, 1.205}});
    const PlatePriceAnswer limited = getPrice("K20850/2.1/E", {{packLength, 1.205}, {moduleLimit, 1}});
    EXPECT_NE(limited.orderCode(), usual.orderCode());
    EXPECT_NEAR(limited[QUENDO_PRICE_OUT_PACK_PRICE] / usual[QUENDO_PRICE_OUT_PACK_PRICE], 1.14, 1e-3);
}

}  // namespace
}  // namespace quendo::test
