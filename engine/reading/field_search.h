#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/files/file_system.h"

namespace engine {

// Whether `file[from, to)` holds a field named `lowerName` (given in lower case): "<", the name
// in any case, then ":" (a tag of ADI) or ">", "/" or a blank (an element of ADX). Read a block
// at a time at the file's own offsets; `keepGoing` is asked after every block with the bytes it
// held, and the search ends with nothing when it says no. A file shorter than `to` ends the search
// there. Throws IoError when the file can't be read.
std::optional<bool> HoldsField(files::File& file, std::int64_t from, std::int64_t to,
                               std::string_view lowerName,
                               const std::function<bool(size_t bytes)>& keepGoing,
                               size_t blockSize = 1 << 16);

}  // namespace engine
