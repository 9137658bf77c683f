#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/file_system.h"

namespace engine {

// How many bytes of the log a view holds, unless a caller says otherwise.
inline constexpr size_t kViewSize = size_t{4} << 20;

// What a reading of part of a mapped log reports to its caller, on the reading's own thread.
struct PartHooks {
  // Called for every record that may hold the entity, with its text (as ScanRecords builds it).
  std::function<void(std::string_view text)> onRecord;
  // Set by the caller to stop the reading; looked at after every record.
  const std::atomic<bool>* stop = nullptr;
  // Where the reading has come to, in bytes of the part gone through, after every record.
  std::atomic<std::int64_t>* passed = nullptr;
};

// How a reading of a part ended.
struct PartEnd {
  std::int64_t dataEnd = 0;  // where the data ended: the part's end, or a Ctrl-Z in it
  bool ctrlZ = false;        // a Ctrl-Z ended the data within the part: nothing after it counts
  std::int64_t records = 0;  // how many records the part held
};

// The first place after `from` where a record of the data from `dataStart` begins: after the
// line end of the first line at or after `from` that holds "<eor>" (every such line ends a
// record, wherever the reading began). `to` when there is none before it. The log is taken in
// views of `viewSize` bytes.
std::int64_t FindPartStart(files::File& file, std::int64_t from, std::int64_t to,
                           size_t viewSize = kViewSize);

// Reads the records of `file[from, to)`, where `from` is where a record begins, as ScanRecords
// reads them (the data ends at a Ctrl-Z; lines after the last record end are dropped), taking
// the file in views of `viewSize` bytes (tests make them small, so that records cross their
// ends) and building the texts only of the records that hold `wanted`. Returns how the data
// ended, or nothing when `hooks.stop` stopped the reading. Throws IoError when a view can't be
// taken, or when a view read fails (another program shortened the log); an exception from
// `onRecord` goes on, unless that read failed first. Memory holds a view, the text of a record,
// and the largest record.
std::optional<PartEnd> ScanMappedPart(files::File& file, std::int64_t from, std::int64_t to,
                                      std::string_view wanted, const PartHooks& hooks,
                                      size_t viewSize = kViewSize);

}  // namespace engine
