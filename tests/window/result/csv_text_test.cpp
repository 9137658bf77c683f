#include "window/result/csv_text.h"

#include <gtest/gtest.h>

#include "csv_reader.h"

namespace result_testing {
namespace {

using extractor::CsvText;

TEST(CsvTextTest, PlainFieldsAreWrittenAsTheyAreAfterTheByteOrderMark) {
  EXPECT_EQ(CsvText({"Value", "Contacts"}, {{"K1", "3"}, {"", "0"}}),
            "\xEF\xBB\xBF"
            "Value,Contacts\r\nK1,3\r\n,0\r\n");
  EXPECT_EQ(CsvText({"Value"}, {}), "\xEF\xBB\xBFValue\r\n");
}

TEST(CsvTextTest, FieldsThatNeedQuotesAreQuoted) {
  struct Case {
    std::string field;
    std::string written;
  };
  const Case cases[] = {
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"carriage\rreturn", "\"carriage\rreturn\""},
      {"Ďelta ñ 東京", "Ďelta ñ 東京"},  // UTF-8 as it is, no quotes needed
      {" spaced ", " spaced "},
      {"semi;colon\ttab", "semi;colon\ttab"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvText({"h"}, {{c.field}}), "\xEF\xBB\xBFh\r\n" + c.written + "\r\n") << c.field;
  }
}

TEST(CsvTextTest, AnIndependentReaderGetsEveryFieldBack) {
  const CsvRows header = {{"Value", "Status", "Calls to chase"}};
  const CsvRows rows = {
      {"Beta, \"the second\"", "Worked", "DL1XYZ, F5AAA"},
      {"multi\r\nline", "", "lone\rCR and lone\nLF"},
      {"Ďelta", "Confirm.", ""},
      {"", "", ""},
      {"\"\"", ",", "\r\n"},
  };
  const std::string text = CsvText(header[0], rows);
  CsvRows expected = header;
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_EQ(ReadCsv(text), expected);
}

}  // namespace
}  // namespace result_testing
