#include "engine/awards/award_values.h"

#include <optional>

#include "engine/awards/field_value.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// The value of the field whose tag of `tagSize` bytes starts at `at`, as it stands; nothing
// when the field is missing or its length is no number.
std::optional<std::string_view> FieldAt(std::string_view record, size_t at, size_t tagSize) {
  if (at == std::string_view::npos) return std::nullopt;
  const FieldLength length = ReadFieldLength(record, at, tagSize);
  if (!length.size) return std::nullopt;
  if (*length.size <= 0 || length.valueStart >= record.size()) return std::string_view();
  return record.substr(length.valueStart, static_cast<size_t>(*length.size));
}

std::string FieldOf(const AwardChoice& choice) {
  return choice.award ? std::string(choice.award->field) : choice.field;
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
    item(TrimmedBlanks(list.substr(
        from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
    if (comma == std::string_view::npos) return;
    from = comma + 1;
  }
}

// A zone: digits only, 1 to `most`, written without leading zeros.
void AddZone(std::string_view text, int most, std::vector<std::string>& values) {
  text = TrimmedBlanks(text);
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

std::vector<std::string> AwardTagsOf(const AwardChoice& choice) {
  std::vector<std::string> tags = {"<" + FieldOf(choice) + ":"};
  if (choice.rule() == AwardRule::kGrid) tags.push_back("<GRIDSQUARE:");
  return tags;
}

void AwardValues(const AwardChoice& choice, std::string_view record, const size_t* at,
                 std::vector<std::string>& values) {
  const size_t tagSize = FieldOf(choice).size() + 2;
  const AwardRule rule = choice.rule();
  if (rule == AwardRule::kGrid) {
    const std::optional<std::string_view> grids = FieldAt(record, at[0], tagSize);
    if (grids && !TrimmedBlanks(*grids).empty()) {
      ForEachItem(*grids, [&](std::string_view square) { AddSquare(square, values); });
    } else if (const std::optional<std::string_view> square =
                   FieldAt(record, at[1], std::string_view("<GRIDSQUARE:").size())) {
      AddSquare(TrimmedBlanks(*square), values);
    }
    return;
  }
  const std::optional<std::string_view> value = FieldAt(record, at[0], tagSize);
  if (!value) return;
  switch (rule) {
    case AwardRule::kUsCounty: {
      std::string county = Upper(TrimmedBlanks(*value));
      const size_t comma = county.find(',');
      if (comma != std::string::npos) {
        county = std::string(TrimmedBlanks(county.substr(0, comma))) + "," +
                 std::string(TrimmedBlanks(county.substr(comma + 1)));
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
        park = TrimmedBlanks(park.substr(0, park.find('@')));
        if (!park.empty()) values.push_back(Upper(park));
      });
      break;
    case AwardRule::kUpper:
      if (!TrimmedBlanks(*value).empty()) values.push_back(Upper(TrimmedBlanks(*value)));
      break;
    default:  // a field typed by its name
      if (!TrimmedBlanks(*value).empty()) values.emplace_back(TrimmedBlanks(*value));
      break;
  }
}

}  // namespace engine
