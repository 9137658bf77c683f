// How the result reads a contact's date, time and band, and orders the contacts it keeps.
#include "engine/awards/value_details.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/awards/band_mode.h"

namespace {

constexpr std::uint32_t kNone = engine::ContactTime::kNone;
constexpr std::uint32_t kAsLogged = engine::ContactTime::kAsLogged;

engine::SeenContact Seen(std::uint32_t date, std::uint32_t time, std::string_view call) {
  engine::SeenContact c;
  c.when = {date, time};
  c.call = engine::LazyText(call);
  return c;
}

TEST(ContactFields, DatesAndTimesAsTheResultReadsThem) {
  const struct {
    const char* date;
    std::uint32_t read;
  } dates[] = {{"20240229", 20240229},
               {"19991231", 19991231},
               {"2024022", kNone},
               {"202402291", kNone},
               {"2024-2-2", kNone},
               {"20241301", kAsLogged | 20241301},
               {"20240100", kAsLogged | 20240100},
               {"20240132", kAsLogged | 20240132},
               // The ADIF's dates begin in 1930: an earlier one is shown as logged.
               {"19300101", 19300101},
               {"19291231", kAsLogged | 19291231},
               {"09991231", kAsLogged | 9991231},
               {"00000000", kAsLogged},
               {"", kNone},
               {"2024o229", kNone},
               {"\xB2"
                "0240229",
                kNone}};
  for (const auto& c : dates)
    EXPECT_EQ(engine::ContactDate(c.date), c.read) << c.date;
  const struct {
    const char* time;
    std::uint32_t read;
  } times[] = {{"0000", 0},      {"2359", 235900}, {"235959", 235959}, {"1234", 123400},
               {"2400", kNone},  {"1260", kNone},  {"123460", kNone},  {"123", kNone},
               {"12345", kNone}, {"12:34", kNone}, {"", kNone},        {"1234567", kNone}};
  for (const auto& c : times)
    EXPECT_EQ(engine::ContactTimeOfDay(c.time), c.read) << c.time;
}

TEST(ContactFields, BandFromItsNameInAnyCaseElseFromTheFrequency) {
  const auto index = [](const char* name) {
    return static_cast<int>(engine::FindBand(name) - engine::Bands().data());
  };
  const struct {
    std::optional<std::string_view> band, freq;
    int read;
  } cases[] = {{"20m", std::nullopt, index("20m")},
               {"20M", "7.074", index("20m")},
               {" 70CM ", std::nullopt, index("70cm")},
               {"1.25cm", std::nullopt, index("1.25cm")},
               {"SUBMM", std::nullopt, index("submm")},
               {"2190m", std::nullopt, index("2190m")},
               {"11m", "14.074", -1},
               {"20meters", std::nullopt, -1},
               {"", "7.074", index("40m")},
               {std::nullopt, "3.5", index("80m")},
               {std::nullopt, "27.5", -1},
               {std::nullopt, "14,074", -1},
               {std::nullopt, std::nullopt, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::BandIndexOf(c.band, c.freq), c.read)
        << c.band.value_or("-") << " " << c.freq.value_or("-");
  }
}

// The first contact is the earliest by date and time, a contact without either after every
// dated one, equal ones in the order they came; a merge puts the later store's contacts after
// this one's equal ones.
TEST(ValueDetailsTest, TheFirstContactInDateOrderThroughAMerge) {
  const struct {
    std::vector<engine::SeenContact> early, late;
    const char* first;
  } cases[] = {
      {{Seen(20200105, 1200, "E1"), Seen(kNone, kNone, "E2"), Seen(20200101, kNone, "E3")},
       {Seen(20200105, 1200, "L1"), Seen(20200101, 0, "L2")},
       "L2"},
      {{Seen(20200101, 0, "E1")}, {Seen(20200101, 0, "L1")}, "E1"},
      {{Seen(kNone, kNone, "E1")}, {Seen(kNone, kNone, "L1")}, "E1"},
      {{Seen(kNone, kNone, "E1")}, {Seen(kNone, 0, "L1")}, "L1"},
      // A date before 1930 orders as a missing one.
      {{Seen(kAsLogged | 9991231, kNone, "E1")}, {Seen(20200101, kNone, "L1")}, "L1"},
      {{}, {Seen(kNone, kNone, "L1")}, "L1"},
  };
  for (const auto& c : cases) {
    engine::ValueDetails early, late;
    early.AddEntry();
    late.AddEntry();
    std::uint32_t number = 0;
    for (const engine::SeenContact& seen : c.early) {
      ++number;
      early.See(0, seen, number, number);
    }
    for (const engine::SeenContact& seen : c.late) {
      ++number;
      late.See(0, seen, number, number);
    }
    // Merged either way: the order keys tell which came first.
    engine::ValueDetails backwards = late;
    backwards.Merge(0, early, 0);
    early.Merge(0, late, 0);
    const engine::ValueDetails::Entry& e = early.At(0);
    EXPECT_EQ(e.contacts, c.early.size() + c.late.size()) << c.first;
    EXPECT_EQ(early.Call(e.first.call), c.first);
    EXPECT_EQ(backwards.Call(backwards.At(0).first.call), c.first);
  }
}

// A contact seen again under its number (a record that gives the value twice) counts once.
TEST(ValueDetailsTest, AContactCountsOnceForAValue) {
  engine::ValueDetails details;
  details.AddEntry();
  details.See(0, Seen(20200101, 1200, "K1A"), 1, 0);
  details.See(0, Seen(20200101, 1200, "K1A"), 1, 0);
  details.See(0, Seen(20200102, 1200, "K1B"), 2, 0);
  details.ForgetContacts();
  details.See(0, Seen(20200103, 1200, "K1C"), 2, 0);
  EXPECT_EQ(details.At(0).contacts, 3);
}

// Calls are kept whole up to 64 bytes; a longer one is cut before a byte that begins a character
// and marked cut, as the first contact, and through a merge.
TEST(ValueDetailsTest, CallsWholeUpTo64BytesThenCutAtACharactersBoundary) {
  const std::string k63(63, 'K'), k61(61, 'K');
  const struct {
    std::string call, kept;
    bool cut;
  } cases[] = {
      {"VK9ABC/MM/QRPLO", "VK9ABC/MM/QRPLO", false},
      {"VK9ABC/MM/QRPLO/1", "VK9ABC/MM/QRPLO/1", false},
      {"", "", false},
      {k63 + "X", k63 + "X", false},
      {k63 + "XY", k63 + "X", true},
      // UTF-8: "é" (two bytes) and "€" (three) across the 64th byte.
      {k63 + "\xC3\xA9", k63, true},
      {k61 + "AB\xE2\x82\xAC", k61 + "AB", true},
      {k61 + "A\xE2\x82\xAC", k61 + "A", true},
      {k61 + "\xE2\x82\xAC!", k61 + "\xE2\x82\xAC", true},
      // Windows-1252 bytes are characters of their own.
      {k63 + "\xE9\xE9", k63 + "\xE9", true},
  };
  for (const auto& c : cases) {
    engine::ValueDetails details, merged;
    details.AddEntry();
    merged.AddEntry();
    details.See(0, Seen(20200101, 1200, c.call), 1, 0);
    const engine::ValueDetails::Entry& e = details.At(0);
    EXPECT_EQ(details.Call(e.first.call), c.kept) << c.call;
    EXPECT_EQ(e.first.call.Cut(), c.cut) << c.call;
    merged.Merge(0, details, 0);
    EXPECT_EQ(merged.Call(merged.At(0).first.call), c.kept) << c.call;
    EXPECT_EQ(merged.At(0).first.call.Cut(), c.cut) << c.call;
  }
}

// Long calls that come earlier and earlier take the first contact's place: each keeps its own
// call while the room of the one before is handed on.
TEST(ValueDetailsTest, LongCallsReplacedAmongTheKeptOnesKeepTheirOwnCalls) {
  engine::ValueDetails details;
  details.AddEntry();
  details.AddEntry();
  const auto call = [](int n) {
    return std::string(20 + n % 40, 'A' + n % 26) + std::to_string(n);
  };
  for (int n = 0; n < 500; ++n) {
    const auto date = static_cast<std::uint32_t>(20201231 - n);
    details.See(n % 2, Seen(date, 1200, call(n)), static_cast<std::uint32_t>(n + 1), 0);
    EXPECT_EQ(details.Call(details.At(n % 2).first.call), call(n));
    if (n > 0) EXPECT_EQ(details.Call(details.At(1 - n % 2).first.call), call(n - 1));
  }
}

}  // namespace
