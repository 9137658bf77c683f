#include "engine/reading/header_search.h"

#include <optional>

#include "engine/base/text.h"

namespace engine {

namespace {

// What the header search learns of a log that may have no header: how it starts and whether it
// holds a record's end.
class HeaderlessCheck {
 public:
  void See(std::string_view line) {
    if (first_) {
      first_ = false;
      if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    }
    if (!start_) {
      const size_t at = line.find_first_not_of(" \t");
      if (at == std::string_view::npos) return;
      start_ = line[at];
    }
    if (start_ == '<' && !holdsRecordEnd_) holdsRecordEnd_ = ContainsNoCase(line, "<eor>");
  }
  bool Holds() const { return start_ == '<' && holdsRecordEnd_; }

 private:
  bool first_ = true;
  std::optional<char> start_;
  bool holdsRecordEnd_ = false;
};

}  // namespace

HeaderEnd SkipHeader(LineReader& reader, const std::function<bool(size_t)>& onLine) {
  HeaderlessCheck headerless;
  for (;;) {
    const std::string_view line = reader.ReadLine();
    const bool found = ContainsNoCase(line, "<eoh>");
    if (!found) headerless.See(line);
    if (onLine && !onLine(line.size())) return HeaderEnd::kStopped;
    if (reader.AtEnd()) {
      if (found) return HeaderEnd::kNotFound;
      return headerless.Holds() ? HeaderEnd::kNoHeader : HeaderEnd::kNotFound;
    }
    if (found) return HeaderEnd::kFound;
  }
}

}  // namespace engine
