#include "engine/reading/record_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reading/header_search.h"
#include "support/record_logs.h"
#include "support/temp_dir.h"
#ifndef _WIN32
#include "support/read_fault.h"
#endif

namespace {

using testing_support::AtRecordEnd;
using testing_support::kReadSizes;
using testing_support::PlainRecords;
using testing_support::RandomLog;
using testing_support::Reading;
using testing_support::ReadSizes;
using testing_support::TempDir;
using testing_support::WriteFile;

// Reads by blocks of the given sizes, serving every `serveEvery`-th record; `keepReading` is
// asked before every block.
Reading ByBlocks(const std::string& path, std::string_view wanted, ReadSizes sizes,
                 int serveEvery = 0, std::function<bool()> keepReading = nullptr) {
  Reading r;
  engine::LineReader reader(path, sizes.lineBuffer);
  EXPECT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  std::string text;
  int records = 0;
  const engine::ScanHooks hooks{[&](size_t) {
                                  ++r.counted;
                                  return serveEvery > 0 && ++records % serveEvery == 0;
                                },
                                [&](std::int64_t position) {
                                  r.served.push_back(position);
                                  return true;
                                },
                                [&] {
                                  r.records.push_back(text);
                                  text.clear();
                                },
                                keepReading};
  r.end = engine::ScanRecords(reader, wanted, text, hooks, sizes.block).value_or(-1);
  return r;
}

// The same reading with the program's reads cut short too, where the tests can cut them.
class ShortReadsToo {
 public:
  explicit ShortReadsToo(size_t most) {
#ifndef _WIN32
    testing_support::ShortReads(most);
#else
    (void)most;
#endif
  }
  ~ShortReadsToo() {
#ifndef _WIN32
    testing_support::ShortReads(0);
#endif
  }
};

TEST(RecordScanner, ReadsTheRecordsOfThePlainReadingAtEveryBlockSize) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  for (unsigned seed = 1; seed <= 4; ++seed) {
    const std::string log = RandomLog(seed, seed * 23'000 + seed * seed * 7);
    WriteFile(path, log);
    const Reading plain = PlainRecords(log);
    for (const ReadSizes& sizes : kReadSizes) {
      for (size_t most : {size_t{0}, size_t{5}}) {
        const ShortReadsToo shortReads(most);
        const Reading blocks = ByBlocks(path, "", sizes, 3);
        const std::string at = "seed " + std::to_string(seed) + ", block " +
                               std::to_string(sizes.block) + ", reads of " + std::to_string(most);
        EXPECT_EQ(blocks.records, plain.records) << at;
        EXPECT_EQ(blocks.end, plain.end) << at;
        // Served where the records begin, then at ends of records, going forward.
        ASSERT_FALSE(blocks.served.empty()) << at;
        EXPECT_EQ(blocks.served.front(), plain.start) << at;
        for (size_t i = 1; i < blocks.served.size(); ++i) {
          EXPECT_LE(blocks.served[i - 1], blocks.served[i]) << at;
          EXPECT_TRUE(AtRecordEnd(plain, blocks.served[i])) << at << ": " << blocks.served[i];
        }
      }
    }
  }
}

TEST(RecordScanner, OnlyRecordsThatMayHoldTheEntityAreBuilt) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  const std::string log = RandomLog(7, 400'000);
  WriteFile(path, log);
  const Reading plain = PlainRecords(log);
  std::vector<std::string> holding;
  for (const std::string& record : plain.records) {
    if (record.find(":3>291") != std::string::npos) holding.push_back(record);
  }
  EXPECT_FALSE(holding.empty());
  EXPECT_LT(holding.size(), plain.records.size());
  for (const ReadSizes& sizes : {kReadSizes[0], kReadSizes[3]}) {
    const Reading blocks = ByBlocks(path, ":3>291", sizes);
    EXPECT_EQ(blocks.records, holding) << sizes.block;
    EXPECT_EQ(blocks.end, plain.end) << sizes.block;
  }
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
    const Reading plain = PlainRecords(log);
    for (const ReadSizes& sizes : kReadSizes) {
      const Reading blocks = ByBlocks(path, "", sizes, 1);
      EXPECT_EQ(blocks.records, plain.records) << log.substr(0, 40) << " " << sizes.block;
      EXPECT_EQ(blocks.end, plain.end) << log.substr(0, 40) << " " << sizes.block;
      // Every record is counted, the last one too where no line end follows it.
      EXPECT_EQ(blocks.counted, static_cast<std::int64_t>(plain.records.size()))
          << log.substr(0, 40) << " " << sizes.block;
    }
  }
}

TEST(RecordScanner, AStopIsSeenWithinABlockOfAStretchWithoutARecordEnd) {
  // A wrong file with a header end, then a long stretch without "<eor>": the reading learns of
  // a stop before its next block, not at the next record's end.
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, "<EOH>\r\n<A> <EOR>\r\n" + std::string(2'000'000, 'x') + "<EOR>\r\n");
  int blocks = 0;
  const Reading r = ByBlocks(path, "", {4096, 4096, 1}, 1, [&] { return ++blocks < 10; });
  EXPECT_EQ(r.end, -1);
  EXPECT_EQ(blocks, 10);
  EXPECT_EQ(r.records.size(), 1u);
}

}  // namespace
