// What a log's header tells a run: a report downloaded from LoTW confirms by LoTW through its
// QSL_RCVD, in ADI and in ADX alike; no other header and no log without a header does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/run/conversion_run.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FakeHost;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// A report from LoTW, trimmed to its first three contacts (all confirmed there, QSL_RCVD Y).
std::string LotwReport() {
  return ReadFile((std::filesystem::path(FIXTURES_DIR) / "logs" / "lotw_report.adi").string());
}

struct Confirmations {
  bool card, lotw, eqsl;
};

class LogHeaderRun : public testing::Test {
 protected:
  LogHeaderRun() {
    host.source = dir.File("log.adi");
    host.output = dir.File("out.txt");
    host.country = "  291 UNITED STATES OF AMERICA";
  }

  // The lines a run over `log` writes with the confirmations `by`.
  std::string Run(const std::string& log, Confirmations by) {
    WriteFile(host.source, log);
    std::filesystem::remove(host.output);
    engine::ConversionState state;
    state.confirmByCard = by.card;
    state.confirmByLotw = by.lotw;
    state.confirmByEqsl = by.eqsl;
    state.awards[0] = *engine::ParseAwardChoice("WAS");
    state.user2On = state.user3On = false;
    engine::AwardList list;
    engine::RunConversion(host, state, list);
    EXPECT_TRUE(host.errors.empty()) << host.errors.front();
    return std::filesystem::exists(host.output) ? ReadFile(host.output) : "";
  }

  TempDir dir;
  FakeHost host;
};

const std::string kConfirmed =
    "CNTY:\r\nAR     - Confirm.\r\nOH     - Confirm.\r\nOK     - Confirm.\r\n";
const std::string kWorked = "CNTY:\r\nAR     - Worked\r\nOH     - Worked\r\nOK     - Worked\r\n";

TEST_F(LogHeaderRun, ALotwReportConfirmsWhenTheCardOrLotwCounts) {
  const std::string report = LotwReport();
  EXPECT_EQ(Run(report, {false, true, false}), kConfirmed);  // LoTW alone
  EXPECT_EQ(Run(report, {true, false, false}), kConfirmed);  // the card, as ever
  EXPECT_EQ(Run(report, {false, false, true}), kWorked);     // eQSL alone: not LoTW's word
}

TEST_F(LogHeaderRun, OnlyAHeaderNamingLotwMakesAReport) {
  const std::string report = LotwReport();
  const size_t at = report.find("<PROGRAMID:4>LoTW");
  ASSERT_NE(at, std::string::npos);
  const std::string before = report.substr(0, at), after = report.substr(at + 17);
  struct Case {
    const char* what;
    std::string log;
    std::string expected;
  };
  const Case cases[] = {
      {"any case, blanks around", before + "<programid:6> lotw " + after, kConfirmed},
      {"a type indicator", before + "<PROGRAMID:4:S>LOTW" + after, kConfirmed},
      {"another program", before + "<PROGRAMID:8>LOGGER32" + after, kWorked},
      {"a longer name", before + "<PROGRAMID:6>LoTWxx" + after, kWorked},
      {"no program", before + after, kWorked},
      {"a length that is no number", before + "<PROGRAMID:X>LoTW" + after, kWorked},
      // The header ends before a record's PROGRAMID.
      {"a program in a record",
       before + after.substr(0, after.find("<eoh>") + 5) + "\n<PROGRAMID:4>LoTW" +
           after.substr(after.find("<eoh>") + 5),
       kWorked},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Run(c.log, {false, true, false}), c.expected) << c.what;

  // A log without a header never is a report, whatever its records hold.
  EXPECT_EQ(
      Run("<PROGRAMID:4>LoTW <DXCC:3>291 <STATE:2>OK <QSL_RCVD:1>Y <eor>\n", {false, true, false}),
      "CNTY:\r\nOK     - Worked\r\n");
}

TEST_F(LogHeaderRun, AnAdxReportNamesLotwInItsHeader) {
  const std::string records =
      "<RECORDS><RECORD><DXCC>291</DXCC><STATE>OK</STATE><QSL_RCVD>Y</QSL_RCVD></RECORD>"
      "</RECORDS></ADX>\n";
  EXPECT_EQ(Run("<?xml version=\"1.0\"?>\n<ADX><HEADER><ADIF_VER>3.1.4</ADIF_VER>"
                "<PROGRAMID> LoTW </PROGRAMID></HEADER>" +
                    records,
                {false, true, false}),
            "CNTY:\r\nOK     - Confirm.\r\n");
  EXPECT_EQ(
      Run("<?xml version=\"1.0\"?>\n<ADX><HEADER><PROGRAMID>Other</PROGRAMID></HEADER>" + records,
          {false, true, false}),
      "CNTY:\r\nOK     - Worked\r\n");
  EXPECT_EQ(Run("<?xml version=\"1.0\"?>\n<ADX>" + records, {false, true, false}),
            "CNTY:\r\nOK     - Worked\r\n");
}

}  // namespace

namespace {

// A log without a header whose later record holds "<eoh>" in a value: every record counts.
TEST_F(LogHeaderRun, AHeaderEndInARecordOfALogWithoutHeaderLosesNothing) {
  const std::string log =
      "<DXCC:3>291 <STATE:2>MA <EOR>\n<DXCC:3>291 <STATE:2>CT <EOR>\n"
      "<DXCC:3>291 <COMMENT:22>ADIF ends header <eoh> <STATE:2>NY <EOR>\n"
      "<DXCC:3>291 <STATE:2>VT <EOR>\n<EOH>\n";
  EXPECT_EQ(
      Run(log, {true, false, false}),
      "CNTY:\r\nCT     - Worked\r\nMA     - Worked\r\nNY     - Worked\r\nVT     - Worked\r\n");
}

}  // namespace

namespace {

// A log saved as UTF-16 without a byte order mark is named for what it is, in either byte order.
TEST_F(LogHeaderRun, AUtf16LogWithoutAByteOrderMarkIsNamed) {
  const std::string text = "<?xml version=\"1.0\"?>\n<ADX><HEADER/></ADX>\n";
  for (const bool big : {false, true}) {
    std::string wide;
    for (const char c : text) {
      if (big) wide += '\0';
      wide += c;
      if (!big) wide += '\0';
    }
    WriteFile(host.source, wide);
    engine::ConversionState state;
    engine::AwardList list;
    host.errors.clear();
    engine::RunConversion(host, state, list);
    EXPECT_EQ(
        host.errors,
        std::vector<std::string>{"The file looks like UTF-16 text without a byte order mark: save "
                                 "it as UTF-8, or as UTF-16 with a byte order mark."})
        << big;
  }
}

}  // namespace
