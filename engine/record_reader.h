#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/line_reader.h"

namespace engine {

// How the search for the header's end ended.
enum class HeaderEnd {
  kFound,     // a line holding "<eoh>" with data behind it: the records follow in the reader
  kNoHeader,  // no "<eoh>" at all, in a log that starts with "<" (after blanks, line ends and a
              // UTF-8 byte order mark) and holds an "<eor>": a log without a header, whose
              // records start at its first line (the reader is used up: read the log anew)
  kNotFound,  // no valid log
  kStopped,   // `onLine` asked to stop
};

// Reads lines up to the one holding "<eoh>" in any case, reporting the length of every line to
// `onLine` (when given), which returns false to stop at once.
HeaderEnd SkipHeader(LineReader& reader, const std::function<bool(size_t)>& onLine = nullptr);

// The record loop: every line is appended to `recordText` after one space and reported to
// `onLine` with the count of lines read so far and the line's length; a line holding "<eor>" in any
// case closes the record: `onRecord` is called, then `recordText` is emptied. Lines after the last
// such line are dropped. `onLine` returns false to stop reading at once.
void ReadRecords(LineReader& reader, std::string& recordText,
                 const std::function<bool(std::int64_t, size_t)>& onLine,
                 const std::function<void()>& onRecord);

}  // namespace engine
