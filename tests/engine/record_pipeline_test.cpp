#include "engine/record_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "support/record_logs.h"
#include "support/temp_dir.h"
#ifndef _WIN32
#include <cerrno>

#include "support/read_fault.h"
#endif

namespace {

using testing_support::ByLines;
using testing_support::RandomLog;
using testing_support::Reading;
using testing_support::TempDir;
using testing_support::WriteFile;

// Reads on the second thread with batches of `batchBytes`, serving whenever the pipe says due;
// `stopAtServe` (from 1) makes that serving stop the reading.
Reading Piped(const std::string& path, std::string_view wanted, size_t batchBytes,
              int stopAtServe = 0) {
  Reading r;
  engine::LineReader reader(path);
  EXPECT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  const engine::PipeHooks hooks{[](size_t) { return true; },
                                [&](std::int64_t lines) {
                                  r.served.push_back(lines);
                                  return static_cast<int>(r.served.size()) != stopAtServe;
                                },
                                [&](std::string_view text) { r.records.emplace_back(text); },
                                [] { return true; }};
  r.lines = engine::PipeRecords(reader, wanted, hooks, batchBytes).value_or(-1);
  return r;
}

TEST(RecordPipeline, HandsOverTheRecordsAndCountsOfTheReadingByLines) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  for (unsigned seed = 1; seed <= 4; ++seed) {
    WriteFile(path, RandomLog(seed, seed * 150'000));
    const Reading lines = ByLines(path);
    for (size_t batchBytes : {size_t{1}, size_t{500}, engine::kPipeBatchBytes}) {
      const Reading piped = Piped(path, "", batchBytes);
      EXPECT_EQ(piped.records, lines.records) << seed << " " << batchBytes;
      EXPECT_EQ(piped.lines, lines.lines) << seed << " " << batchBytes;
      // Served at the first line, then at ends of records with the lines read by them.
      ASSERT_FALSE(piped.served.empty());
      EXPECT_EQ(piped.served.front(), 1);
      for (size_t i = 1; i < piped.served.size(); ++i) {
        EXPECT_LE(piped.served[i - 1], piped.served[i]);
        EXPECT_TRUE(
            std::binary_search(lines.recordEnds.begin(), lines.recordEnds.end(), piped.served[i]))
            << piped.served[i];
      }
      if (batchBytes == 1) {
        EXPECT_EQ(piped.served.size(), lines.records.size() + 1);
      }
    }
  }
  // Only the records that may hold what is wanted.
  const Reading lines = ByLines(path);
  std::vector<std::string> holding;
  for (const std::string& record : lines.records) {
    if (record.find(":3>291") != std::string::npos) holding.push_back(record);
  }
  EXPECT_EQ(Piped(path, ":3>291", 700).records, holding);
}

TEST(RecordPipeline, StopsWhereTheCallerSays) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, RandomLog(5, 300'000));
  const Reading lines = ByLines(path);
  for (int stopAt : {1, 2, 40}) {
    const Reading piped = Piped(path, "", 1, stopAt);
    EXPECT_EQ(piped.lines, -1);
    ASSERT_EQ(piped.served.size(), static_cast<size_t>(stopAt));
    // Every record up to the serving that stopped, and none after it.
    EXPECT_EQ(piped.records.size(), static_cast<size_t>(stopAt - 1));
  }
}

TEST(RecordPipeline, AnErrorOfTheCallerStopsTheReading) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, RandomLog(6, 2'000'000));  // far more than the batches that may wait
  engine::LineReader reader(path);
  ASSERT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  int records = 0;
  const engine::PipeHooks hooks{[](size_t) { return true; }, [](std::int64_t) { return true; },
                                [&](std::string_view) {
                                  if (++records == 3) throw engine::AppError("bad length");
                                },
                                [] { return true; }};
  EXPECT_THROW(engine::PipeRecords(reader, "", hooks, 100), engine::AppError);
  EXPECT_EQ(records, 3);
}

#ifndef _WIN32  // a read that fails: through a wrapper of read()
TEST(RecordPipeline, AFailedReadComesAfterTheRecordsBeforeIt) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, RandomLog(8, 3'000'000));
  const Reading lines = ByLines(path);
  engine::LineReader reader(path);
  ASSERT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  std::vector<std::string> records;
  const engine::PipeHooks hooks{[](size_t) { return true; }, [](std::int64_t) { return true; },
                                [&](std::string_view text) { records.emplace_back(text); },
                                [] { return true; }};
  testing_support::FailReadsAfter(3);
  try {
    engine::PipeRecords(reader, "", hooks);
    ADD_FAILURE() << "no error";
  } catch (const engine::IoError& e) {
    EXPECT_EQ(e.code(), EIO);
  }
  testing_support::ClearReadFault();
  ASSERT_FALSE(records.empty());
  ASSERT_LT(records.size(), lines.records.size());
  EXPECT_TRUE(std::equal(records.begin(), records.end(), lines.records.begin()));
}
#endif

}  // namespace
