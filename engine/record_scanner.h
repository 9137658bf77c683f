#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/line_reader.h"

namespace engine {

// What the block-wise record reading reports to its caller.
struct ScanHooks {
  // Called after every record with the bytes it took; true when pending events are due now.
  std::function<bool(size_t bytes)> due;
  // Serves pending events with the count of lines read so far; false stops the reading at once.
  std::function<bool(std::int64_t lines)> serve;
  // Called for every record that may hold the entity, its text in the record text.
  std::function<void()> onRecord;
  // When set, each record's text is added at the end of the record text (which the caller
  // empties) instead of taking its place.
  bool appendTexts = false;
};

// Reads the records that follow in `reader` as ReadRecords does, to the same record texts, but a
// block at a time: the ends of records ("<eor>" in any case, then the end of its line) are found
// in the raw bytes, lines are counted in wide registers, and a record's text (a space, then its
// lines joined by spaces) is built only when its bytes hold `wanted` (for the entity tag, the
// part of it that no change of case or joining of lines can alter); the others are passed over
// where they lie. Serves once at the first line. Returns the count of lines read, or nothing when
// `serve` stopped the reading.
std::optional<std::int64_t> ScanRecords(LineReader& reader, std::string_view wanted,
                                        std::string& recordText, const ScanHooks& hooks);

}  // namespace engine
