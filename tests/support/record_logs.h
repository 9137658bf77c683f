#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// What a reading of a log's records gave: the records' texts, the position in the file where
// its data ended, and the positions it served with.
struct Reading {
  std::vector<std::string> records;
  std::int64_t end = 0;
  std::vector<std::int64_t> served;
  // How many records the reading reported as read (the record count of a run).
  std::int64_t counted = 0;
  // The plain reading alone: where the records begin (after the header's line) and where each
  // ends (after its line's end; `lateEnds` before the LF of a CR LF, where a reading may stop
  // when the LF has not come yet).
  std::int64_t start = 0;
  std::vector<std::int64_t> recordEnds, lateEnds;
};

// The records of `log` (which has a header) by the rules alone, a byte at a time: lines end at
// CR, LF or CR LF; a Ctrl-Z ends the data; records follow the first line that holds "<eoh>" in
// any case; a record is the lines up to one that holds "<eor>" in any case, its text a space
// before each of them, joined.
inline Reading PlainRecords(const std::string& log) {
  Reading r;
  const size_t data = std::min(log.size(), log.find('\x1A'));
  auto holds = [](std::string line, const char* mark) {
    for (char& c : line)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return line.find(mark) != std::string::npos;
  };
  bool inHeader = true;
  std::string text;
  for (size_t at = 0; at < data;) {
    size_t end = at;
    while (end < data && log[end] != '\r' && log[end] != '\n')
      ++end;
    const std::string line = log.substr(at, end - at);
    size_t next = end < data ? end + 1 : end;
    if (end < data && log[end] == '\r' && next < data && log[next] == '\n') ++next;
    if (inHeader) {
      if (holds(line, "<eoh>")) {
        inHeader = false;
        r.start = static_cast<std::int64_t>(next);
      }
    } else {
      text += ' ';
      text += line;
      if (holds(line, "<eor>")) {
        r.records.push_back(text);
        text.clear();
        r.recordEnds.push_back(static_cast<std::int64_t>(next));
        r.lateEnds.push_back(static_cast<std::int64_t>(end < data ? end + 1 : end));
      }
    }
    at = next;
  }
  r.end = static_cast<std::int64_t>(data);
  return r;
}

// Whether `position` is one where a reading may serve: where the records begin or one ends.
inline bool AtRecordEnd(const Reading& plain, std::int64_t position) {
  if (position == plain.start) return true;
  for (size_t i = 0; i < plain.recordEnds.size(); ++i) {
    if (position == plain.recordEnds[i] || position == plain.lateEnds[i]) return true;
  }
  return false;
}

// The sizes the readings are tried with: tiny blocks, so that every mark, CR LF pair, tag and
// record crosses a block end many times, and the program's own.
struct ReadSizes {
  size_t block, lineBuffer, batch;
};
inline constexpr ReadSizes kReadSizes[] = {
    {8, 8, 1}, {16, 16, 7}, {64, 64, 100}, {1 << 18, 1 << 17, 1 << 16}};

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
