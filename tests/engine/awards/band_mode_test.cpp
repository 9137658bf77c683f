#include "engine/awards/band_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using engine::ContactFilter;
using engine::ModeGroup;
using Field = std::optional<std::string_view>;
constexpr Field kNone = std::nullopt;

TEST(BandMode, TheBandsInFrequencyOrder) {
  const auto bands = engine::Bands();
  ASSERT_EQ(bands.size(), 33u);
  EXPECT_EQ(bands.front().name, "2190m");
  EXPECT_EQ(bands.back().name, "submm");
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_LT(bands[i].lowerMHz, bands[i].upperMHz) << bands[i].name;
    if (i > 0) {
      EXPECT_LT(bands[i - 1].upperMHz, bands[i].lowerMHz) << bands[i].name;
    }
  }
  EXPECT_EQ(engine::FindBand("70CM")->name, "70cm");
  EXPECT_EQ(engine::FindBand("21m"), nullptr);
}

TEST(BandMode, TheModeChoicesStartWithTheGroups) {
  const auto& choices = engine::ModeChoices();
  ASSERT_GE(choices.size(), 4u);
  EXPECT_EQ(choices[0], "CW");
  EXPECT_EQ(choices[1], "Phone");
  EXPECT_EQ(choices[2], "Digital");
  EXPECT_TRUE(std::is_sorted(choices.begin() + 3, choices.end()));
  for (const char* name : {"FT8", "FT4", "JS8", "RTTY", "SSB", "SSTV", "PSK31"})
    EXPECT_NE(std::find(choices.begin(), choices.end(), name), choices.end()) << name;
  // Every mode of the ADIF Mode enumeration (3.1.4) can be chosen.
  for (const char* name :
       {"AM",      "ARDOP", "ATV",   "CHIP",   "CLO",  "CONTESTI", "DIGITALVOICE", "DOMINO",
        "DYNAMIC", "FAX",   "FM",    "FSK441", "FT8",  "HELL",     "ISCAT",        "JT4",
        "JT6M",    "JT9",   "JT44",  "JT65",   "MFSK", "MSK144",   "MT63",         "OLIVIA",
        "OPERA",   "PAC",   "PAX",   "PKT",    "PSK",  "PSK2K",    "Q15",          "QRA64",
        "ROS",     "RTTY",  "RTTYM", "SSB",    "SSTV", "T10",      "THOR",         "THRB",
        "TOR",     "V4",    "VOI",   "WINMOR", "WSPR"})
    EXPECT_NE(std::find(choices.begin(), choices.end(), name), choices.end()) << name;
  EXPECT_EQ(std::count(choices.begin(), choices.end(), "CW"), 1);
}

TEST(BandMode, GroupsOfModes) {
  struct Case {
    const char *mode, *submode;
    ModeGroup group;
  };
  const Case cases[] = {
      {"CW", "", ModeGroup::kCw},
      {"cw", "PCW", ModeGroup::kCw},
      {"SSB", "USB", ModeGroup::kPhone},
      {"AM", "", ModeGroup::kPhone},
      {"FM", "", ModeGroup::kPhone},
      {"DIGITALVOICE", "DSTAR", ModeGroup::kPhone},
      {"DIGITALVOICE", "", ModeGroup::kPhone},
      {"SSTV", "", ModeGroup::kPhone},
      {"FAX", "", ModeGroup::kPhone},
      {"ATV", "", ModeGroup::kPhone},
      {"FT8", "", ModeGroup::kDigital},
      {"MFSK", "FT4", ModeGroup::kDigital},
      {"MFSK", "", ModeGroup::kDigital},
      {"RTTY", "", ModeGroup::kDigital},
      {"PSK", "PSK31", ModeGroup::kDigital},
      {"JT65", "JT65A", ModeGroup::kDigital},
      {"JT6M", "", ModeGroup::kDigital},
      {"NEWMODE", "", ModeGroup::kDigital},  // not in the table
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::GroupOf(c.mode, c.submode), c.group) << c.mode << " " << c.submode;
}

TEST(BandMode, ContactsAgainstTheBandFilter) {
  struct Case {
    const char* what;
    const char* chosen;
    Field band, freq;
    bool passes;
  };
  const Case cases[] = {
      {"its band", "20m", "20m", kNone, true},
      {"its band in odd case", "20m", "20M", kNone, true},
      {"its band with blanks", "70cm", " 70CM ", kNone, true},
      {"another band", "20m", "40m", "14.074", false},  // BAND decides over FREQ
      {"no band, frequency inside", "20m", kNone, "14.074", true},
      {"no band, at the lower edge", "20m", kNone, "14", true},
      {"no band, at the upper edge", "20m", kNone, "14.350", true},
      {"no band, just above", "20m", kNone, "14.3501", false},
      {"no band, just below", "160m", kNone, "1.7999", false},
      {"an empty band counts as none", "17m", "", "18.1", true},
      {"a frequency that is no number", "20m", kNone, "14,074", false},
      {"a frequency with text", "20m", kNone, "14.074MHz", false},
      {"neither band nor frequency", "20m", kNone, kNone, false},
      {"a millimetre band by frequency", "2mm", kNone, "140000", true},
      {"all bands: anything", "", kNone, kNone, true},
      {"an unknown choice: all", "21m", kNone, kNone, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContactFilter(c.chosen, "").BandPasses(c.band, c.freq), c.passes) << c.what;
}

TEST(BandMode, ContactsAgainstTheModeFilter) {
  struct Case {
    const char* what;
    const char* chosen;
    Field mode, submode;
    bool passes;
  };
  const Case cases[] = {
      {"its mode", "FT8", "FT8", kNone, true},
      {"its mode in odd case", "RTTY", "rtty", kNone, true},
      {"its submode", "FT4", "MFSK", "FT4", true},
      {"its submode in odd case", "FT4", "MFSK", "ft4", true},
      {"another mode", "FT8", "MFSK", "FT4", false},
      {"the mode of a submode's parent", "MFSK", "MFSK", "FT4", true},
      {"no mode", "FT4", kNone, "FT4", false},
      {"CW", "CW", "CW", kNone, true},
      {"phone: SSB", "Phone", "SSB", "LSB", true},
      {"phone: digital voice", "Phone", "DIGITALVOICE", "C4FM", true},
      {"phone: image", "Phone", "SSTV", kNone, true},
      {"phone: not CW", "Phone", "CW", kNone, false},
      {"digital: FT8", "Digital", "FT8", kNone, true},
      {"digital: MFSK with FT4", "Digital", "MFSK", "FT4", true},
      {"digital: MFSK alone", "Digital", "MFSK", kNone, true},
      {"digital: a mode not in the table", "Digital", "NEWMODE", kNone, true},
      {"digital: not SSB", "Digital", "SSB", kNone, false},
      {"digital: not CW", "Digital", "CW", kNone, false},
      {"a group without a mode", "Digital", kNone, kNone, false},
      {"a group chosen in odd case", "PHONE", "AM", kNone, true},
      {"all modes: anything", "", kNone, kNone, true},
      {"an unknown choice: all", "NOSUCHMODE", kNone, kNone, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContactFilter("", c.chosen).ModePasses(c.mode, c.submode), c.passes) << c.what;
}

}  // namespace
