// How the result reads a contact's date, time and band, and orders the contacts it keeps.
#include "engine/awards/value_details.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/awards/band_mode.h"

namespace {

constexpr std::uint32_t kNone = engine::ContactTime::kNone;

TEST(ContactFields, DatesAndTimesAsTheResultReadsThem) {
  const struct {
    const char* date;
    std::uint32_t read;
  } dates[] = {{"20240229", 20240229},
               {"19991231", 19991231},
               {"2024022", kNone},
               {"202402291", kNone},
               {"2024-2-2", kNone},
               {"20241301", kNone},
               {"20240100", kNone},
               {"20240132", kNone},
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

// The first contact is the earliest; the calls to chase are the first ten by date and time, a
// contact without either after every dated one, equal ones in the order they came; a merge puts
// the later store's contacts after this one's equal ones.
TEST(ValueDetailsTest, FirstAndChaseInDateOrder) {
  const auto seen = [](std::uint32_t date, std::uint32_t time, const char* call) {
    engine::SeenContact c;
    c.when = {date, time};
    c.call = engine::LazyText(call);
    return c;
  };
  engine::ValueDetails early, late;
  early.AddEntry();
  late.AddEntry();
  early.See(0, seen(20200105, 1200, "E1"), false);
  early.See(0, seen(kNone, kNone, "E2"), false);
  early.See(0, seen(20200101, kNone, "E3"), false);
  late.See(0, seen(20200105, 1200, "L1"), false);
  late.See(0, seen(20200101, 0, "L2"), false);
  for (int i = 0; i < 8; ++i)
    late.See(0, seen(20200110 + i, 0, ("L" + std::to_string(3 + i)).c_str()), false);
  early.Merge(0, late, 0, false);
  const engine::ValueDetails::Entry& e = early.At(0);
  EXPECT_EQ(e.contacts, 13);
  EXPECT_EQ(e.first.Call(), "L2");
  std::string calls;
  for (size_t i = 0; i < e.chaseCount; ++i)
    calls += std::string(early.Chase(e)[i].Call()) + " ";
  EXPECT_EQ(calls, "L2 E3 E1 L1 L3 L4 L5 L6 L7 L8 ");
}

}  // namespace
