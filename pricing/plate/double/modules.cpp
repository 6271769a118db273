// Module counts of the double series.
#include "pricing/plate/double/modules.hpp"

#include "frame/maths.hpp"
#include "frame/model_keys.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"
#include "pricing/lengths.hpp"
#include "pricing/plate/size_code.hpp"

namespace quendo::plateprice {

// Splits packs into modules by two routes. The nominal count needs only plate size and length,
// while the other divides the length by a module length found from the key, a short one where that
// is wanted and the split allows it. Pack lengths arrive in metres and the module limits are in
// millimetres, hence the conversions.
ModuleChoice CHECK_DOUBLE_MODULE_SPLIT(std::string_view key, Real packLength, const CALL_STATE& call) {
    const SizeAndSpacing model = PARSE_KEY_SIZE_SPACING(key);
    return CHECK_MODULE_SPLIT(model.plateSpacing, toMillimetres(packLength), model.plateSize, call);
}

bool fitsOneShortModule(std::string_view key, Real packLength, const CALL_STATE& call) {
    const SizeAndSpacing model = PARSE_KEY_SIZE_SPACING(key);
    return toMillimetres(packLength) <= GET_MIN_MODULE_LENGTH(model.plateSpacing, model.plateSize, call);
}

int GET_PACK_MODULE_LENGTH(std::string_view key, bool wantsShortModules, const CALL_STATE& call) {
    const Real size = VAL(doubleSizeCode(key));
    // A key with fewer than three fields gives spacing 0.
    const Real spacing = PARSECOUNT(key, "/") > 2 ? VAL(PARSE(key, "/", 2)) : 0;
    // The size stands in for a pack of hundreds of metres, whose count tells short modules from long ones.
    if (wantsShortModules && CHECK_DOUBLE_MODULE_SPLIT(key, size, call) == ModuleChoice::shortModules) {
        return GET_MIN_MODULE_LENGTH(spacing, size, call);
    }
    return size == 500 ? 1000 : GET_MAX_MODULE_LENGTH(storeInt16(size), spacing, call);
}

Real COUNT_DOUBLE_MODULES(Real plateSize, Real length) {
    const Real moduleLength = plateSize == 500 ? 1 : 1.2_s;
    // Zero and negative lengths still count as one module; 2.5 m at 1.2 m each makes 3.
    return length <= moduleLength ? 1 : CEIL(length / moduleLength);
}

Real COUNT_DOUBLE_MODULES(Real plateSize, Real length, std::string_view key, bool wantsShortModules,
                          const CALL_STATE& call) {
    if (plateSize == 500) return COUNT_DOUBLE_MODULES(plateSize, length);
    // Rounding to six places first keeps a quotient such as 2.0000000004 from becoming 3 modules.
    return CEIL(ROUND(toMillimetres(length) / GET_PACK_MODULE_LENGTH(key, wantsShortModules, call), 6));
}

}  // namespace quendo::plateprice
