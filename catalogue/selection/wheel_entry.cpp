// Holds a rated wheel against the limits and writes its entry.
#include "catalogue/selection/wheel_entry.hpp"

#include <algorithm>
#include <array>

#include "catalogue/selection/selection_list.hpp"
#include "catalogue/selection/wheel_offer.hpp"
#include "frame/maths.hpp"
#include "frame/number_text.hpp"
#include "wheel/wheel_rating.hpp"

namespace quendo {
namespace {

// Decides what a rated wheel leaves in the list: nothing, a short entry with a failure code, or a
// full entry of 40 fields. The rating's code is judged first, then the pressure losses and
// efficiencies, and only a wheel that passes is priced. Fields are collected and checked for size
// before any text is written, because an entry once begun is not taken back. Failures carry the
// wheel's designation, kept wheels the order code that comes with the price.
Extended exhaustLossOf(const WHEEL_RESULTS& rating) {
    return ABS(rating.exhaustOutletPressure - rating.inputsEcho.exhaustInletPressure);
}

Extended supplyLossOf(const WHEEL_RESULTS& rating) {
    return ABS(rating.supplyOutletPressure - rating.inputsEcho.supplyInletPressure);
}

// The losses must hold on both sides, the two efficiencies only on the side that the request
// names.
bool CHECK_WHEEL_SELECTION_LIMITS(const WHEEL_RESULTS& rating, const WheelSelectionRequest& request) {
    constexpr Real lowestLoss = 50;  // Pa, whatever the host allows
    const WHEEL_SELECTION_LIMITS& limits = request.limits;
    const auto isLossWithin = [&](Real loss) {
        // The stricter lower bound wins: with a minimum of 30 a loss of 40 still fails at 50, and
        // with a minimum of 80 a loss of 60 fails too.
        return loss >= lowestLoss && loss >= limits.minPressureLoss && loss <= limits.maxPressureLoss;
    };
    const auto isEfficient = [&](Real exhaustSide, Real supplySide, Real minPercent) {
        // Efficiencies are fractions and the limits percentages: 0.75 meets a limit of 75.
        return 100 * (request.limitsExhaustSide ? exhaustSide : supplySide) >= minPercent;
    };
    return isLossWithin(exhaustLossOf(rating)) && isLossWithin(supplyLossOf(rating)) &&
           isEfficient(rating.exhaustTemperatureEfficiency, rating.supplyTemperatureEfficiency,
                       limits.minTemperatureEfficiencyPercent) &&
           isEfficient(rating.exhaustWaterContentEfficiency, rating.supplyWaterContentEfficiency,
                       limits.minWaterContentEfficiencyPercent);
}

struct Field {
    Extended value;
    // Applies to each field that is listed with a value alone.
    std::string_view mask = "####.#####";
};

/// The fields of a WHEEL_SELECTION_ENTRY. Hosts read most of them without their sign.
std::array<Field, 40> fieldsOf(const WHEEL_RESULTS& rating, const WheelOffer& offer) {
    // A field is known only by its place, so one inserted or removed moves those behind it. The
    // count of 40 also enters longestWheelEntryTail. The outline and the price have masks without
    // decimals.
    return {{{ABS(rating.exhaustMassFlow)},
             {rating.exhaustOutletPressure},
             {rating.exhaustOutletTemperature},
             {ABS(rating.exhaustOutletWaterContent)},
             {ABS(rating.supplyMassFlow)},
             {rating.supplyOutletPressure},
             {rating.supplyOutletTemperature},
             {ABS(rating.supplyOutletWaterContent)},
             {ABS(rating.totalPower)},
             {ABS(rating.condensateFlow)},
             {ABS(rating.exhaustTemperatureEfficiency)},
             {ABS(rating.supplyTemperatureEfficiency)},
             {rating.exhaustDewPoint},
             {ABS(offer.wheelMass)},
             {ABS(rating.exhaustChannelVelocity)},
             {ABS(rating.supplyChannelVelocity)},
             {ABS(rating.exhaustFaceVelocity)},
             {ABS(rating.supplyFaceVelocity)},
             {ABS(rating.exhaustWaterContentEfficiency)},
             {ABS(rating.supplyWaterContentEfficiency)},
             {ABS(rating.exhaustOutletWaterContent)},
             {rating.exhaustOutletPressureStandard},
             {rating.supplyOutletPressureStandard},
             {ABS(rating.sensiblePower)},
             {ABS(rating.latentPower)},
             {ABS(rating.pressureDifferenceFactor)},
             {ABS(rating.materialFigure)},
             {rating.recoveryClass},
             {rating.inputsEcho.rotorDiameter},
             {rating.inputsEcho.wellHeight, "###.#####"},
             {exhaustLossOf(rating)},
             {supplyLossOf(rating)},
             {offer.outline.width, "###"},
             {offer.outline.height, "###"},
             {offer.outline.depth, "###"},
             {offer.price, "####"},
             {rating.ratingNetEfficiency},
             {rating.ratingSupplyTemperatureEfficiency},
             {rating.exhaustEnthalpyEfficiency},
             {rating.supplyEnthalpyEfficiency}}};
}

/// Hosts size their buffers by the longest field, so a figure that no real wheel has must not be written out in full.
bool fitsItsField(const Field& field) { return ABS(field.value) < 1e18; }

}  // namespace

void APPEND_WHEEL_SELECTION_ENTRIES(std::string& list, const WheelCandidate& candidate, const WHEEL_RESULTS& rating,
                                    const WheelSelectionRequest& request, CALL_STATE& call) {
    // Uses the designation because an order code exists only once the pricing has succeeded.
    const auto fail = [&](Real code) { appendFailedSelectionEntry(list, WHEEL_DESIGNATION(candidate), code); };
    // A wheel that is not offered is passed over in silence and must be caught before the next
    // check, which could list it as a failure.
    if (rating.resultCode == CODE_WHEEL_NOT_OFFERED) return;
    // A code other than CODE_OK may still pass here. It then travels on as the warning of a kept
    // entry.
    if (!vouchesForFigures(rating.resultCode)) return fail(rating.resultCode);
    if (!CHECK_WHEEL_SELECTION_LIMITS(rating, request)) return;

    // Prices the inputs echoed by the rating, so the price belongs to the wheel that was actually
    // rated.
    const WheelOffer offer = PRICE_WHEEL_CANDIDATE(candidate, rating.inputsEcho, request, call);
    if (offer.resultCode != CODE_OK) return fail(offer.resultCode);
    // Too high a price is no failure, so the wheel leaves no entry.
    if (!offer.isAffordable) return;

    const auto fields = fieldsOf(rating, offer);
    // One oversized figure fails the whole wheel. Checked before beginSelectionEntry, or the
    // failure would follow an entry already begun.
    if (!std::all_of(fields.begin(), fields.end(), fitsItsField)) return fail(CODE_INTERNAL_ERROR);
    // The warning is the rating's own code, as the offer's is CODE_OK by now.
    beginSelectionEntry(list, offer.orderCode, rating.resultCode);
    for (const Field& field : fields) (list += ';') += FORMAT(field.value, field.mask);
}

}  // namespace quendo
