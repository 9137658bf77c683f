#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace data {

// Reads a stored number: optional spaces, then either an optional sign and decimal digits within
// the range of a 32-bit signed integer, or one of the prefixes "$", "x", "X", "0x", "0X" and at
// most eight significant hexadecimal digits, read as the 32 bits of a signed integer. Nothing may
// follow the digits. Empty when the text is not such a number.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace data
