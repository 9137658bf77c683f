#pragma once

#include <string>
#include <string_view>

namespace engine {

// The tag "<DXCC:n>code" for a country line: the code is the text before the first space once
// the bytes 0 to 32 at the line's start are skipped; a line without a space gives an empty code.
std::string BuildEntityTag(std::string_view countryLine);

}  // namespace engine
