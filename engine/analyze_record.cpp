#include "engine/analyze_record.h"

#include <cstring>

#include "engine/field_value.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr std::string_view kLoggerCntyTag = "<APP_LOGGER32_CNTY:";
constexpr std::string_view kCntyTag = "<CNTY:";
constexpr std::string_view kUser2Tag = "<APP_LOGGER32_USER_2:";
constexpr std::string_view kUser3Tag = "<APP_LOGGER32_USER_3:";
constexpr std::string_view kQslRcvdTag = "<QSL_RCVD:";
constexpr size_t kNotFound = std::string_view::npos;

size_t Find(std::string_view haystack, std::string_view needle) {
  const void* hit = memmem(haystack.data(), haystack.size(), needle.data(), needle.size());
  return hit ? static_cast<size_t>(static_cast<const char*>(hit) - haystack.data()) : kNotFound;
}

// Drops every hyphen and space.
void Clean(std::string& value) {
  std::erase_if(value, [](char c) { return c == '-' || c == ' '; });
}

// The value of the first field with `tag` (searched in `upper`, read from `record`), cleaned.
std::string FieldValue(std::string_view record, std::string_view upper, std::string_view tag) {
  const size_t at = Find(upper, tag);
  if (at == kNotFound)
    return {};
  std::string value = ExtractFieldValue(record, tag, at);
  Clean(value);
  return value;
}

bool IsConfirmed(std::string_view record, std::string_view upper) {
  const size_t at = Find(upper, kQslRcvdTag);
  if (at == kNotFound)
    return false;
  const FieldLength length = ReadFieldLength(record, at, kQslRcvdTag.size());
  size_t first = at + kQslRcvdTag.size() + 2;  // the value of a one-digit length
  if (length.size) {
    if (*length.size <= 0)
      return false;
    first = length.valueStart;
  }
  return first < record.size() && AsciiUpper(record[first]) == 'Y';
}

}  // namespace

void InsertAwardValue(AwardList& list, const ConversionState& state, const std::string& value,
                      const std::string& status) {
  const std::string prefix = value + std::string(kStatusSeparator);
  const std::string& worked = state.workedLabel;
  if (status != worked) {
    if (list.Add(prefix + status))
      list.Remove(prefix + worked);
    return;
  }
  if (list.Present(prefix + state.confirmedLabel))
    return;
  list.Add(prefix + worked);
}

void AnalyzeRecord(ConversionState& state, AwardList& list) {
  TrimControls(state.recordText);
  const std::string& record = state.recordText;
  thread_local std::string upper;
  upper.resize(record.size());
  for (size_t i = 0; i < record.size(); ++i)
    upper[i] = AsciiUpper(record[i]);

  if (Find(upper, state.entityTag) == kNotFound)
    return;

  std::string cnty, user2, user3;
  if (state.cntyOn) {
    cnty = Find(upper, kLoggerCntyTag) != kNotFound ? FieldValue(record, upper, kLoggerCntyTag)
                                                    : FieldValue(record, upper, kCntyTag);
  }
  if (state.user2On)
    user2 = FieldValue(record, upper, kUser2Tag);
  if (state.user3On)
    user3 = FieldValue(record, upper, kUser3Tag);
  const std::string& status = IsConfirmed(record, upper) ? state.confirmedLabel : state.workedLabel;

  for (const std::string* value : {&cnty, &user2, &user3}) {
    if (!value->empty())
      InsertAwardValue(list, state, *value, status);
  }
}

}  // namespace engine
