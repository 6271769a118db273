// Message boxes that show a host's arguments.
#include "catalogue/documents/diagnostics.hpp"

#include <string>

#include "frame/library.hpp"
#include "frame/number_text.hpp"
#include "frame/text.hpp"

namespace quendo {

void showTextArgument(std::string_view text) {
    showMessage("Inauntru");
    showMessage("Aici");
    showMessage(std::string(text).c_str());
    if (text.empty()) return showMessage("Fara optional");

    showMessage("Optional");
    // Counted once, before the loop shortens the text, so empty fields are shown too: "a,,b" gives
    // three boxes, the second one empty.
    const int fieldCount = PARSECOUNT(text, ",");
    showMessage(STR(fieldCount).c_str());
    for (int shown = 0; shown < fieldCount; ++shown) {
        const std::string field(EXTRACT(text, ","));
        showMessage(field.c_str());
        // Positions count from 1, so length + 2 is the character after the comma: for "ab,c" the
        // rest starts at 4, which is "c".
        text = MID(text, LEN(field) + 2);
    }
}

void showIntegerArgument(std::int16_t number) {
    showMessage("astep1t");
    showMessage(STR(number).c_str());
    showMessage("Final");
}

}  // namespace quendo
