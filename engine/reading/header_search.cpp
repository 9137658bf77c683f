#include "engine/reading/header_search.h"

#include <optional>

#include "engine/base/text.h"

namespace engine {

namespace {

// How a log starts: its first byte after a UTF-8 byte order mark, blanks and line ends.
class LogStart {
 public:
  void See(std::string_view line) {
    if (first_) {
      first_ = false;
      if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    }
    if (start_) return;
    const size_t at = line.find_first_not_of(" \t");
    if (at != std::string_view::npos) start_ = line[at];
  }
  bool IsTag() const { return start_ == '<'; }

 private:
  bool first_ = true;
  std::optional<char> start_;
};

}  // namespace

size_t FindNoCase(std::string_view text, std::string_view lowerMark) {
  if (lowerMark.empty() || text.size() < lowerMark.size()) return std::string_view::npos;
  const char first = lowerMark[0];
  for (size_t at = text.find(first); at != std::string_view::npos; at = text.find(first, at + 1)) {
    if (at + lowerMark.size() > text.size()) break;
    if (EqualsNoCase(text.substr(at, lowerMark.size()), lowerMark)) return at;
  }
  return std::string_view::npos;
}

HeaderEnd SkipHeader(LineReader& reader, const HeaderHooks& hooks) {
  LogStart start;
  for (;;) {
    const std::string_view line = reader.ReadLine();
    start.See(line);
    const size_t header = FindNoCase(line, "<eoh>");
    const size_t record = FindNoCase(line, "<eor>");
    // A record ends before the header does (or there is no header): the log is one without a
    // header when it starts as one, and none otherwise.
    if (record < header) {
      if (hooks.onLine && !hooks.onLine(line.size())) return HeaderEnd::kStopped;
      return start.IsTag() ? HeaderEnd::kNoHeader : HeaderEnd::kNotFound;
    }
    const bool found = header != std::string_view::npos;
    if (hooks.onHeaderText) hooks.onHeaderText(line.substr(0, header));
    if (hooks.onLine && !hooks.onLine(line.size())) return HeaderEnd::kStopped;
    if (reader.AtEnd()) return HeaderEnd::kNotFound;
    if (found) return HeaderEnd::kFound;
  }
}

}  // namespace engine
