#include "engine/awards/award_values.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/awards/field_value.h"
#include "engine/awards/tag_matcher.h"
#include "engine/base/byte_scan.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The matcher of the tag of `field`, made once for each field a thread meets.
const TagMatcher& MatcherOf(const std::string& field) {
  struct Tag {
    std::string text;
    TagMatcher matcher;
    explicit Tag(const std::string& field) : text("<" + field + ":"), matcher(text) {}
  };
  thread_local std::map<std::string, std::unique_ptr<Tag>, std::less<>> tags;
  auto it = tags.find(field);
  if (it == tags.end()) it = tags.emplace(field, std::make_unique<Tag>(field)).first;
  return it->second->matcher;
}

// The value of the first `field` of the record, as it stands; nothing when the field is
// missing or its length is no number.
std::optional<std::string_view> FieldOf(std::string_view record, const std::string& field) {
  const TagMatcher& matcher = MatcherOf(field);
  size_t at = std::string_view::npos;
  ForEachByte(record.data(), record.size(), '<', [&](size_t pos) {
    if (!matcher.At(record.data() + pos, record.size() - pos)) return true;
    at = pos;
    return false;
  });
  if (at == std::string_view::npos) return std::nullopt;
  const FieldLength length = ReadFieldLength(record, at, field.size() + 2);
  if (!length.size) return std::nullopt;
  if (*length.size <= 0 || length.valueStart >= record.size()) return std::string_view();
  return record.substr(length.valueStart, static_cast<size_t>(*length.size));
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = AsciiUpper(c);
  return upper;
}

// Calls `item` with each item of a comma list, trimmed.
template <typename Item>
void ForEachItem(std::string_view list, Item item) {
  for (size_t from = 0;;) {
    const size_t comma = list.find(',', from);
    item(Trim(list.substr(
        from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
    if (comma == std::string_view::npos) return;
    from = comma + 1;
  }
}

// A zone: digits only, 1 to `most`, written without leading zeros.
void AddZone(std::string_view text, int most, std::vector<std::string>& values) {
  text = Trim(text);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return;
  const size_t first = text.find_first_not_of('0');
  if (first == std::string_view::npos || text.size() - first > 2) return;
  const int zone = std::stoi(std::string(text.substr(first)));
  if (zone >= 1 && zone <= most) values.push_back(std::to_string(zone));
}

// A grid square's first four characters, when they are two letters A to R and two digits.
void AddSquare(std::string_view square, std::vector<std::string>& values) {
  if (square.size() < 4) return;
  const std::string four = Upper(square.substr(0, 4));
  if (four[0] < 'A' || four[0] > 'R' || four[1] < 'A' || four[1] > 'R') return;
  if (four[2] < '0' || four[2] > '9' || four[3] < '0' || four[3] > '9') return;
  values.push_back(four);
}

}  // namespace

void AwardValues(const AwardChoice& choice, std::string_view record,
                 std::vector<std::string>& values) {
  const std::string field = choice.award ? std::string(choice.award->field) : choice.field;
  const AwardRule rule = choice.rule();
  if (rule == AwardRule::kGrid) {
    const std::optional<std::string_view> grids = FieldOf(record, field);
    if (grids && !Trim(*grids).empty()) {
      ForEachItem(*grids, [&](std::string_view square) { AddSquare(square, values); });
    } else if (const std::optional<std::string_view> square = FieldOf(record, "GRIDSQUARE")) {
      AddSquare(Trim(*square), values);
    }
    return;
  }
  const std::optional<std::string_view> value = FieldOf(record, field);
  if (!value) return;
  switch (rule) {
    case AwardRule::kUsCounty: {
      std::string county = Upper(Trim(*value));
      const size_t comma = county.find(',');
      if (comma != std::string::npos) {
        county = std::string(Trim(county.substr(0, comma))) + "," +
                 std::string(Trim(county.substr(comma + 1)));
      }
      if (!county.empty()) values.push_back(county);
      break;
    }
    case AwardRule::kCqZone:
      AddZone(*value, 40, values);
      break;
    case AwardRule::kItuZone:
      AddZone(*value, 90, values);
      break;
    case AwardRule::kParks:
      ForEachItem(*value, [&](std::string_view park) {
        park = Trim(park.substr(0, park.find('@')));
        if (!park.empty()) values.push_back(Upper(park));
      });
      break;
    case AwardRule::kUpper:
      if (!Trim(*value).empty()) values.push_back(Upper(Trim(*value)));
      break;
    default:  // a field typed by its name
      if (!Trim(*value).empty()) values.emplace_back(Trim(*value));
      break;
  }
}

}  // namespace engine
