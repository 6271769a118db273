// The text that a selection run answers with.
#include "catalogue/selection/selection_list.hpp"

#include "frame/number_text.hpp"
#include "frame/text.hpp"

namespace quendo {
namespace {

// Joins entries into one text: appendName puts "_" before every name but the first, and a code
// follows after "&" as a warning or after ";" as a failure.
void appendName(std::string& list, std::string_view name) {
    if (!list.empty()) list += '_';
    list += TRIM(name);
}

}  // namespace

std::string refusedSelection(ResultCode code) { return trimmedStr(code); }

void beginSelectionEntry(std::string& list, std::string_view orderCode, Real resultCode) {
    appendName(list, orderCode);
    // CODE_OK adds nothing, so the caller's first field follows the order code directly.
    if (resultCode != CODE_OK) (list += '&') += trimmedStr(resultCode);
}

void appendFailedSelectionEntry(std::string& list, std::string_view name, Real resultCode) {
    appendName(list, name);
    (list += ';') += trimmedStr(resultCode);
}

}  // namespace quendo
