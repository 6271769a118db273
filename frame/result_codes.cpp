// The messages of the result codes.
#include "frame/result_codes.hpp"

#include <charconv>
#include <string_view>

namespace quendo {
namespace {

// Turns a result code into a NUL-terminated message. A linear search of the constant table gives
// the text of a listed code; a code without a row, CODE_OK among them, gets a fixed phrase with
// its number behind it. Both paths write into a zeroed buffer and spare its last byte, so neither
// has to add a terminator.
struct Message {
    ResultCode code;
    std::string_view text;
};

// The first row with a code wins. CODE_PLATE_NOT_CONVERGED has the same number, 1101, as
// CODE_WELL_HEIGHT_NOT_SUPPORTED, so it answers with the well height's text.
constexpr Message messages[] = {
    {CODE_ILLEGAL_FUNCTION_CALL, "Illegal function call"},
    {CODE_OVERFLOW, "Overflow"},
    {CODE_OUT_OF_MEMORY, "Out of memory"},
    {CODE_SUBSCRIPT_OUT_OF_RANGE, "Subscript out of range"},
    {CODE_DIVISION_BY_ZERO, "Division by zero"},
    {CODE_INTERNAL_ERROR, "Internal error"},
    {CODE_BAD_FILE_NAME_OR_NUMBER, "Bad file name or number"},
    {CODE_FILE_NOT_FOUND, "File not found"},
    {CODE_BAD_FILE_MODE, "Bad file mode"},
    {CODE_FILE_ALREADY_OPEN, "File is already open"},
    {CODE_DEVICE_IO_ERROR, "Device I/O error"},
    {CODE_FILE_ALREADY_EXISTS, "File already exists"},
    {CODE_DISK_FULL, "Disk full"},
    {CODE_PERMISSION_DENIED, "Permission denied"},
    {CODE_DISK_NOT_READY, "Disk not ready"},
    {CODE_DISK_MEDIA_ERROR, "Disk media error"},
    {CODE_PATH_FILE_ACCESS_ERROR, "Path/file access error"},
    {CODE_PATH_NOT_FOUND, "Path not found"},
    {CODE_EXCHANGER_NOT_FOUND, "Exchanger do not exist"},
    {CODE_HOT_FLOW_TOO_LOW, "Hot flow too low"},
    {CODE_HOT_FLOW_TOO_HIGH, "Hot flow too high"},
    {CODE_HOT_PRESSURE_LOSS_TOO_HIGH, "Pressure loss hot flow too high"},
    {CODE_COLD_FLOW_TOO_LOW, "Cold flow too low"},
    {CODE_COLD_FLOW_TOO_HIGH, "Cold flow too high"},
    {CODE_COLD_PRESSURE_LOSS_TOO_HIGH, "Pressure loss cold flow too high"},
    {CODE_EXHAUST_WATER_CONTENT_OUT_OF_RANGE, "Water content in Exhaust Air out of range for this DLL"},
    {CODE_SUPPLY_WATER_CONTENT_OUT_OF_RANGE, "Water content in Supply Air out of range for this DLL"},
    {CODE_INLET_PRESSURE_NOT_ABSOLUTE, "Inlet Air Pressure must be in absolute ( > 0 ) pressure [Pa]"},
    {CODE_EXCHANGER_TOO_SMALL_FOR_DAMPER, "Exchanger too small for Quendo Damper"},
    {CODE_WELL_HEIGHT_NOT_SUPPORTED, "Well height not suported"},
    {CODE_PRICE_NOT_VISIBLE, "You can not see the price for this plate!"},
    {CODE_COMBINATION_NOT_AVAILABLE, "This combination is not available for this plate"},
    {CODE_EQ_HYBRID_SIEVE_NOT_SUPPORTED,
     "EQ can not make the calculation for the material Hybrid with molecular sieve(Enthalpy)"},
};

/// The message of every code that has none of its own; the number follows as STR writes it.
constexpr std::string_view CODE_UNKNOWN_FAILURE = "Unknown failure, code ";

}  // namespace

StatusText messageOf(ResultCode code) {
    StatusText status{};
    for (const Message& message : messages) {
        if (message.code != code) continue;
        // copy writes no NUL of its own; stopping one byte short cuts an overlong text and keeps
        // the zero at the end.
        message.text.copy(status.data(), status.size() - 1);
        return status;
    }
    char* end = status.data() + CODE_UNKNOWN_FAILURE.copy(status.data(), status.size());
    // A blank takes the place of the minus sign: 1102 follows the phrase after two blanks, -3
    // after the phrase's own one.
    if (code >= 0) *end++ = ' ';
    // The end is exclusive, which keeps the last byte 0. Phrase, sign place and ten digits make 22
    // + 1 + 10 = 33 characters, so a 32-bit code needs a buffer of 34.
    std::to_chars(end, &status.back(), code);
    return status;
}

}  // namespace quendo
