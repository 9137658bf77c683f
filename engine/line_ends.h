#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The line ends in `data[0, size)` (size > 0): every CR, and every LF that does not follow a CR;
// `afterCr` tells whether the byte before `data` was a CR. Counted in wide registers.
std::int64_t CountLineEnds(const char* data, size_t size, bool afterCr);

}  // namespace engine
