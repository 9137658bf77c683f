#include "engine/record_scanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/record_reader.h"
#include "support/record_logs.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ByLines;
using testing_support::RandomLog;
using testing_support::Reading;
using testing_support::TempDir;
using testing_support::WriteFile;

// Reads by blocks, serving every `serveEvery`-th record.
Reading ByBlocks(const std::string& path, std::string_view wanted, int serveEvery = 0) {
  Reading r;
  engine::LineReader reader(path);
  EXPECT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  std::string text;
  int records = 0;
  const engine::ScanHooks hooks{
      [&](size_t) { return serveEvery > 0 && ++records % serveEvery == 0; },
      [&](std::int64_t lines) {
        r.served.push_back(lines);
        return true;
      },
      [&] { r.records.push_back(text); }};
  r.lines = engine::ScanRecords(reader, wanted, text, hooks).value_or(-1);
  return r;
}

TEST(RecordScanner, ReadsTheRecordsThatLinesMake) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  // Sizes around and far beyond the blocks read, so that marks, records and CR LF pairs fall
  // across block ends.
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const size_t size = seed * 181'000 + seed * seed * 7;
    WriteFile(path, RandomLog(seed, size));
    const Reading lines = ByLines(path);
    const Reading blocks = ByBlocks(path, "", 3);
    EXPECT_EQ(blocks.records, lines.records) << "seed " << seed;
    EXPECT_EQ(blocks.lines, lines.lines) << "seed " << seed;
    // Served at the first line, then with counts that grow up to the whole.
    ASSERT_FALSE(blocks.served.empty());
    EXPECT_EQ(blocks.served.front(), 1);
    for (size_t i = 1; i < blocks.served.size(); ++i)
      EXPECT_LE(blocks.served[i - 1], blocks.served[i]);
    EXPECT_LE(blocks.served.back(), lines.lines);
  }
}

TEST(RecordScanner, OnlyRecordsThatMayHoldTheEntityAreBuilt) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, RandomLog(7, 400'000));
  const Reading lines = ByLines(path);
  std::vector<std::string> holding;
  for (const std::string& record : lines.records) {
    if (record.find(":3>291") != std::string::npos) holding.push_back(record);
  }
  const Reading blocks = ByBlocks(path, ":3>291");
  EXPECT_EQ(blocks.records, holding);
  EXPECT_EQ(blocks.lines, lines.lines);
  EXPECT_FALSE(holding.empty());
  EXPECT_LT(holding.size(), lines.records.size());
}

TEST(RecordScanner, EdgesOfTheData) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  const std::string big(700'000, 'v');  // a record larger than the buffer
  const std::string cases[] = {
      "<EOH>\r\n<A> <EOR>",                         // the last line has no line end
      "<EOH>\r\n<A> <EOR>\r",                       // a lone CR at the end
      "<EOH>\r\n<A> <EOR>\r\n\x1A<B> <EOR>\r\n",    // a Ctrl-Z ends the data
      "<EOH>\r\n<A> <EO\x1AR>\r\n",                 // even inside a mark
      "<EOH>\r\ntail without a mark\r\nmore\r\n",   // no record at all
      "<EOH>\r\n\r\n\r\n<A>\r\n\r\n<eor>\r\n\n\r",  // empty lines around
      "<EOH>\r\n<A>" + big + "\r\n" + big + "<EOR>\r\n<B> <EOR>\r\n",
      "<EOH>\r\n<A> <EOR>" + big + "\r\n<B> <EOR>\r\n",  // a long line after the mark
  };
  for (const std::string& log : cases) {
    WriteFile(path, log);
    const Reading lines = ByLines(path);
    const Reading blocks = ByBlocks(path, "", 1);
    EXPECT_EQ(blocks.records, lines.records) << log.substr(0, 40);
    EXPECT_EQ(blocks.lines, lines.lines) << log.substr(0, 40);
  }
}

}  // namespace
