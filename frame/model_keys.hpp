// Model keys: "K0600/2.7/E" is series K, plate size 600 mm, spacing 2.7 mm, variant E; "K21200/2.7/E" is a double pack.
#pragma once

#include <string>
#include <string_view>

#include "frame/real.hpp"

namespace quendo {

/// The key by which a host's single-series model is looked up: without blanks around it, and in upper case.
std::string searchKeyOf(std::string_view key);

/// Whether the key, exactly as given, names the double (two-stage) series.
bool IS_DOUBLE_MODEL_KEY(std::string_view key);

/// Whether the model is one of the five whose modules are limited to 800 mm on request.
bool IS_MODULE_800_MODEL(std::string_view key);

struct SizeAndSpacing {
    Real plateSize;     // mm
    Real plateSpacing;  // mm
};

/// Reads a double-series key. What a short key does not hold in full is 0.
SizeAndSpacing PARSE_KEY_SIZE_SPACING(std::string_view key);

}  // namespace quendo
