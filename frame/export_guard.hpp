// The one guard around every export: the host keeps its floating-point state and never meets an exception.
#pragma once

#include <array>
#include <new>

#include "frame/boundary.hpp"
#include "frame/call_state.hpp"
#include "frame/numeric_environment.hpp"
#include "frame/real.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

/// Runs `request(CALL_STATE&)`. When it fails, `answerFailure(ResultCode, CALL_STATE&)` answers in its place.
template <class Request, class AnswerFailure>
void guardExport(Request request, AnswerFailure answerFailure) noexcept {
    const NumericEnvironment environment;
    CALL_STATE call;
    try {
        request(call);
    } catch (const CalculationFailure& failure) {
        answerFailure(failure.code, call);
    } catch (const std::bad_alloc&) {
        answerFailure(CODE_OUT_OF_MEMORY, call);
    } catch (...) {
        answerFailure(CODE_INTERNAL_ERROR, call);
    }
}

/// For an export that has nothing to answer.
template <class Request>
void guardExport(Request request) noexcept {
    guardExport(request, [](ResultCode, CALL_STATE&) {});
}

/// What a refusal writes of a result array.
struct RefusedResults {
    Real resultCode;
    std::array<Real, 50> zeros;
};

/// A failure is answered with its code in a result array.
inline auto failWithCode(double* results) {
    return [results](ResultCode code, CALL_STATE& call) {
        writeRecord(REPORT_ERROR<RefusedResults>(code, call), results);
    };
}

/// A failure is answered with an empty text.
inline auto failWithEmptyText(char* buffer) {
    return [buffer](ResultCode, CALL_STATE&) { writeText("", buffer); };
}

}  // namespace quendo
