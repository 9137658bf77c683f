#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reading/line_reader.h"
#include "engine/reading/raw_source.h"

namespace engine {

// How many bytes the record reading reads at a time, unless a caller says otherwise.
inline constexpr size_t kScanBlockSize = 1 << 18;

// What the block-wise record reading reports to its caller.
struct ScanHooks {
  // Called after every record (the last one too, however the data ends) with the bytes it took;
  // true when pending events are due now (none are served after the last record).
  std::function<bool(size_t bytes)> due;
  // Serves pending events with the position reached in the file (the bytes of it read and
  // gone through so far); false stops the reading at once.
  std::function<bool(std::int64_t position)> serve;
  // Called for every record that may hold the entity, its text added at the end of the record
  // text (which the caller empties when it has taken the texts).
  std::function<void()> onRecord;
  // When given, asked before every block is read, so that a reading through a long stretch
  // without a record's end can be stopped; false stops the reading at once.
  std::function<bool()> keepReading = nullptr;
  // When given, called in place of onRecord for a record of one line (no CR or LF before its
  // line end) with the record's bytes themselves, where they lie: its text without the leading
  // space, which costs no copy. The record text is then left as it was.
  std::function<void(std::string_view bytes)> onOneLineRecord = nullptr;
};

// Reads the records that follow in `source`, `blockSize` bytes at a time (tests make it small,
// so that marks, line ends and records cross block ends). A line ends at CR, LF or CR LF; a
// record is the lines up to and including one that holds "<eor>" in any case, and its text is a
// space, then its lines joined by spaces; lines after the last such line are dropped. The ends
// of records are found in the raw bytes, and a record's text is built only when its bytes hold
// `wanted` (for the entity tag, the part of it that no change of case or joining of lines can
// alter); the others are passed over where they lie. Serves once before the first record (when
// there is data). Returns the position in the file where the data ended, or nothing when
// `serve` or `keepReading` stopped the reading. Memory grows with the largest record only.
std::optional<std::int64_t> ScanRecords(RawSource& source, std::string_view wanted,
                                        std::string& recordText, const ScanHooks& hooks,
                                        size_t blockSize = kScanBlockSize);
// The same for the data after the lines a line reader has read (a RecordSource of the pipe).
inline std::optional<std::int64_t> ScanRecords(LineReader& reader, std::string_view wanted,
                                               std::string& recordText, const ScanHooks& hooks,
                                               size_t blockSize = kScanBlockSize) {
  return ScanRecords(static_cast<RawSource&>(reader), wanted, recordText, hooks, blockSize);
}

}  // namespace engine
