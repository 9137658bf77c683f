#pragma once

#include <functional>
#include <string_view>

#include "engine/reading/line_reader.h"

namespace engine {

// How the search for the header's end ended.
enum class HeaderEnd {
  kFound,     // a line holding "<eoh>" with data behind it: the records follow in the reader
  kNoHeader,  // an "<eor>" before any "<eoh>" (or no "<eoh>" at all, but an "<eor>"), in a log
              // that starts with "<" (after blanks, line ends and a UTF-8 byte order mark): a
              // log without a header, whose records start at its first line (the reader has read
              // some of them: read the data anew from its start)
  kNotFound,  // no valid log
  kStopped,   // `onLine` asked to stop
};

// What the header search reports as it goes.
struct HeaderHooks {
  // The length of every line read, before the next is; false stops the search at once.
  std::function<bool(size_t length)> onLine = nullptr;
  // Every line read before the first "<eoh>", the last one up to it: what the header holds,
  // when the search ends in kFound.
  std::function<void(std::string_view text)> onHeaderText = nullptr;
};

// Reads lines up to the one holding "<eoh>" in any case. When an "<eor>" comes before the first
// "<eoh>" (in the log's byte order), or there is no "<eoh>", the log has no header if it starts
// with "<", and is no log otherwise: a "<eoh>" in a record's value never takes the records before
// it for a header.
HeaderEnd SkipHeader(LineReader& reader, const HeaderHooks& hooks = {});
inline HeaderEnd SkipHeader(LineReader& reader, const std::function<bool(size_t)>& onLine) {
  return SkipHeader(reader, HeaderHooks{onLine});
}

// Where `lowerMark` ("<eoh>") first occurs in `text` in any case; npos when it does not.
size_t FindNoCase(std::string_view text, std::string_view lowerMark);

}  // namespace engine
