#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/record_reader.h"

namespace testing_support {

// What a reading of a log's records gave: the records' texts, the lines read and the counts of
// lines it served with.
struct Reading {
  std::vector<std::string> records;
  std::int64_t lines = 0;
  std::vector<std::int64_t> served;
  std::vector<std::int64_t> recordEnds;  // the lines read by each record's end (by lines only)
};

// The records of the log at `path` (which has a header) as the reading by lines gives them.
inline Reading ByLines(const std::string& path) {
  Reading r;
  engine::LineReader reader(path);
  EXPECT_EQ(engine::SkipHeader(reader), engine::HeaderEnd::kFound);
  std::string text;
  engine::ReadRecords(
      reader, text,
      [&](std::int64_t lines, size_t) {
        r.lines = lines;
        return true;
      },
      [&] {
        r.records.push_back(text);
        r.recordEnds.push_back(r.lines);
      });
  return r;
}

// A log of `size` bytes or so after its header, of lines from a few kinds (records over one or
// several lines, marks in any case, text after a mark, marks cut by a line end, empty lines)
// ended by CR LF, CR or LF at random.
inline std::string RandomLog(unsigned seed, size_t size) {
  std::mt19937 random(seed);
  const char* pieces[] = {"<CALL:4>K1AA", "<DXCC:3>291", "<CNTY:5>MA,XX",
                          "<EOR>",        "<eor> after", "text <EoR>",
                          "<eo",          "r>",          "",
                          "<E0R>",        "<DXCC:1>1",   "<EOH>"};
  const char* ends[] = {"\r\n", "\r", "\n"};
  std::string log = "header\r\n<EOH>\r\n";
  while (log.size() < size) {
    const int parts = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < parts; ++i)
      log += pieces[random() % std::size(pieces)];
    log += ends[random() % 3];
  }
  return log;
}

}  // namespace testing_support
