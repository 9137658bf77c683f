// What a run keeps of each value for the result window: its contacts' count, the first by date
// and time, the calls to chase of a value worked only, the sources that confirmed it and its
// bands; the same from two to five workers as from one reading in order, and the rows as the output
// file has them.
#include "engine/run/run_result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/awards/analyze_record.h"
#include "engine/awards/award_table.h"
#include "engine/awards/band_mode.h"
#include "engine/files/file_system.h"
#include "engine/run/contact_index.h"
#include "engine/run/conversion_run.h"
#include "engine/run/record_workers.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FakeHost;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

const std::string kHeader = "<ADIF_VER:5>3.1.4 <EOH>\r\n";

std::string Field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

// A contact of the USA with the county `county`.
std::string Contact(const std::string& call, const std::string& date, const std::string& time,
                    const std::string& county, const std::string& more = "") {
  return "<DXCC:3>291 " + Field("CALL", call) + Field("QSO_DATE", date) + Field("TIME_ON", time) +
         Field("CNTY", county) + more + "<EOR>\r\n";
}

std::uint64_t BandBit(const char* name) {
  return std::uint64_t{1} << (engine::FindBand(name) - engine::Bands().data());
}

class RunResultTest : public testing::Test {
 protected:
  RunResultTest() {
    host.source = dir.File("log.adi");
    host.output = dir.File("out.txt");
    host.country = "  291 UNITED STATES OF AMERICA";
  }
  const engine::RunResult& Run(const std::string& log) {
    WriteFile(host.source, kHeader + log);
    engine::AwardList list;
    engine::RunConversion(host, state, list);
    EXPECT_TRUE(host.errors.empty()) << host.errors.front();
    EXPECT_TRUE(host.result);
    return *host.result;
  }
  // The calls to chase of the row of `value` in the first tab, as its contacts read back give
  // them.
  std::string Chase(const std::string& value) {
    const engine::ContactReading reading = engine::ReadContacts(*host.result, nullptr);
    EXPECT_EQ(reading.outcome, engine::ContactReading::kReady);
    const std::vector<engine::ResultRow>& rows = host.result->tabs.at(0).rows;
    for (size_t row = 0; reading.index && row < rows.size(); ++row) {
      if (rows[row].value == value) return engine::ChaseCell(reading.index->Calls(0, row));
    }
    ADD_FAILURE() << "no row " << value;
    return {};
  }
  // The row of `value` in the first tab.
  static const engine::ResultRow& Row(const engine::RunResult& result, const std::string& value) {
    for (const engine::ResultRow& row : result.tabs.at(0).rows) {
      if (row.value == value) return row;
    }
    ADD_FAILURE() << "no row " << value;
    static const engine::ResultRow none;
    return none;
  }

  TempDir dir;
  FakeHost host;
  engine::ConversionState state;
};

TEST_F(RunResultTest, FirstContactByDateAndTimeThenLogOrderTheCallsToChaseAndTheCount) {
  // Not in date order; a time of four digits is HHMM00; a missing or malformed date or time
  // comes after every valid one; equal dates and times keep the log's order.
  std::string log;
  log += Contact("K5LAST", "2021BAD1", "1200", "MA,Essex");
  log += Contact("K1LATE", "20210305", "0900", "MA,Essex");
  log += Contact("W1EARLY", "20200101", "083000", "MA,Essex");
  log += Contact("W1SAME", "20200101", "0830", "MA,Essex");  // equal to the one before
  log += Contact("N1NOTIME", "20200101", "", "MA,Essex");
  for (int i = 0; i < 8; ++i)
    log += Contact("AA" + std::to_string(i), "2022010" + std::to_string(i + 1), "1200", "MA,Essex");
  log += Contact("W2CONF", "20230101", "1200", "NY,Kings", Field("QSL_RCVD", "Y"));
  log += Contact("W2EARLIER", "20190101", "1200", "NY,Kings");
  const engine::RunResult& result = Run(log);
  ASSERT_EQ(result.tabs.size(), 1u);
  EXPECT_EQ(result.tabs[0].caption, "Award's fields in Logger32");
  EXPECT_EQ(result.tabs[0].counts, "1 confirmed, 1 worked only.");

  const engine::ResultRow& essex = Row(result, "MA,Essex");
  EXPECT_EQ(essex.status, engine::ResultStatus::kWorked);
  EXPECT_EQ(essex.statusWord, "Worked");
  EXPECT_EQ(essex.contacts, 13);
  ASSERT_TRUE(essex.first);
  EXPECT_EQ(essex.first->call, "W1EARLY");
  EXPECT_EQ(essex.first->date, "20200101");
  EXPECT_EQ(essex.first->time, "083000");
  EXPECT_EQ(Chase("MA,Essex"),
            "W1EARLY, W1SAME, N1NOTIME, K1LATE, AA0, AA1, AA2, AA3, AA4, AA5, AA6, AA7, K5LAST");
  EXPECT_EQ(essex.confirmedBy, 0u);

  // A confirmed value's first contact is the earliest whichever contact confirmed it.
  const engine::ResultRow& kings = Row(result, "NY,Kings");
  EXPECT_EQ(kings.status, engine::ResultStatus::kConfirmed);
  EXPECT_EQ(kings.contacts, 2);
  EXPECT_EQ(kings.first->call, "W2EARLIER");
  EXPECT_EQ(kings.confirmedBy, unsigned{engine::kSourceCard});
}

TEST_F(RunResultTest, BandsFromBandOrFrequencyAndTheSourcesThatConfirmed) {
  state.confirmByLotw = true;
  state.confirmByEqsl = true;
  const std::string log =
      Contact("K1A", "20200101", "1200", "MA,Essex", Field("BAND", "20M") + Field("MODE", "CW")) +
      Contact("K1B", "20200102", "1200", "MA,Essex",
              Field("FREQ", "7.074") + Field("LOTW_QSL_RCVD", "Y")) +
      Contact("K1C", "20200103", "1200", "MA,Essex",
              Field("BAND", "") + Field("FREQ", "3.573") + Field("EQSL_QSL_RCVD", "V")) +
      // A band the table doesn't know, a frequency outside every band, a bad length: no band.
      Contact("K1D", "20200104", "1200", "MA,Essex", Field("BAND", "11m")) +
      Contact("K1E", "20200105", "1200", "MA,Essex", Field("FREQ", "27.5")) +
      Contact("K1F", "20200106", "1200", "MA,Essex", "<BAND:x>20m ") +
      // A bad length in the fields the result reads never stops a run.
      "<DXCC:3>291 <CALL:zz>K1G <QSO_DATE:q>20200107 <CNTY:8>MA,Essex <EOR>\r\n";
  const engine::RunResult& result = Run(log);
  const engine::ResultRow& row = Row(result, "MA,Essex");
  EXPECT_EQ(row.contacts, 7);
  EXPECT_EQ(row.status, engine::ResultStatus::kConfirmed);
  EXPECT_EQ(row.confirmedBy, unsigned{engine::kSourceLotw | engine::kSourceEqsl});
  EXPECT_EQ(row.bandsWorked, BandBit("20m") | BandBit("40m") | BandBit("80m"));
  EXPECT_EQ(row.bandsConfirmed, BandBit("40m") | BandBit("80m"));
  EXPECT_EQ(result.bandsInLog, row.bandsWorked);
  EXPECT_EQ(row.first->band, "20m");
  EXPECT_EQ(row.first->mode, "CW");
}

TEST_F(RunResultTest, ALotwReportConfirmsByLotw) {
  WriteFile(host.source,
            "<PROGRAMID:4>LoTW <EOH>\r\n" +
                Contact("K1A", "20200101", "1200", "MA,Essex", Field("QSL_RCVD", "Y")));
  engine::AwardList list;
  engine::RunConversion(host, state, list);
  ASSERT_TRUE(host.result);
  EXPECT_EQ(host.result->tabs[0].rows.at(0).confirmedBy, unsigned{engine::kSourceLotw});
}

TEST_F(RunResultTest, ValuesBeyondUtf8AreShownAsWindows1252) {
  const engine::RunResult& result = Run(Contact("F\xC3\xA9lix", "20200101", "1200",
                                                "Qu\xE9"
                                                "bec") +
                                        Contact("K1A", "20200101", "1200", "Caf\xC3\xA9\x80"));
  EXPECT_EQ(Row(result,
                "Qu\xC3\xA9"
                "bec")
                .first->call,
            "F\xC3\xA9lix");
  // Not valid UTF-8 as a whole: every byte read as Windows-1252.
  EXPECT_EQ(Row(result, "Caf\xC3\x83\xC2\xA9\xE2\x82\xAC").contacts, 1);
}

// A call longer than 64 bytes is cut before a character and ended with an ellipsis; a date
// before 1930 is none of the ADIF's: shown as logged, its leading zeros kept, after every valid
// one.
TEST_F(RunResultTest, ALongCallIsCutAtACharacterAndAnOldDateShownAsLogged) {
  const std::string k62(62, 'K');
  const engine::RunResult& result =
      Run(Contact(k62 + "\xC3\xA9\xC3\xA9", "09991231", "1200", "MA,Essex") +
          Contact("VK9ABC/MM/QRPLO", "20200101", "1200", "NY,Kings") +
          Contact("K1OLD", "19291231", "1200", "NY,Kings"));
  const engine::ResultRow& essex = Row(result, "MA,Essex");
  EXPECT_EQ(essex.first->call, k62 + "\xC3\xA9\xE2\x80\xA6");
  EXPECT_EQ(essex.first->date, "09991231");
  EXPECT_TRUE(essex.first->dateAsLogged);
  const engine::ResultRow& kings = Row(result, "NY,Kings");
  EXPECT_EQ(kings.first->call, "VK9ABC/MM/QRPLO");
  EXPECT_FALSE(kings.first->dateAsLogged);
  EXPECT_EQ(Chase("NY,Kings"), "VK9ABC/MM/QRPLO, K1OLD");
}

// Every row written, in its order, as the output file holds it: heading by heading, the needed
// items of an award with a list among them (written with List needed only, listed either way).
TEST_F(RunResultTest, TheRowsWrittenAreTheOutputsLines) {
  state.awards = {*engine::ParseAwardChoice("WAZ"), *engine::ParseAwardChoice("LOGGER32_CNTY"),
                  *engine::ParseAwardChoice("IOTA")};
  state.captions = {"CQ zones", "Counties", "IOTA"};
  for (const bool needed : {false, true}) {
    state.listNeeded = needed;
    std::filesystem::remove(host.output);
    const engine::RunResult& result =
        Run(Contact("K1A", "20200101", "1200", "MA,Essex", Field("CQZ", "5")) +
            Contact("K1B", "20200102", "1200", "CT,New Haven",
                    Field("CQZ", "14") + Field("QSL_RCVD", "Y") + Field("IOTA", "NA-001")));
    std::string shown;
    ASSERT_EQ(result.tabs.size(), 3u);
    for (const engine::ResultTab& tab : result.tabs) {
      std::string lines;
      for (const engine::ResultRow& row : tab.rows) {
        if (row.written) lines += row.value + "     - " + row.statusWord + "\r\n";
      }
      if (!lines.empty()) shown += tab.caption + ":\r\n" + lines;
    }
    EXPECT_EQ(shown, ReadFile(host.output));
    EXPECT_EQ(result.tabs[0].rows.size(), 40u);  // every zone, needed or not
    EXPECT_EQ(result.tabs[0].rows[2].status, engine::ResultStatus::kNeeded);
    EXPECT_EQ(result.tabs[0].rows[2].statusWord, "Needed");
    EXPECT_EQ(result.tabs[0].rows[2].written, needed);
    EXPECT_TRUE(result.tabs[0].hasList);
    // The window knows each box's award by its id.
    EXPECT_EQ(result.tabs[0].award, "WAZ");
    EXPECT_EQ(result.tabs[1].award, "LOGGER32_CNTY");
    EXPECT_EQ(result.tabs[2].award, "IOTA");
    EXPECT_EQ(result.tabs[0].counts, "CQ zones: 1 of 40 confirmed, 1 worked only, 38 needed.");
    EXPECT_EQ(result.tabs[1].counts, "1 confirmed, 1 worked only.");
    EXPECT_EQ(result.outputPath, host.output);
    EXPECT_EQ(result.summary, host.infos.back());
  }
}

TEST_F(RunResultTest, AnEmptyRunHasNoResult) {
  WriteFile(host.source, kHeader + "<DXCC:1>1 <CNTY:4>ON,X <EOR>\r\n");
  engine::AwardList list;
  engine::RunConversion(host, state, list);
  EXPECT_FALSE(host.result);
  EXPECT_EQ(host.infos.size(), 1u);
}

// What `log` leaves in the details of its values, read by the workers `sizes` asks for: a line a
// value, its contacts and first contact.
std::string KeptDetails(const std::string& log, const engine::ConversionState& state,
                        const engine::WorkerSizes& sizes) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, log);
  engine::files::File file = engine::files::OpenToRead(path);
  engine::AwardList list;
  list.SetLabels(state.workedLabel, state.confirmedLabel);
  engine::WorkerCounts counts;
  const engine::WorkerHooks hooks{std::chrono::nanoseconds::zero(),
                                  [](std::int64_t) { return true; }};
  engine::ReadWithWorkers(file, 0, static_cast<std::int64_t>(log.size()), state, list, hooks,
                          counts, sizes);
  std::string kept;
  const engine::ValueDetails& details = list.Details();
  for (size_t i = 0; i < list.Count(); ++i) {
    const engine::ValueDetails::Entry& e = details.At(list.SortedEntry(i));
    kept += *list.Sorted()[i] + " " + std::to_string(e.contacts) + " " +
            std::string(details.Call(e.first.call)) + (e.first.call.Cut() ? "~" : "") + " " +
            std::to_string(e.first.when.date) + " " + details.Mode(e.first.mode).data() + " " +
            std::to_string(e.bandsWorked) + " " + std::to_string(e.sources) + ":";
    unsigned source = 0;
    if (const engine::KeptContact* submit = details.Submit(list.SortedEntry(i), source))
      kept += " submit " + std::string(details.Call(submit->call)) + " " + std::to_string(source);
    kept += "\n";
  }
  return kept;
}

// Two to five workers, cut at every record, keep what one reading in order keeps.
TEST(RunResultWorkers, EveryCutKeepsWhatOneReadingKeeps) {
  std::string log;
  const char* calls[] = {"K1A", "K1B", "K1C", "K1D", "K1E", "K1F", "K1G",
                         "K1H", "K1I", "K1J", "K1K", "K1L", "K1M", "K1N"};
  for (int i = 0; i < 14; ++i) {
    const std::string date =
        "202001" + std::string(i % 3 == 0 ? "2" : "1") + std::to_string(i % 10);
    log += Contact(calls[i], date, i % 2 ? "1200" : "1200", i % 4 ? "MA,Essex" : "NY,Kings",
                   Field("BAND", i % 2 ? "20m" : "40m") + Field("MODE", i % 3 ? "FT8" : "SSB") +
                       (i == 12 ? Field("QSL_RCVD", "Y") : ""));
  }
  engine::ConversionState state;
  state.entityTag = "<DXCC:3>291";
  const std::string whole = KeptDetails(log, state, {64, 1, {}});
  EXPECT_NE(whole.find("MA,Essex     - Worked 10 K1K 20200110 FT8 320 0:\n"), std::string::npos)
      << whole;
  const auto size = static_cast<std::int64_t>(log.size());
  for (std::int64_t at = 0; at <= size; at += 7) {
    // The parts' values handed over at their ends, and after every record.
    for (const size_t handOverAt : {size_t{8192}, size_t{1}}) {
      EXPECT_EQ(KeptDetails(log, state, {64, 2, {at}, handOverAt}), whole) << "cut from " << at;
      // Three parts and five, their middle cuts moving the other way.
      EXPECT_EQ(KeptDetails(log, state, {64, 0, {at, size - at}, handOverAt}), whole)
          << "cuts from " << at;
      EXPECT_EQ(
          KeptDetails(log, state, {64, 0, {at / 2, at, size - at, size - at / 2}, handOverAt}),
          whole)
          << "cuts from " << at;
    }
  }
}

// The same at every byte for the edges of what is kept: a value a record gives twice, labels
// equal but for case (where a worked value never becomes confirmed), long calls and dates before
// 1930.
TEST(RunResultWorkers, EveryCutKeepsWhatOneReadingKeepsAtTheEdges) {
  const std::string longCall(70, 'K');
  const struct {
    const char* name;
    const char* award;  // the first box's, "" for its default
    const char* confirmedLabel;
    std::string log;
    std::string expected;  // a line of the reading in order
  } cases[] = {
      {"the default boxes, CNTY equal to USER_2", "", "Confirm.",
       Contact("K1A", "20200101", "1200", "MA,Essex", Field("APP_LOGGER32_USER_2", "MA,Essex")) +
           Contact("K1B", "20200102", "1200", "NY,Kings",
                   Field("APP_LOGGER32_USER_2", "ny,kings")) +
           Contact("K1C", "20200103", "1200", "MA,Essex", Field("APP_LOGGER32_USER_3", "MA,ESSEX")),
       "MA,Essex     - Worked 2 K1A 20200101  0 0:\n"},
      {"two squares of one grid", "VUCC", "Confirm.",
       Contact("K1A", "20200101", "1200", "MA,Essex", Field("VUCC_GRIDS", "FN31pr,FN31ps")) +
           Contact("K1B", "20200102", "1200", "MA,Essex",
                   Field("VUCC_GRIDS", "FN31,FN32,fn31") + Field("QSL_RCVD", "Y")) +
           Contact("K1C", "20200103", "1200", "MA,Essex", Field("GRIDSQUARE", "FN32aa")),
       "\x01"
       "FN32     - Confirm. 2 K1B 20200102  0 1: submit K1B 1\n"},
      {"one park at two places", "POTA", "Confirm.",
       Contact("K1A", "20200101", "1200", "MA,Essex",
               Field("POTA_REF", "K-0001@US-CA,K-0001@US-NV")) +
           Contact("K1B", "20200102", "1200", "MA,Essex", Field("POTA_REF", "K-0001,K-0002")),
       "\x01"
       "K-0001     - Worked 2 K1A 20200101  0 0:\n"},
      // Two boxes with lists of their own count the contact once in each.
      {"the same field in two boxes", "LOGGER32_USER_2", "Confirm.",
       Contact("K1A", "20200101", "1200", "MA,Essex", Field("APP_LOGGER32_USER_2", "X1")) +
           Contact("K1B", "20200102", "1200", "MA,Essex", Field("APP_LOGGER32_USER_2", "X1")),
       "\x01"
       "X1     - Worked 2 K1A 20200101  0 0:\n"
       "\x02"
       "X1     - Worked 2 K1A 20200101  0 0:\n"},
      {"labels equal but for case", "", "WORKED",
       Contact("K1A", "20200105", "1200", "MA,Essex") +
           Contact("K1B", "20200101", "1200", "MA,Essex", Field("QSL_RCVD", "Y")) +
           Contact("K1C", "20200103", "1200", "MA,Essex") +
           Contact("K1D", "20200102", "1200", "NY,Kings", Field("QSL_RCVD", "Y")) +
           Contact("K1E", "20200104", "1200", "NY,Kings"),
       "MA,Essex     - Worked 3 K1B 20200101  0 1: submit K1B 1\n"},
      {"long calls, old dates", "", "Confirm.",
       Contact(longCall + "1", "20200105", "1200", "MA,Essex") +
           Contact("VK9ABC/MM/QRPLO", "09991231", "1200", "MA,Essex") +
           Contact(longCall + "2", "19291231", "1200", "MA,Essex") +
           Contact(longCall.substr(0, 30) + "3", "20200101", "1200", "MA,Essex"),
       // Whole up to 64 bytes, then cut; a year before 1930 after every valid date.
       "MA,Essex     - Worked 4 " + longCall.substr(0, 30) + "3 20200101  0 0:\n"},
  };
  for (const auto& c : cases) {
    engine::ConversionState state;
    state.entityTag = "<DXCC:3>291";
    state.confirmedLabel = c.confirmedLabel;
    if (*c.award) state.awards[0] = *engine::ParseAwardChoice(c.award);
    const std::string whole = KeptDetails(c.log, state, {64, 1, {}});
    EXPECT_NE(whole.find(c.expected), std::string::npos) << c.name << "\n" << whole;
    for (std::int64_t at = 0; at <= static_cast<std::int64_t>(c.log.size()); ++at) {
      ASSERT_EQ(KeptDetails(c.log, state, {64, 2, {at}}), whole) << c.name << ", cut from " << at;
      ASSERT_EQ(KeptDetails(c.log, state, {64, 2, {at}, 1}), whole)
          << c.name << ", cut from " << at << ", handed over after every record";
    }
  }
}

}  // namespace
