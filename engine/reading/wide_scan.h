#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The scans of the record reading over a block of the log: 32 bytes at a time where the
// processor has AVX2 (asked once), 16 at a time otherwise.

inline constexpr size_t kNoRecordEnd = static_cast<size_t>(-1);

// The first place at or after `from` where "<eor>", in any case, begins whole inside
// `data[0, size)`; kNoRecordEnd when there is none. Places where "<" and, four bytes on, ">"
// stand are found a register at a time, and only those are compared in full.
size_t FindRecordEnd(const char* data, size_t from, size_t size);

// Whether `needle` occurs in `haystack`, byte for byte (as ContainsExact).
bool ContainsBytes(std::string_view haystack, std::string_view needle);

// Puts the text of a record whose lines are `data[0, size)` at `text[at]` on, the end of `text`:
// a space, then the lines joined by spaces (CR, LF and CR LF each become one space).
void JoinLines(const char* data, size_t size, std::string& text, size_t at);

// Makes the scans above use 16 bytes at a time even where the processor has AVX2, or lets them
// use it again: for tests of both.
void SetWideScansForTesting(bool allowed);

}  // namespace engine
