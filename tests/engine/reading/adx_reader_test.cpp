// Logs in ADIF's XML form, run whole as the window runs them, against the lists of their ADI
// twins.
#include "engine/reading/adx_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/run/conversion_run.h"
#include "support/error_of.h"
#include "support/fake_host.h"
#ifndef _WIN32
#include "support/read_fault.h"
#endif
#include "support/temp_dir.h"

namespace {

using testing_support::ErrorOf;
using testing_support::Exists;
using testing_support::FakeHost;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// What a whole run over `log` wrote (empty: nothing), or its error.
struct Outcome {
  std::string output, error;
};
Outcome RunOn(const std::string& log, const std::string& band = {}, const std::string& mode = {}) {
  TempDir dir;
  FakeHost host;
  host.source = dir.File("log");
  host.output = dir.File("out.txt");
  host.country = "  291 UNITED STATES OF AMERICA";
  WriteFile(host.source, log);
  engine::ConversionState state;
  state.confirmByLotw = true;
  state.band = band;
  state.mode = mode;
  engine::AwardList list;
  Outcome outcome;
  outcome.error = ErrorOf([&] { engine::RunConversion(host, state, list); });
  if (outcome.error == "no error") outcome.error.clear();
  if (!host.errors.empty()) outcome.error = host.errors.front();
  if (Exists(host.output)) outcome.output = ReadFile(host.output);
  return outcome;
}

std::string Adx(const std::string& records, const std::string& before = "") {
  return before +
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ADX>\r\n<HEADER><ADIF_VER>3.1.4"
         "</ADIF_VER><PROGRAMID>test</PROGRAMID></HEADER>\r\n<RECORDS>\r\n" +
         records + "</RECORDS>\r\n</ADX>\r\n";
}

TEST(AdxLogs, GiveTheListsOfTheirAdiTwins) {
  struct Case {
    const char* what;
    std::string adx, adi;
  };
  const Case cases[] = {
      {"plain fields",
       Adx("<RECORD><CALL>K1AA</CALL><DXCC>291</DXCC><CNTY>MA,Middlesex</CNTY>"
           "<QSL_RCVD>Y</QSL_RCVD></RECORD>\r\n"
           "<RECORD><DXCC>291</DXCC><CNTY>CT,Hartford</CNTY></RECORD>\r\n"),
       "<EOH>\r\n<CALL:4>K1AA <DXCC:3>291 <CNTY:12>MA,Middlesex <QSL_RCVD:1>Y <EOR>\r\n"
       "<DXCC:3>291 <CNTY:11>CT,Hartford <EOR>\r\n"},
      {"application and user fields",
       Adx("<RECORD><DXCC>291</DXCC><APP PROGRAMID=\"LOGGER32\" FIELDNAME=\"CNTY\" TYPE=\"S\">"
           "AB</APP><CNTY>ignored</CNTY><APP PROGRAMID=\"LOGGER32\" FIELDNAME=\"USER_2\">U-2</APP>"
           "<USERDEF FIELDNAME=\"APP_LOGGER32_USER_3\">U 3</USERDEF></RECORD>\r\n"),
       "<EOH>\r\n<DXCC:3>291 <APP_LOGGER32_CNTY:2>AB <CNTY:7>ignored "
       "<APP_LOGGER32_USER_2:3>U-2 <APP_LOGGER32_USER_3:3>U 3 <EOR>\r\n"},
      {"entities, character references, CDATA and comments",
       Adx("<RECORD><DXCC>291</DXCC><!-- a comment --><CNTY>A&amp;B&#x43;&#68;&lt;&gt;</CNTY>"
           "<APP PROGRAMID=\"LOGGER32\" FIELDNAME=\"USER_2\"><![CDATA[<X&Y>]]></APP>"
           "</RECORD>\r\n"),
       "<EOH>\r\n<DXCC:3>291 <CNTY:7>A&BCD<> <APP_LOGGER32_USER_2:5><X&Y> <EOR>\r\n"},
      {"a byte order mark, mixed case, LF only",
       "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<adx><header/><records>\n<record><dxcc>291</dxcc>"
       "<cnty>NY,Kings</cnty><Lotw_Qsl_Rcvd>y</Lotw_Qsl_Rcvd></record>\n</records></adx>\n",
       "<EOH>\r\n<DXCC:3>291 <CNTY:8>NY,Kings <LOTW_QSL_RCVD:1>y <EOR>\r\n"},
      {"no declaration, an element inside a value, UTF-8",
       "<ADX><RECORDS><RECORD><DXCC>291</DXCC><CNTY>AK,<b>Nome</b> \xC3\xA9</CNTY></RECORD>"
       "</RECORDS></ADX>",
       "<EOH>\r\n<DXCC:3>291 <CNTY:10>AK,Nome \xC3\xA9 <EOR>\r\n"},
      {"missing fields and other entities",
       Adx("<RECORD><CALL>VE1A</CALL><DXCC>1</DXCC><CNTY>NS</CNTY></RECORD>\r\n"
           "<RECORD><CALL>K1AB</CALL></RECORD>\r\n<RECORD/>\r\n"),
       "<EOH>\r\n<CALL:4>VE1A <DXCC:1>1 <CNTY:2>NS <EOR>\r\n<CALL:4>K1AB <EOR>\r\n"},
      {"a name from an attribute that could pass for a tag makes no field",
       Adx("<RECORD><APP PROGRAMID=\"X &lt;DXCC:3>291 \" FIELDNAME=\"Y\">1</APP>"
           "<USERDEF FIELDNAME=\"CNTY:2>ZZ\">AB</USERDEF><CNTY>OK</CNTY></RECORD>\r\n"
           "<RECORD><DXCC>291</DXCC><USERDEF FIELDNAME=\"\">E</USERDEF><CNTY>YY</CNTY>"
           "</RECORD>\r\n"),
       "<EOH>\r\n<CNTY:2>OK <EOR>\r\n<DXCC:3>291 <CNTY:2>YY <EOR>\r\n"},
      {"a long value",
       Adx("<RECORD><DXCC>291</DXCC><CNTY>" + std::string(150, 'Q') + "</CNTY></RECORD>\r\n"),
       "<EOH>\r\n<DXCC:3>291 <CNTY:150>" + std::string(150, 'Q') + " <EOR>\r\n"},
  };
  for (const Case& c : cases) {
    const Outcome adx = RunOn(c.adx), adi = RunOn(c.adi);
    EXPECT_EQ(adx.error, "") << c.what;
    EXPECT_EQ(adx.output, adi.output) << c.what;
  }
  EXPECT_EQ(RunOn(cases[0].adx).output,
            "CT,Hartford     - Worked\r\nMA,Middlesex     - Confirm.\r\n");
  EXPECT_EQ(RunOn(cases[2].adx).output, "<X&Y>     - Worked\r\nA&BCD<>     - Worked\r\n");
}

TEST(AdxLogs, ALogLongerThanItsFirstBlocks) {
  // Far more than the header's look at the start and the reader's first block: the parser is
  // given the whole log once, in its order, whatever the header's look did with the file.
  std::string records, adi = "<EOH>\r\n";
  for (int i = 0; i < 20000; ++i) {
    const std::string county = "ST,County" + std::to_string(i % 700);
    records += "<RECORD><CALL>K" + std::to_string(i) + "</CALL><DXCC>291</DXCC><CNTY>" + county +
               "</CNTY><QSL_RCVD>" + (i % 3 == 0 ? "Y" : "N") + "</QSL_RCVD></RECORD>\r\n";
    adi += "<CALL:" + std::to_string(std::to_string(i).size() + 1) + ">K" + std::to_string(i) +
           " <DXCC:3>291 <CNTY:" + std::to_string(county.size()) + ">" + county + " <QSL_RCVD:1>" +
           (i % 3 == 0 ? "Y" : "N") + " <EOR>\r\n";
  }
  const std::string log = Adx(records);
  ASSERT_GT(log.size(), 1'000'000u);
  const Outcome adx = RunOn(log), twin = RunOn(adi);
  EXPECT_EQ(adx.error, "");
  EXPECT_EQ(twin.error, "");
  EXPECT_FALSE(twin.output.empty());
  EXPECT_EQ(adx.output, twin.output);
}

TEST(AdxLogs, FiltersApplyAsToAdiLogs) {
  const std::string adx =
      Adx("<RECORD><DXCC>291</DXCC><CNTY>AA</CNTY><BAND>20m</BAND><MODE>FT8</MODE></RECORD>\r\n"
          "<RECORD><DXCC>291</DXCC><CNTY>BB</CNTY><FREQ>7.074</FREQ><MODE>MFSK</MODE>"
          "<SUBMODE>FT4</SUBMODE></RECORD>\r\n");
  EXPECT_EQ(RunOn(adx, "20m").output, "AA     - Worked\r\n");
  EXPECT_EQ(RunOn(adx, "40m", "Digital").output, "BB     - Worked\r\n");
  EXPECT_EQ(RunOn(adx, "", "FT4").output, "BB     - Worked\r\n");
}

// The start of a log's text in UTF-16, with its byte order mark.
std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    if (bigEndian) bytes += '\0';
    bytes += c;
    if (!bigEndian) bytes += '\0';
  }
  return bytes;
}

TEST(AdxLogs, LineBreaksEncodingsAndCommentsAsTheirUtf8Twins) {
  // Values lose their blanks: a line break kept in one would show as a line of its own.
  const std::string user2 = "<APP PROGRAMID=\"LOGGER32\" FIELDNAME=\"USER_2\">";
  const std::string twin =
      RunOn(Adx("<RECORD><DXCC>291</DXCC>" + user2 + "MA, XX</APP></RECORD>\r\n" +
                "<RECORD><DXCC>291</DXCC>" + user2 + "CT,Y  Z</APP><FREQ>14.074</FREQ></RECORD>"))
          .output;
  ASSERT_EQ(twin, "CT,YZ     - Worked\r\nMA,XX     - Worked\r\n");
  const std::string records = "<RECORD><DXCC>291</DXCC>" + user2 +
                              "MA,&#10;XX</APP></RECORD>\r\n<RECORD><DXCC>291</DXCC>" + user2 +
                              "CT,Y&#13;&#10;\r\nZ</APP><FREQ>\n14.074\r\n</FREQ></RECORD>\r\n";
  const std::string body = "<ADX><HEADER/><RECORDS>" + records + "</RECORDS></ADX>\r\n";
  struct Case {
    const char* what;
    std::string log;
  };
  const Case cases[] = {
      {"line breaks as references and written", Adx(records)},
      {"a leading comment and instruction", "<!-- exported\r\n -->\r\n<?app x?>\r\n" + body},
      {"UTF-16 LE", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!-- c -->" + body, false)},
      {"UTF-16 BE without a declaration", Utf16("<!-- c -->" + body, true)},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunOn(c.log, "20m");
    EXPECT_EQ(outcome.error, "") << c.what;
    EXPECT_EQ(outcome.output, "CT,YZ     - Worked\r\n") << c.what;
    EXPECT_EQ(RunOn(c.log).output, twin) << c.what;
  }
  // A value declared ISO-8859-1 is written in UTF-8; a Ctrl-Z byte is data in an ADX log (here
  // half of the UTF-16 character U+041A).
  EXPECT_EQ(RunOn("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<ADX><RECORDS><RECORD>"
                  "<DXCC>291</DXCC><CNTY>K\xF6ln</CNTY></RECORD></RECORDS></ADX>")
                .output,
            "K\xC3\xB6ln     - Worked\r\n");
  std::string cyrillic = Utf16("<ADX><RECORDS><RECORD><DXCC>291</DXCC><CNTY>", false);
  cyrillic += std::string("\x1A\x04", 2);
  cyrillic += Utf16("</CNTY></RECORD></RECORDS></ADX>", false).substr(2);
  EXPECT_EQ(RunOn(cyrillic).output, "\xD0\x9A     - Worked\r\n");
}

TEST(AdxLogs, MalformedOrUnsafeXmlStopsTheRunWithItsLine) {
  struct Case {
    const char* what;
    std::string log;
    int line;
  };
  const std::string record = "<RECORD><DXCC>291</DXCC><CNTY>X&e;Y</CNTY></RECORD>";
  const Case cases[] = {
      {"mismatched tag", Adx("<RECORD><DXCC>291</DXCC><CNTY>AB</CNTX></RECORD>\r\n"), 5},
      {"unclosed root", "<?xml version=\"1.0\"?>\r\n<ADX>\r\n<RECORDS>\r\n<RECORD>", 4},
      {"an undefined entity", Adx("<RECORD><CNTY>&nbsp;</CNTY></RECORD>\r\n"), 5},
      {"text after the root", Adx("") + "trailing", 7},
      {"no RECORDS", "<?xml version=\"1.0\"?>\r\n<ADX>\r\n<HEADER/>\r\n</ADX>\r\n", 5},
      {"an internal entity",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE ADX [<!ENTITY e \"" + std::string(4000, 'a') +
           "\">]>\n<ADX><RECORDS>" + record + "</RECORDS></ADX>",
       2},
      {"billion laughs",
       "<?xml version=\"1.0\"?>\n\n<!DOCTYPE ADX [\n<!ENTITY a \"aaaaaaaaaa\">\n"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY e \"&b;&b;&b;&b;&b;\">]>\n"
       "<ADX><RECORDS>" +
           record + "</RECORDS></ADX>",
       3},
      {"an external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE ADX [<!ENTITY e SYSTEM "
       "\"file:///etc/passwd\">]>\n<ADX><RECORDS>" +
           record + "</RECORDS></ADX>",
       1},
      {"an attribute default", "<!DOCTYPE ADX [<!ATTLIST APP FIELDNAME CDATA \"CNTY\">]><ADX/>", 1},
      {"an encoding not read", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><ADX/>", 1},
      {"UTF-8 declared UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<ADX/>", 1},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunOn(c.log);
    EXPECT_TRUE(outcome.error.starts_with("Not a valid ADX file: "))
        << c.what << ": " << outcome.error;
    EXPECT_TRUE(outcome.error.ends_with(" at line " + std::to_string(c.line)))
        << c.what << ": " << outcome.error;
    EXPECT_EQ(outcome.output, "") << c.what;
  }
  EXPECT_NE(RunOn(cases[9].log).error.find("windows-1252"), std::string::npos);
  EXPECT_NE(RunOn(cases[10].log).error.find("UTF-16"), std::string::npos);
}

TEST(AdxLogs, ServedAndStoppedAsAdiLogsAre) {
  TempDir dir;
  FakeHost host;
  host.source = dir.File("log.adx");
  host.output = dir.File("out.txt");
  host.country = "  291 UNITED STATES OF AMERICA";
  const std::string log =
      Adx("<RECORD><DXCC>291</DXCC><CNTY>AA</CNTY></RECORD>\r\n"
          "<RECORD><DXCC>291</DXCC><CNTY>BB</CNTY></RECORD>\r\n");
  WriteFile(host.source, log);
  engine::ConversionState state;
  engine::AwardList list;
  std::vector<std::int64_t> served;
  host.onEvents = [&](std::int64_t position) {
    served.push_back(position);
    return true;
  };
  engine::RunConversion(host, state, list);
  // Before the first record, after each at its end, and with a full bar at the end.
  const auto size = static_cast<std::int64_t>(log.size());
  EXPECT_EQ(host.progressMaximum, size);
  const auto after = [&](int n) {
    size_t at = 0;
    for (int i = 0; i < n; ++i)
      at = log.find("</RECORD>", at) + 9;
    return static_cast<std::int64_t>(at);
  };
  EXPECT_EQ(served, (std::vector<std::int64_t>{0, after(1), after(2), size}));
  EXPECT_EQ(ReadFile(host.output), "AA     - Worked\r\nBB     - Worked\r\n");
  // A close at the second serving ends the run there: nothing written.
  std::filesystem::remove(host.output);
  int servings = 0;
  host.onEvents = [&](std::int64_t) { return ++servings < 2; };
  engine::RunConversion(host, state, list);
  EXPECT_FALSE(Exists(host.output));
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(host.infos.size(), 1u);  // the first run's summary only
}

#ifndef _WIN32  // reads that come short and the bytes read: through a wrapper of read()
TEST(AdxLogs, AStopInsideALongTokenEndsTheReadingThere) {
  // A close while the parser is inside a long comment, CDATA section, attribute or value, read
  // a few kilobytes at a time (each read costs the parser only its own bytes): the reading
  // stops before its next block, far from the token's end.
  const std::string lots(24'000'000, 'c');
  const std::string record = "<RECORD><DXCC>291</DXCC><CNTY>AB</CNTY></RECORD>\r\n";
  const std::string cases[] = {
      Adx(record + "<!--" + lots + "-->" + record),
      Adx(record + "<RECORD><CNTY><![CDATA[" + lots + "]]></CNTY></RECORD>" + record),
      Adx(record + "<RECORD><APP PROGRAMID=\"" + lots + "\" FIELDNAME=\"X\">v</APP></RECORD>"),
      Adx(record + "<RECORD><CNTY>" + lots + "</CNTY></RECORD>" + record),
  };
  for (const std::string& log : cases) {
    TempDir dir;
    FakeHost host;
    host.source = dir.File("log.adx");
    host.output = dir.File("out.txt");
    host.country = "  291 UNITED STATES OF AMERICA";
    WriteFile(host.source, log);
    int servings = 0;
    host.onEvents = [&](std::int64_t) { return ++servings < 3; };
    engine::ConversionState state;
    engine::AwardList list;
    testing_support::ResetBytesRead();
    testing_support::ShortReads(4096);
    engine::RunConversion(host, state, list);
    testing_support::ShortReads(0);
    EXPECT_EQ(servings, 3);
    EXPECT_LT(testing_support::BytesRead(), log.size() / 2);
    EXPECT_FALSE(Exists(host.output));
    EXPECT_TRUE(host.infos.empty());
    EXPECT_TRUE(host.errors.empty());
  }
}
#endif

TEST(AdxLogs, WhatLooksLikeAnAdxLog) {
  EXPECT_TRUE(engine::LooksLikeAdx("<?xml version=\"1.0\"?><ADX>"));
  EXPECT_TRUE(engine::LooksLikeAdx("<!-- a comment --> <?pi x?>\r\n<ADX>"));
  EXPECT_TRUE(engine::LooksLikeAdx("<!-- a comment longer than what is looked at"));
  EXPECT_TRUE(engine::LooksLikeAdx(Utf16("<?xml version=\"1.0\"?>", true)));
  EXPECT_TRUE(engine::LooksLikeAdx(Utf16(" <!-- c --><ADX>", false)));
  EXPECT_FALSE(engine::LooksLikeAdx(Utf16("<ADIF_VER:5>3.1.4 <EOH>", false)));
  EXPECT_FALSE(engine::LooksLikeAdx("<?xml-stylesheet href=\"a\"?><EOH>"));
  EXPECT_TRUE(engine::LooksLikeAdx("<!DOCTYPE adx [<!ENTITY e \"x\">]><ADX>"));
  EXPECT_TRUE(engine::LooksLikeAdx("\xEF\xBB\xBF \r\n\t<ADX>"));
  EXPECT_TRUE(engine::LooksLikeAdx("<adx xmlns=\"x\">"));
  EXPECT_FALSE(engine::LooksLikeAdx("<ADIF_VER:5>3.1.4 <EOH>"));
  EXPECT_FALSE(engine::LooksLikeAdx("<ADXX>"));
  EXPECT_FALSE(engine::LooksLikeAdx("Exported log <?xml"));
  EXPECT_FALSE(engine::LooksLikeAdx(""));
}

}  // namespace
