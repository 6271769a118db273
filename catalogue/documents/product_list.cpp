// The maker's product list.
#include "catalogue/documents/product_list.hpp"

#include "catalogue/documents/text_files.hpp"
#include "frame/library.hpp"
#include "frame/text.hpp"
#include "platform/platform.hpp"

namespace quendo {

std::string readProductList() {
    constexpr int longestLine = 119;
    const std::string PRODUCT_LIST =
        documents::readTextFile(GET_DLL_FOLDER() + platform::pathSeparator() + "qprodukt.dat");

    std::string products;
    // The separator is skipped after each line has been removed. If the last line has no carriage
    // return, the rest is already empty and skipSeparator leaves it so.
    for (std::string_view rest = PRODUCT_LIST; !rest.empty(); documents::skipSeparator(rest)) {
        const std::string_view line = EXTRACT(rest, "\r");
        // Cut first and trimmed second, so leading blanks count towards the 119 characters.
        products.append(TRIM(documents::keptText(line, longestLine))).append("\r\n");
        rest.remove_prefix(line.size());
    }
    return products;
}

}  // namespace quendo
