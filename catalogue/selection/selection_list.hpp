// The text that a selection run answers with: its entries, joined by "_".
#pragma once

#include <string>
#include <string_view>

#include "frame/real.hpp"
#include "frame/result_codes.hpp"

namespace quendo {

/// The whole answer of a run that is refused or fails: the code alone.
std::string refusedSelection(ResultCode code);

/// Begins the entry of a kept candidate with its order code and, after "&", its warning. The caller adds the fields.
void beginSelectionEntry(std::string& list, std::string_view orderCode, Real resultCode);

/// Adds the FAILED_SELECTION_ENTRY of a candidate that could not be rated or priced: "K0425/3.3/E;1010".
void appendFailedSelectionEntry(std::string& list, std::string_view name, Real resultCode);

}  // namespace quendo
