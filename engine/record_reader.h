#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/line_reader.h"

namespace engine {

// Reads lines up to the one holding "<eoh>" in any case. True when it was found with data left
// behind it; reading then goes on at the next line.
bool SkipHeader(LineReader& reader);

// The record loop: every line is appended to `recordText` after one space and reported to
// `onLine` with the count of lines read so far and the line's length; a line holding "<eor>" in any
// case closes the record: `onRecord` is called, then `recordText` is emptied. Lines after the last
// such line are dropped. `onLine` returns false to stop reading at once.
void ReadRecords(LineReader& reader, std::string& recordText,
                 const std::function<bool(std::int64_t, size_t)>& onLine,
                 const std::function<void()>& onRecord);

}  // namespace engine
