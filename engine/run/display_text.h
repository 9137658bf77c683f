#pragma once

#include <string>
#include <string_view>

namespace engine {

// A log's bytes as the result shows them, in UTF-8: as they are when they are valid UTF-8, else
// read as Windows-1252 (logs mix both; its five unused bytes stand for themselves).
std::string DisplayText(std::string_view bytes);

}  // namespace engine
