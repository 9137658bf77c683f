#pragma once

#include <functional>

#include "engine/reading/line_reader.h"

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

}  // namespace engine
