/*
 * Builds run results in memory so that tests can check the window's models without a run.
 * SampleResult writes out two small tabs by hand, and SampleChase gives the calls that go with
 * their rows, so the two must keep the same row order. LargeResult derives any number of rows from
 * their index, so equal arguments give equal data. Band masks in both come from BandBit. Each call
 * returns a new result, which a test may change without touching another's.
 */
#include "sample_result.h"

#include "engine/awards/band_mode.h"

namespace result_testing {

using engine::ResultRow;
using engine::ResultStatus;

// The bit number is the band's index in Bands(), found by pointer subtraction, so FindBand must
// point into that same array and the index must stay below 64.
std::uint64_t BandBit(const char* name) {
  const engine::Band* band = engine::FindBand(name);
  return std::uint64_t{1} << (band - engine::Bands().data());
}

namespace {

// Fields not passed here keep ResultRow's defaults; callers then set only what differs, such as
// `written` or `onList`.
ResultRow Row(std::string value, ResultStatus status, std::string word, std::int64_t contacts) {
  ResultRow row;
  row.value = std::move(value);
  row.status = status;
  row.statusWord = std::move(word);
  row.contacts = contacts;
  return row;
}

}  // namespace

std::shared_ptr<engine::RunResult> SampleResult(const std::string& outputPath) {
  auto result = std::make_shared<engine::RunResult>();
  result->outputPath = outputPath;
  result->summary = "Analize is finished!";
  // No row of the first tab has 80m; it is here for X2 in the second.
  result->bandsInLog = BandBit("80m") | BandBit("40m") | BandBit("20m") | BandBit("10m");

  engine::ResultTab county;
  county.caption = "CNTY";
  county.hasList = true;
  // Fixed text, to be kept in step with the rows by hand: Alpha and Delta are confirmed, Beta
  // makes three worked, Gamma and Epsilon are needed. Zeta is off the list and not among the 5.
  county.counts = "CNTY: 2 of 5 confirmed, 3 worked, 2 needed";
  ResultRow alpha = Row("Alpha", ResultStatus::kConfirmed, "Confirm.", 5);
  alpha.first = engine::ResultContact{"K1ABC", "20240102", "1234", "20m", "CW"};
  alpha.confirmedBy = engine::kSourceCard | engine::kSourceLotw;
  alpha.bandsWorked = BandBit("20m") | BandBit("40m");
  alpha.bandsConfirmed = BandBit("20m");
  alpha.credit = engine::ResultCredit::kGranted;
  alpha.modesWorked = 1u << static_cast<int>(engine::ModeGroup::kDigital);
  alpha.modesConfirmed = 1u << static_cast<int>(engine::ModeGroup::kCw);
  ResultRow beta = Row("Beta, \"the second\"", ResultStatus::kWorked, "Worked", 12);
  beta.first = engine::ResultContact{"DL1XYZ", "20230315", "080000", "40m", "SSB"};
  beta.bandsWorked = BandBit("40m");
  ResultRow gamma = Row("Gamma", ResultStatus::kNeeded, "Needed", 0);
  gamma.written = false;
  ResultRow delta = Row("Ďelta", ResultStatus::kConfirmed, "Confirm.", 2);
  delta.first = engine::ResultContact{"OK1AB", "2022", "0000", "10m", "FT8"};
  delta.confirmedBy = engine::kSourceEqsl;
  delta.bandsWorked = BandBit("10m") | BandBit("20m");
  delta.bandsConfirmed = BandBit("10m") | BandBit("20m");
  delta.credit = engine::ResultCredit::kToSubmit;
  // Unlike `first` in call, date and band, so a test can tell which of the two contacts is shown.
  delta.submit = engine::ResultContact{"OK2XY", "20230405", "2105", "20m", "FT8"};
  delta.submitSource = engine::kSourceEqsl;
  delta.modesConfirmed = 1u << static_cast<int>(engine::ModeGroup::kDigital);
  ResultRow epsilon = Row("Epsilon", ResultStatus::kNeeded, "Needed", 0);
  ResultRow offList = Row("Zeta", ResultStatus::kWorked, "Worked", 1);
  offList.onList = false;
  // One minute before Beta's 080000 on the same day, with a four-digit time, so sorting must cope
  // with both lengths.
  offList.first = engine::ResultContact{"W1AW", "20230315", "0759", "40m", "CW"};
  offList.bandsWorked = BandBit("40m");
  county.rows = {alpha, beta, gamma, delta, epsilon, offList};

  engine::ResultTab user;
  user.caption = "USER2";
  user.counts = "USER2: 1 confirmed, 1 worked";
  ResultRow x1 = Row("X1", ResultStatus::kConfirmed, "Confirm.", 1);
  x1.first = engine::ResultContact{"G0ABC", "20200101", "0000", "20m", "FT8"};
  x1.confirmedBy = engine::kSourceLotw;
  x1.bandsWorked = x1.bandsConfirmed = BandBit("20m");
  x1.credit = engine::ResultCredit::kToSubmit;
  x1.submit = x1.first;
  x1.submitSource = engine::kSourceLotw;
  ResultRow x2 = Row("X2", ResultStatus::kWorked, "Worked", 1);
  x2.first = engine::ResultContact{"EA1AA", "20210101", "0000", "80m", "CW"};
  x2.bandsWorked = BandBit("80m");
  x2.credit = engine::ResultCredit::kSubmitted;
  user.rows = {x1, x2};

  result->tabs = {county, user};
  return result;
}

std::vector<std::string> SampleChase(int tab) {
  // Indexed by row: Beta is 1 and Zeta 5. Any `tab` other than 0 gets the second tab's calls.
  if (tab == 0) return {"", "DL1XYZ, F5AAA", "", "", "", "W1AW"};
  return {"", "EA1AA"};
}

std::shared_ptr<engine::RunResult> LargeResult(int values) {
  static const char* const bands[12] = {"160m", "80m", "60m", "40m", "30m", "20m",
                                        "17m",  "15m", "12m", "10m", "6m",  "2m"};
  auto result = std::make_shared<engine::RunResult>();
  for (const char* band : bands)
    result->bandsInLog |= BandBit(band);
  engine::ResultTab tab;
  tab.caption = "Large";
  tab.hasList = true;
  // `values` must not be negative: the cast would make it a huge size and reserve would throw.
  tab.rows.reserve(static_cast<size_t>(values));
  for (int i = 0; i < values; ++i) {
    // Seven is tested first, so 0 and 21 are needed although 3 divides them too; 3 is confirmed
    // and 1 worked.
    const ResultStatus status = i % 7 == 0   ? ResultStatus::kNeeded
                                : i % 3 == 0 ? ResultStatus::kConfirmed
                                             : ResultStatus::kWorked;
    ResultRow row = Row("V" + std::to_string(i), status, "", i % 50);
    row.written = status != ResultStatus::kNeeded;  // as without List needed
    if (status != ResultStatus::kNeeded) {
      // Calls repeat after 977 rows. The day runs from 1 to 9, which keeps the date at eight
      // digits.
      row.first = engine::ResultContact{"C" + std::to_string(i % 977),
                                        "2024010" + std::to_string(i % 9 + 1), "1200", "20m", "CW"};
      for (int b = 0; b < 12; ++b) {
        // Picks three of the twelve bands: row 9 gets 40m, 15m and 2m, and being confirmed keeps
        // 40m and 15m in `bandsConfirmed`.
        if ((i + b) % 4 == 0) row.bandsWorked |= BandBit(bands[b]);
      }
      if (status == ResultStatus::kConfirmed) row.bandsConfirmed = row.bandsWorked & ~BandBit("2m");
    }
    tab.rows.push_back(std::move(row));
  }
  result->tabs = {std::move(tab)};
  return result;
}

}  // namespace result_testing
