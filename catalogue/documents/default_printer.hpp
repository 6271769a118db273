// The system's default printer, which a host switches for its print-outs and puts back afterwards.
#pragma once

#include <string>

namespace quendo {

/// The name of the default printer; "" when it is not one of the listed printers.
std::string defaultPrinterName();

/// Makes the printer the default, or tells the user why not.
void setDefaultPrinter(const std::string& name);

}  // namespace quendo
