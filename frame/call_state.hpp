// What belongs to one export call and ends with it.
#pragma once

#include <array>

namespace quendo {

/// A NUL-terminated message. It has its own room, so that "Out of memory" can be recorded too.
using StatusText = std::array<char, 96>;

struct CALL_STATE {
    bool gSize1200 = false;                    // a double-series exchanger of plate size 1200 is being rated or priced
    bool gMaterial9AsMaterial6 = false;        // the hybrid wheel material is being rated or priced as material 6
    StatusText statusText{"Calculation OK!"};  // never reaches the host; it tells a debugger why a request ended
};

}  // namespace quendo
