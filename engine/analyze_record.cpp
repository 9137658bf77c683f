#include "engine/analyze_record.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/byte_scan.h"
#include "engine/field_value.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr std::string_view kLoggerCntyTag = "<APP_LOGGER32_CNTY:";
constexpr std::string_view kCntyTag = "<CNTY:";
constexpr std::string_view kUser2Tag = "<APP_LOGGER32_USER_2:";
constexpr std::string_view kUser3Tag = "<APP_LOGGER32_USER_3:";
constexpr std::string_view kQslRcvdTag = "<QSL_RCVD:";
constexpr std::string_view kLotwRcvdTag = "<LOTW_QSL_RCVD:";
constexpr std::string_view kEqslRcvdTag = "<EQSL_QSL_RCVD:";
constexpr std::string_view kLoggerPrefix = "<APP_LOGGER32_";
constexpr size_t kNotFound = std::string_view::npos;

// Whether `tag` stands at `at` in `record` once a to z are read as upper case.
// The first `from` characters are known to match already.
bool TagAt(std::string_view record, size_t at, std::string_view tag, size_t from = 1) {
  if (record.size() - at < tag.size()) return false;
  for (size_t i = from; i < tag.size(); ++i) {
    if (AsciiUpper(record[at + i]) != tag[i]) return false;
  }
  return true;
}

// The first position of each tag the analysis looks for, found in one pass over the record:
// every tag begins with "<", so only the places of "<" are compared.
struct TagPositions {
  enum Tag { kEntity, kLoggerCnty, kCnty, kUser2, kUser3, kQslRcvd, kLotwRcvd, kEqslRcvd, kCount };
  size_t at[kCount];

  // Records `t` at `pos` when it is the tag's first occurrence; 1 when it was.
  int Match(std::string_view record, size_t pos, const std::string_view* tags, Tag t,
            size_t from = 2) {
    if (at[t] != kNotFound || !TagAt(record, pos, tags[t], from)) return 0;
    at[t] = pos;
    return 1;
  }

  TagPositions(std::string_view record, std::string_view entityTag) {
    const std::string_view tags[kCount] = {entityTag, kLoggerCntyTag, kCntyTag,     kUser2Tag,
                                           kUser3Tag, kQslRcvdTag,    kLotwRcvdTag, kEqslRcvdTag};
    std::fill(std::begin(at), std::end(at), kNotFound);
    int missing = kCount;
    ForEachByte(record.data(), record.size(), '<', [&](size_t pos) {
      // Only the tags that can stand here are compared in full.
      const char second = pos + 1 < record.size() ? AsciiUpper(record[pos + 1]) : '\0';
      switch (second) {
        case 'A':
          if (TagAt(record, pos, kLoggerPrefix, 2)) {
            const size_t from = kLoggerPrefix.size();
            missing -= Match(record, pos, tags, kLoggerCnty, from) +
                       Match(record, pos, tags, kUser2, from) +
                       Match(record, pos, tags, kUser3, from);
          }
          break;
        case 'C':
          missing -= Match(record, pos, tags, kCnty);
          break;
        case 'Q':
          missing -= Match(record, pos, tags, kQslRcvd);
          break;
        case 'L':
          missing -= Match(record, pos, tags, kLotwRcvd);
          break;
        case 'E':
          missing -= Match(record, pos, tags, kEqslRcvd);
          break;
        default:
          break;
      }
      const std::string_view entity = tags[kEntity];
      if (!entity.empty() && (entity.size() == 1 || second == entity[1])) {
        missing -= Match(record, pos, tags, kEntity);
      }
      return missing > 0;
    });
  }
};

// Drops every hyphen and space.
void Clean(std::string& value) {
  std::erase_if(value, [](char c) { return c == '-' || c == ' '; });
}

// The cleaned value of the field whose tag starts at `at`; empty when the tag is absent.
std::string FieldValue(std::string_view record, std::string_view tag, size_t at) {
  if (at == kNotFound) return {};
  std::string value = ExtractFieldValue(record, tag, at);
  Clean(value);
  return value;
}

// Whether the status field whose tag starts at `at` says received ("Y") or verified ("V").
bool SaysReceived(std::string_view record, std::string_view tag, size_t at) {
  if (at == kNotFound) return false;
  const FieldLength length = ReadFieldLength(record, at, tag.size());
  size_t first = at + tag.size() + 2;  // the value of a one-digit length
  if (length.size) {
    if (*length.size <= 0) return false;
    first = length.valueStart;
  }
  if (first >= record.size()) return false;
  const char status = AsciiUpper(record[first]);
  return status == 'Y' || status == 'V';
}

bool IsConfirmed(std::string_view record, const TagPositions& tags, const ConversionState& state) {
  return (state.confirmByCard &&
          SaysReceived(record, kQslRcvdTag, tags.at[TagPositions::kQslRcvd])) ||
         (state.confirmByLotw &&
          SaysReceived(record, kLotwRcvdTag, tags.at[TagPositions::kLotwRcvd])) ||
         (state.confirmByEqsl &&
          SaysReceived(record, kEqslRcvdTag, tags.at[TagPositions::kEqslRcvd]));
}

}  // namespace

std::string_view EntityTagTail(std::string_view entityTag) {
  size_t i = entityTag.size();
  while (i > 0 && AsciiUpper(entityTag[i - 1]) == AsciiLower(entityTag[i - 1]))
    --i;  // not a letter
  return entityTag.substr(i);
}

void InsertAwardValue(AwardList& list, const ConversionState& state, const std::string& value,
                      const std::string& status) {
  thread_local std::string line;
  line.assign(value).append(kStatusSeparator);
  const size_t base = line.size();
  const std::string& worked = state.workedLabel;
  if (status != worked) {
    if (!list.Add(line.append(status))) return;
    line.resize(base);
    list.Remove(line.append(worked));
    return;
  }
  if (list.Present(line.append(state.confirmedLabel))) return;
  line.resize(base);
  list.Add(line.append(worked));  // adds nothing when it is there
}

void AnalyzeRecord(ConversionState& state, AwardList& list, bool tailFound) {
  const std::string_view record = TrimmedControls(state.recordText);
  // Most records of other entities are passed over by this one quick search (which the block
  // reading has made already); the tag itself is looked for below.
  if (!tailFound && !ContainsExact(record, EntityTagTail(state.entityTag))) return;
  const TagPositions tags(record, state.entityTag);
  if (tags.at[TagPositions::kEntity] == kNotFound) return;

  std::string cnty, user2, user3;
  if (state.cntyOn) {
    const size_t logger = tags.at[TagPositions::kLoggerCnty];
    cnty = logger != kNotFound ? FieldValue(record, kLoggerCntyTag, logger)
                               : FieldValue(record, kCntyTag, tags.at[TagPositions::kCnty]);
  }
  if (state.user2On) user2 = FieldValue(record, kUser2Tag, tags.at[TagPositions::kUser2]);
  if (state.user3On) user3 = FieldValue(record, kUser3Tag, tags.at[TagPositions::kUser3]);
  const std::string& status =
      IsConfirmed(record, tags, state) ? state.confirmedLabel : state.workedLabel;

  for (const std::string* value : {&cnty, &user2, &user3}) {
    if (!value->empty()) InsertAwardValue(list, state, *value, status);
  }
}

}  // namespace engine
