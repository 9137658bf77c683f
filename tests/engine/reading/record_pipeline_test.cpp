#include "engine/reading/record_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/io_error.h"
#include "engine/reading/header_search.h"
#include "support/record_logs.h"
#include "support/temp_dir.h"
#ifndef _WIN32
#include <cerrno>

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

// Reads on the second thread with the given sizes, serving whenever the pipe says due;
// `stopAtServe` (from 1) makes that serving stop the reading.
Reading Piped(const std::string& path, std::string_view wanted, ReadSizes sizes,
              int stopAtServe = 0) {
  Reading r;
  engine::LineReader reader(path, sizes.lineBuffer);
  EXPECT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  const engine::PipeHooks hooks{[](size_t) { return true; },
                                [&](std::int64_t position) {
                                  r.served.push_back(position);
                                  return static_cast<int>(r.served.size()) != stopAtServe;
                                },
                                [&](std::string_view text) { r.records.emplace_back(text); },
                                [] { return true; }};
  r.end = engine::PipeRecords(reader, wanted, hooks, {sizes.batch, sizes.block}).value_or(-1);
  return r;
}

TEST(RecordPipeline, HandsOverTheRecordsOfThePlainReadingAtEverySize) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const std::string log = RandomLog(seed, seed * 20'000);
    WriteFile(path, log);
    const Reading plain = PlainRecords(log);
    for (const ReadSizes& sizes : kReadSizes) {
      const Reading piped = Piped(path, "", sizes);
      const std::string at = std::to_string(seed) + " " + std::to_string(sizes.block);
      EXPECT_EQ(piped.records, plain.records) << at;
      EXPECT_EQ(piped.end, plain.end) << at;
      // Served where the records begin, then at ends of records.
      ASSERT_FALSE(piped.served.empty()) << at;
      EXPECT_EQ(piped.served.front(), plain.start) << at;
      for (size_t i = 1; i < piped.served.size(); ++i) {
        EXPECT_LE(piped.served[i - 1], piped.served[i]) << at;
        EXPECT_TRUE(AtRecordEnd(plain, piped.served[i])) << at << ": " << piped.served[i];
      }
      // Batches of one byte: a serving after every record.
      if (sizes.batch == 1) {
        EXPECT_EQ(piped.served.size(), plain.records.size() + 1) << at;
      }
    }
  }
  // Only the records that may hold what is wanted.
  const Reading plain = PlainRecords(RandomLog(3, 60'000));
  std::vector<std::string> holding;
  for (const std::string& record : plain.records) {
    if (record.find(":3>291") != std::string::npos) holding.push_back(record);
  }
  EXPECT_EQ(Piped(path, ":3>291", {64, 64, 700}).records, holding);
}

TEST(RecordPipeline, StopsWhereTheCallerSays) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, RandomLog(5, 300'000));
  for (int stopAt : {1, 2, 40}) {
    const Reading piped = Piped(path, "", {1 << 18, 1 << 17, 1}, stopAt);
    EXPECT_EQ(piped.end, -1);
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
  EXPECT_THROW(engine::PipeRecords(reader, "", hooks, {100}), engine::AppError);
  EXPECT_EQ(records, 3);
}

#ifndef _WIN32  // reads that fail or come short: through a wrapper of read()
TEST(RecordPipeline, AStopDuringAStretchWithoutARecordEndEndsTheReadingSoon) {
  // A wrong file with a header end, then a long stretch without "<eor>", read slowly: the
  // reading thread learns of the caller's stop before its next block, so the caller's return
  // does not wait for the stretch to be read.
  TempDir dir;
  const std::string path = dir.File("log.adi");
  WriteFile(path, "<EOH>\r\n<A> <EOR>\r\n" + std::string(4'000'000, 'x'));
  engine::LineReader reader(path);
  ASSERT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  int waits = 0;
  const engine::PipeHooks hooks{[](size_t) { return true; }, [](std::int64_t) { return true; },
                                [](std::string_view) {}, [&] { return ++waits < 2; }};
  testing_support::ShortReads(16);
  const std::optional<std::int64_t> end = engine::PipeRecords(reader, "", hooks, {1, 4096});
  testing_support::ShortReads(0);
  EXPECT_FALSE(end.has_value());
  EXPECT_EQ(waits, 2);
  EXPECT_LT(reader.Position(), 2'000'000);  // far from the stretch's end
}

TEST(RecordPipeline, ASlowCallerHoldsOnlyTheQueueAhead) {
  // Records of 8 kB, each a batch, for a caller that takes its time (a prompt open during a
  // run): the reading keeps at most the queue's bytes (and a batch) ahead of the caller, not
  // the rest of the log.
  TempDir dir;
  const std::string path = dir.File("log.adi");
  const std::string record = "<CNTY:8000>" + std::string(8000, 'v') + " <EOR>\r\n";
  std::string log = "<EOH>\r\n";
  for (int i = 0; i < 300; ++i)
    log += record;
  WriteFile(path, log);
  testing_support::ResetBytesRead();
  engine::LineReader reader(path, 4096);
  ASSERT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  const size_t queue = 64 * 1024, block = 4096;
  size_t seen = 0, mostAhead = 0;
  bool wentAhead = true;
  const engine::PipeHooks hooks{
      [](size_t) { return true; }, [](std::int64_t) { return true; },
      [&](std::string_view) {
        ++seen;
        const size_t taken = 7 + seen * record.size();
        // The caller holds each record until the reading has gone half a queue ahead (or to the
        // log's end), however slowly a busy machine lets the reading thread run; the bound of a
        // minute only keeps a broken pipe from hanging the test.
        const size_t ahead = std::min(taken + queue / 2, log.size());
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (testing_support::BytesRead() < ahead) {
          if (std::chrono::steady_clock::now() > giveUp) {
            wentAhead = false;
            break;
          }
          std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Then a moment more, in which a reading without a bound would run far ahead.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        mostAhead = std::max(mostAhead, testing_support::BytesRead() - taken);
      },
      [] { return true; }};
  const std::optional<std::int64_t> end = engine::PipeRecords(reader, "", hooks, {1, block, queue});
  EXPECT_EQ(end, static_cast<std::int64_t>(log.size()));
  EXPECT_EQ(seen, 300u);
  EXPECT_LE(mostAhead, queue + 2 * record.size() + 2 * block);
  EXPECT_TRUE(wentAhead);  // the reading did go ahead of the caller
}

TEST(RecordPipeline, AFailedReadComesAfterTheRecordsBeforeIt) {
  TempDir dir;
  const std::string path = dir.File("log.adi");
  const std::string log = RandomLog(8, 3'000'000);
  WriteFile(path, log);
  const Reading plain = PlainRecords(log);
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
  ASSERT_LT(records.size(), plain.records.size());
  EXPECT_TRUE(std::equal(records.begin(), records.end(), plain.records.begin()));
}
#endif

}  // namespace
