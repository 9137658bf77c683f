#include "engine/awards/log_header.h"

#include <algorithm>

#include "engine/awards/field_value.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::string_view kProgramIdTag = "<programid:";

}  // namespace

void LogHeader::See(std::string_view line) {
  if (programId_) return;
  for (size_t from = 0; from < line.size();) {
    const size_t at = line.find('<', from);
    if (at == std::string_view::npos) return;
    if (line.size() - at >= kProgramIdTag.size() &&
        EqualsNoCase(line.substr(at, kProgramIdTag.size()), kProgramIdTag)) {
      const FieldLength length = ReadFieldLength(line, at, kProgramIdTag.size());
      std::string_view value;  // a length that is no number names no program
      if (length.size && *length.size > 0 && length.valueStart < line.size())
        value = line.substr(length.valueStart, static_cast<size_t>(*length.size));
      programId_ = std::string(TrimmedBlanks(value));
      return;
    }
    from = at + 1;
  }
}

bool IsLotwReport(const std::optional<std::string>& programId) {
  return programId && EqualsNoCase(TrimmedBlanks(*programId), "LoTW");
}

}  // namespace engine
