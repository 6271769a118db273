// The result codes that several subsystems share, and how a request ends with one.
#pragma once

#include "frame/call_state.hpp"
#include "frame/real.hpp"

namespace quendo {

using ResultCode = int;

constexpr ResultCode CODE_OK = 0;

// Failures of an operation
constexpr ResultCode CODE_ILLEGAL_FUNCTION_CALL = 5;
constexpr ResultCode CODE_OVERFLOW = 6;
constexpr ResultCode CODE_OUT_OF_MEMORY = 7;
constexpr ResultCode CODE_SUBSCRIPT_OUT_OF_RANGE = 9;
constexpr ResultCode CODE_DIVISION_BY_ZERO = 11;
constexpr ResultCode CODE_INTERNAL_ERROR = 51;  // also: the calculation has no sound result
constexpr ResultCode CODE_BAD_FILE_NAME_OR_NUMBER = 52;
constexpr ResultCode CODE_FILE_NOT_FOUND = 53;
constexpr ResultCode CODE_BAD_FILE_MODE = 54;
constexpr ResultCode CODE_FILE_ALREADY_OPEN = 55;
constexpr ResultCode CODE_DEVICE_IO_ERROR = 57;
constexpr ResultCode CODE_FILE_ALREADY_EXISTS = 58;
constexpr ResultCode CODE_DISK_FULL = 61;
constexpr ResultCode CODE_PERMISSION_DENIED = 70;
constexpr ResultCode CODE_DISK_NOT_READY = 71;
constexpr ResultCode CODE_DISK_MEDIA_ERROR = 72;
constexpr ResultCode CODE_PATH_FILE_ACCESS_ERROR = 75;
constexpr ResultCode CODE_PATH_NOT_FOUND = 76;

// The library's own
constexpr ResultCode CODE_EXCHANGER_NOT_FOUND = 1000;
constexpr ResultCode CODE_HOT_FLOW_TOO_LOW = 1001;
constexpr ResultCode CODE_HOT_FLOW_TOO_HIGH = 1002;
constexpr ResultCode CODE_HOT_PRESSURE_LOSS_TOO_HIGH = 1003;
constexpr ResultCode CODE_COLD_FLOW_TOO_LOW = 1004;
constexpr ResultCode CODE_COLD_FLOW_TOO_HIGH = 1005;
constexpr ResultCode CODE_COLD_PRESSURE_LOSS_TOO_HIGH = 1006;
constexpr ResultCode CODE_EXHAUST_WATER_CONTENT_OUT_OF_RANGE = 1007;
constexpr ResultCode CODE_SUPPLY_WATER_CONTENT_OUT_OF_RANGE = 1008;
constexpr ResultCode CODE_INLET_PRESSURE_NOT_ABSOLUTE = 1009;
constexpr ResultCode CODE_EXCHANGER_TOO_SMALL_FOR_DAMPER = 1010;
constexpr ResultCode CODE_PRODUCT_CODE_LENGTH_INVALID = 1014;
constexpr ResultCode CODE_PLATE_SIZE_INVALID = 1100;
constexpr ResultCode CODE_WELL_HEIGHT_NOT_SUPPORTED = 1101;
constexpr ResultCode CODE_PLATE_NOT_CONVERGED = 1101;  // hosts know both by one number
constexpr ResultCode CODE_PRESSURE_LOSS_TOO_LOW = 1102;
constexpr ResultCode CODE_COMBINATION_NOT_AVAILABLE = 1103;
constexpr ResultCode CODE_EQ_HYBRID_SIEVE_NOT_SUPPORTED = 1309;
constexpr ResultCode CODE_PRICE_NOT_VISIBLE = 2400;

/// CODE_OK, or the code of the first flow that is not above 0.
constexpr ResultCode checkFlows(Real exhaustFlow, Real supplyFlow) {
    if (!(exhaustFlow > 0)) return CODE_HOT_FLOW_TOO_LOW;
    return supplyFlow > 0 ? CODE_OK : CODE_COLD_FLOW_TOO_LOW;
}

/// Thrown where a calculation has to give up far below its entry, such as at the cap of an iteration.
struct CalculationFailure {
    ResultCode code;
};

StatusText messageOf(ResultCode code);

/// Ends a request: records the code's message and gives results that hold nothing but the code.
template <class Results>
Results REPORT_ERROR(ResultCode code, CALL_STATE& call) {
    call.statusText = messageOf(code);
    Results results{};
    results.resultCode = code;
    return results;
}

/// The results of `calculate`, or the report of the CalculationFailure that ended it.
template <class Calculate>
auto reportingFailure(CALL_STATE& call, Calculate calculate) {
    try {
        return calculate();
    } catch (const CalculationFailure& failure) {
        return REPORT_ERROR<decltype(calculate())>(failure.code, call);
    }
}

}  // namespace quendo
