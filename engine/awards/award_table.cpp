#include "engine/awards/award_table.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "engine/base/user_text.h"

namespace engine {
namespace {

// The names and the words of what each award reads are shown translated; the table keeps
// them in English, as the settings and the output do.
constexpr Award kAwards[] = {
    {"LOGGER32_CNTY", ENGINE_TEXT("engine", "County (Logger32)"), "APP_LOGGER32_CNTY",
     AwardRule::kLoggerCnty, ENGINE_TEXT("engine", "APP_LOGGER32_CNTY, else CNTY")},
    {"LOGGER32_USER_2", ENGINE_TEXT("engine", "Logger32 user 2"), "APP_LOGGER32_USER_2",
     AwardRule::kLoggerUser2, "APP_LOGGER32_USER_2"},
    {"LOGGER32_USER_3", ENGINE_TEXT("engine", "Logger32 user 3"), "APP_LOGGER32_USER_3",
     AwardRule::kLoggerUser3, "APP_LOGGER32_USER_3"},
    {"DXCC_ENTITY", ENGINE_TEXT("engine", "DXCC entities"), "DXCC", AwardRule::kDxccEntity,
     ENGINE_TEXT("engine", "DXCC (the entity's name from the country list)")},
    {"USACA", ENGINE_TEXT("engine", "US counties"), "CNTY", AwardRule::kUsCounty,
     ENGINE_TEXT(
         "engine",
         "CNTY (STATE for a county without its state), contacts with the USA, Alaska and Hawaii")},
    {"WAS", ENGINE_TEXT("engine", "US states"), "STATE", AwardRule::kUsState,
     ENGINE_TEXT("engine", "STATE, contacts with the USA, Alaska and Hawaii")},
    {"RAC", ENGINE_TEXT("engine", "Canadian provinces"), "STATE", AwardRule::kCanadianProvince,
     ENGINE_TEXT("engine", "STATE, contacts with Canada")},
    {"WAZ", ENGINE_TEXT("engine", "CQ zones"), "CQZ", AwardRule::kCqZone, "CQZ"},
    {"ITU", ENGINE_TEXT("engine", "ITU zones"), "ITUZ", AwardRule::kItuZone, "ITUZ"},
    {"WAC", ENGINE_TEXT("engine", "Continents (WAC)"), "CONT", AwardRule::kContinent, "CONT"},
    {"IOTA", ENGINE_TEXT("engine", "IOTA"), "IOTA", AwardRule::kUpper, "IOTA"},
    {"VUCC", ENGINE_TEXT("engine", "Grid squares"), "VUCC_GRIDS", AwardRule::kGrid,
     ENGINE_TEXT("engine", "VUCC_GRIDS, else GRIDSQUARE")},
    {"POTA", ENGINE_TEXT("engine", "Parks (POTA)"), "POTA_REF", AwardRule::kParks,
     ENGINE_TEXT("engine",
                 "POTA_REF, else SIG_INFO when SIG is POTA (or SIG is absent and MY_SIG is POTA)")},
    {"SOTA", ENGINE_TEXT("engine", "Summits (SOTA)"), "SOTA_REF", AwardRule::kSummits,
     ENGINE_TEXT("engine",
                 "SOTA_REF, else SIG_INFO when SIG is SOTA (or SIG is absent and MY_SIG is SOTA)")},
    {"WWFF", ENGINE_TEXT("engine", "WWFF"), "WWFF_REF", AwardRule::kWwff,
     ENGINE_TEXT("engine",
                 "WWFF_REF, else SIG_INFO when SIG is WWFF (or SIG is absent and MY_SIG is WWFF)")},
    {"DOK", ENGINE_TEXT("engine", "DOK"), "DARC_DOK", AwardRule::kUpper, "DARC_DOK"},
    {"WPX", ENGINE_TEXT("engine", "Prefixes (WPX)"), "PFX", AwardRule::kUpper, "PFX"},
};

bool IsFieldName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The names users know an award by, beside its id and the name the window shows: taken when
// typed in the chooser, never read from the settings (which keep the id), so that a field of the
// same name stored there keeps meaning the field. One row an award; add a name to its row.
struct CommonNames {
  std::string_view id;
  std::array<std::string_view, 3> names;  // the unused ones empty
};

constexpr CommonNames kCommonNames[] = {
    // "DXCC" typed is the award; the field of that name is "<DXCC>", and a stored "DXCC" the field.
    {"DXCC_ENTITY", {"DXCC", "DXCC entity", "DXCC countries"}},
    {"USACA", {"USA-CA", "US counties", "USA counties"}},
    {"WAS", {"WAS", "Worked All States"}},
    {"WAZ", {"WAZ", "Worked All Zones"}},
    {"ITU", {"ITU", "ITU zone"}},
    {"WAC", {"WAC", "Worked All Continents", "Continents"}},
    {"RAC", {"RAC", "Canadian provinces", "Canadian province"}},
    {"IOTA", {"IOTA", "Islands on the Air"}},
    {"VUCC", {"VUCC", "Grid square"}},
    {"POTA", {"POTA", "Parks on the Air"}},
    {"SOTA", {"SOTA", "Summits on the Air"}},
    {"WWFF", {"WWFF", "World Wide Flora and Fauna"}},
    {"DOK", {"DOK", "DARC DOK"}},
    {"WPX", {"WPX", "Prefixes"}},
};

// A name as the chooser compares it: upper case, without blanks and hyphens ("usa - ca" and
// "USA-CA" are both "USACA").
std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c != ' ' && c != '\t' && c != '-') key += AsciiUpper(c);
  }
  return key;
}

const Award* AwardWithId(std::string_view id) {
  for (const Award& award : kAwards) {
    if (award.id == id) return &award;
  }
  return nullptr;
}

// The field a text in angle brackets names ("<WWFF>"), when it is one.
std::optional<std::string_view> Bracketed(std::string_view text) {
  if (text.size() < 2 || text.front() != '<' || text.back() != '>') return std::nullopt;
  return TrimmedBlanks(text.substr(1, text.size() - 2));
}

std::optional<AwardChoice> FieldNamed(std::string_view text) {
  if (!IsFieldName(text)) return std::nullopt;
  std::string field(text);
  for (char& c : field)
    c = AsciiUpper(c);
  return AwardChoice{nullptr, field};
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
  if (const std::optional<std::string_view> field = Bracketed(text)) return FieldNamed(*field);
  for (const Award& award : kAwards) {
    if (EqualsNoCase(text, award.id)) return AwardChoice{&award, {}};
  }
  return FieldNamed(text);
}

std::optional<AwardChoice> ChosenAward(std::string_view text) {
  const std::string_view trimmed = TrimmedBlanks(text);
  const std::string key = NameKey(trimmed);
  if (!key.empty() && !Bracketed(trimmed)) {
    for (const Award& award : kAwards) {
      if (NameKey(award.name) == key) return AwardChoice{&award, {}};
    }
    for (const CommonNames& row : kCommonNames) {
      for (std::string_view name : row.names) {
        if (name.empty() || NameKey(name) != key) continue;
        if (const Award* award = AwardWithId(row.id)) return AwardChoice{award, {}};
      }
    }
  }
  return ParseAwardChoice(trimmed);
}

std::string SettingsText(const AwardChoice& choice) {
  if (choice.award) return std::string(choice.award->id);
  const std::optional<AwardChoice> read = ParseAwardChoice(choice.field);
  return read && *read == choice ? choice.field : "<" + choice.field + ">";
}

std::string ChooserText(const AwardChoice& choice) {
  if (choice.award) return std::string(choice.award->name);
  const std::optional<AwardChoice> read = ChosenAward(choice.field);
  return read && *read == choice ? choice.field : "<" + choice.field + ">";
}

}  // namespace engine
