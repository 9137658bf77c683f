#include "engine/awards/award_table.h"

#include <algorithm>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr Award kAwards[] = {
    {"LOGGER32_CNTY", "County (Logger32)", "APP_LOGGER32_CNTY", AwardRule::kLoggerCnty,
     "APP_LOGGER32_CNTY, else CNTY"},
    {"LOGGER32_USER_2", "Logger32 user 2", "APP_LOGGER32_USER_2", AwardRule::kLoggerUser2,
     "APP_LOGGER32_USER_2"},
    {"LOGGER32_USER_3", "Logger32 user 3", "APP_LOGGER32_USER_3", AwardRule::kLoggerUser3,
     "APP_LOGGER32_USER_3"},
    {"USACA", "US counties", "CNTY", AwardRule::kUsCounty, "CNTY"},
    {"WAS", "US states", "STATE", AwardRule::kUpper, "STATE"},
    {"WAZ", "CQ zones", "CQZ", AwardRule::kCqZone, "CQZ"},
    {"ITU", "ITU zones", "ITUZ", AwardRule::kItuZone, "ITUZ"},
    {"IOTA", "IOTA", "IOTA", AwardRule::kUpper, "IOTA"},
    {"VUCC", "Grid squares", "VUCC_GRIDS", AwardRule::kGrid, "VUCC_GRIDS, else GRIDSQUARE"},
    {"POTA", "Parks (POTA)", "POTA_REF", AwardRule::kParks,
     "POTA_REF, else SIG_INFO when SIG is POTA (or SIG is absent and MY_SIG is POTA)"},
    {"SOTA", "Summits (SOTA)", "SOTA_REF", AwardRule::kUpper,
     "SOTA_REF, else SIG_INFO when SIG is SOTA (or SIG is absent and MY_SIG is SOTA)"},
    {"WWFF", "WWFF", "WWFF_REF", AwardRule::kUpper,
     "WWFF_REF, else SIG_INFO when SIG is WWFF (or SIG is absent and MY_SIG is WWFF)"},
    {"DOK", "DOK", "DARC_DOK", AwardRule::kUpper, "DARC_DOK"},
    {"WPX", "Prefixes (WPX)", "PFX", AwardRule::kUpper, "PFX"},
};

bool IsFieldName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

std::span<const Award> AwardTable() {
  return kAwards;
}

std::string AwardChoice::Text() const {
  return award ? std::string(award->id) : field;
}

std::string AwardChoice::Name() const {
  return award ? std::string(award->name) : field;
}

AwardChoice DefaultAward(int box) {
  return AwardChoice{&kAwards[std::clamp(box, 0, 2)], {}};
}

std::optional<AwardChoice> ParseAwardChoice(std::string_view text) {
  text = TrimmedBlanks(text);
  for (const Award& award : kAwards) {
    if (EqualsNoCase(text, award.id)) return AwardChoice{&award, {}};
  }
  if (!IsFieldName(text)) return std::nullopt;
  std::string field(text);
  for (char& c : field)
    c = AsciiUpper(c);
  return AwardChoice{nullptr, field};
}

std::optional<AwardChoice> ChosenAward(std::string_view text) {
  const std::string_view trimmed = TrimmedBlanks(text);
  for (const Award& award : kAwards) {
    if (EqualsNoCase(trimmed, award.name)) return AwardChoice{&award, {}};
  }
  return ParseAwardChoice(trimmed);
}

}  // namespace engine
