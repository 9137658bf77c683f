#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How an award reads its field's value.
enum class AwardRule {
  kLoggerCnty,        // APP_LOGGER32_CNTY, else CNTY, by the county box's rules of old
  kLoggerUser2,       // APP_LOGGER32_USER_2, likewise
  kLoggerUser3,       // APP_LOGGER32_USER_3, likewise
  kUsCounty,          // the county list's target ("AL,SAINT CLAIR"), else trimmed, upper case,
                      // blanks around the comma removed; contacts with the USA, Alaska and Hawaii
  kUsState,           // trimmed, upper case; contacts with the USA, Alaska and Hawaii
  kCanadianProvince,  // trimmed, upper case, PQ and NF as QC and NL; contacts with Canada
  kDxccEntity,        // the name of the entity whose code DXCC holds, from the country list
  kContinent,         // trimmed, upper case, one of AF AN AS EU NA OC SA
  kUpper,             // trimmed, upper case
  kCqZone,            // a whole number 1 to 40, without leading zeros
  kItuZone,           // a whole number 1 to 90, likewise
  kGrid,              // VUCC_GRIDS' squares, else GRIDSQUARE: the first four characters of a square
  kParks,             // each reference of a comma list, without "@" and what follows, upper case;
                      // else SIG_INFO's that have a park's form, when SIG (or MY_SIG) says POTA
  kSummits,           // trimmed, upper case; else SIG_INFO's when it is a summit and SIG says SOTA
  kWwff,       // trimmed, upper case; else SIG_INFO's when it is a WWFF area and SIG says WWFF
  kAsWritten,  // trimmed, otherwise as written (a field typed by its name)
};

// An award of the table: its id (kept in the settings), the name the window shows, the field it
// reads and how it counts the value.
struct Award {
  std::string_view id;
  std::string_view name;
  std::string_view field;
  AwardRule rule;
  // Which fields it reads, in words, for the chooser's tooltip and the documentation.
  std::string_view reads;
};

// The awards of the table, the three defaults of the boxes first.
std::span<const Award> AwardTable();

// What a box counts: an award of the table, or any other field by its name (upper case).
struct AwardChoice {
  const Award* award = nullptr;  // nullptr: the field `field`
  std::string field;

  AwardRule rule() const { return award ? award->rule : AwardRule::kAsWritten; }
  // The id of the table's award, or the field's name: what the settings keep.
  std::string Text() const;
  // What the window shows for it: the award's name, or the field's name.
  std::string Name() const;
  bool operator==(const AwardChoice& other) const {
    return award == other.award && field == other.field;
  }
};

// The default of box `box` (0 to 2): the county of old, then the two user fields.
AwardChoice DefaultAward(int box);

// The choice a text means: the table's award whose id it is (compared without regard to case),
// else the field it names (letters, digits and underscores, kept in upper case; a name that is
// the table's field of an award still means that field alone); a name in angle brackets
// ("<WWFF>") is always the field of that name; nothing for an empty text or one that is no field
// name. The settings are read with it: a text it once took keeps its meaning.
std::optional<AwardChoice> ParseAwardChoice(std::string_view text);

// The same for a text the window's chooser holds, where the name an award is shown by and the
// names users know it by ("USA-CA", "WAZ", "POTA") mean the award too: compared without regard
// to case, blanks and hyphens. A name in angle brackets is still the field of that name.
std::optional<AwardChoice> ChosenAward(std::string_view text);

// What the settings keep for `choice`: the award's id, or the field's name; in angle brackets
// when the bare name would be read back as an award (a field named as an award's id).
std::string SettingsText(const AwardChoice& choice);

// What the chooser shows for `choice`: the award's name, or the field's name; in angle brackets
// when the bare name typed there would mean an award (a field named as an award is known).
std::string ChooserText(const AwardChoice& choice);

}  // namespace engine
