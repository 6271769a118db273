// How the product list is read.
#include <gtest/gtest.h>

#include "quendo32.h"
#include "tests/support/scripted_platform.hpp"

namespace quendo::test {
namespace {

using namespace std::string_literals;

// Only blanks are trimmed, so the tab before "two" stays. A carriage return ends a line even
// without a line feed, which gives "a" two empty lines after it. A zero byte hides the rest of its
// line, and the byte 1A the rest of the file.
TEST(ProductList, GivesEachLineCutAndTrimmed) {
    const struct {
        std::string file, products;
    } cases[] = {
        {"", ""},
        {"  one \r\n\ttwo\r\nthree", "one\r\n\ttwo\r\nthree\r\n"},
        {"a\r\r\n\r\n", "a\r\n\r\n\r\n"},
        {"a\nb\r\n\nc", "a\nb\r\n\nc\r\n"},  // a line feed alone ends no line
        {"a\r\n\x1Ahidden\r\n", "a\r\n"},
        {"a\x1Ahidden", "a\r\n"},
        {"a \0b\r\nc"s, "a\r\nc\r\n"},
        {"  " + std::string(1 << 20, 'x') + "\r\nnext", std::string(117, 'x') + "\r\nnext\r\n"},
    };
    for (const auto& [file, expected] : cases) {
        script = {.files = {{"D:\\Lib\\qprodukt.dat", file}}};
        char products[3 * QUENDO_PRODUCT_LINE_ROOM + 1] = "stale";
        GET_PRODUCTS(products);
        EXPECT_EQ(products, expected);
    }
}

}  // namespace
}  // namespace quendo::test
