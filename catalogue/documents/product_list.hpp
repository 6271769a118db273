// The maker's product list.
#pragma once

#include <string>

namespace quendo {

/// The lines of qprodukt.dat, cut and trimmed, each followed by CR LF; "" when the file cannot be read.
std::string readProductList();

}  // namespace quendo
