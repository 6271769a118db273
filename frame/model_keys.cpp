// Model keys.
#include "frame/model_keys.hpp"

#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

constexpr int longestModelKey = 15;  // the characters after it do not count

Extended readColumns(std::string_view key, int start, int count) {
    const std::string_view columns = MID(key, start, count);
    return LEN(columns) == count ? VAL(columns) : 0;
}

}  // namespace

std::string searchKeyOf(std::string_view key) { return UCASE(LEFT(TRIM(key), longestModelKey)); }

bool IS_DOUBLE_MODEL_KEY(std::string_view key) {
    if (contains(key, "1201")) return true;  // the size code of a 1200 pack built from four small plates
    return key.starts_with("K2") && INSTR(1, key, "/") == 7 && readColumns(key, 3, 4) > 0;
}

bool IS_MODULE_800_MODEL(std::string_view key) {
    return isOneOf(TRIM(key), "K0600/2.7/E", "K0600/3.0/E", "K0850/3.0/E", "K0850/3.5/E", "K0850/4.0/E");
}

SizeAndSpacing PARSE_KEY_SIZE_SPACING(std::string_view key) {
    return {.plateSize = readColumns(key, 3, 4), .plateSpacing = readColumns(key, 8, 3)};
}

}  // namespace quendo
