#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/awards/award_list.h"
#include "engine/awards/conversion_state.h"
#include "engine/files/file_system.h"
#include "engine/reading/log_hash.h"
#include "engine/reading/record_scanner.h"

namespace engine {

// The most workers a run reads an ADI log with: each holds a list of its own until it is merged.
inline constexpr int kMaxWorkers = 8;

// As many workers as this process has processors to run on, at most kMaxWorkers.
int WorkerCount();

// Into how many parts the log is cut, where, and how many bytes a worker reads at a time; tests
// choose all of it.
struct WorkerSizes {
  size_t blockSize = kScanBlockSize;
  // How many parts the data is cut into, each read by a worker of its own (1: one worker reads
  // it whole); 0: WorkerCount().
  int parts = 0;
  // From where each part after the first has its first record looked for, in bytes after the
  // data's start, in the parts' order: when given, the data is cut into one part more than
  // these, whatever `parts` says; none: `parts` - 1 places evenly spaced over the data.
  std::vector<std::int64_t> cutsFrom;
  // Of several parts, how many values a part's list gathers before it hands them over to the
  // values shared by all parts (and at its end): what each worker holds beside them.
  size_t handOverAt = 8192;
};

// Where each part of `file[from, to)` begins: `from`, then for each place to cut at (`sizes`)
// the first record at or after it (FindPartStart); a place before the start of the part before
// it gives an empty part. `going` is asked before every block the searches read: nothing when
// it stopped them.
std::optional<std::vector<std::int64_t>> PartStarts(files::File& file, std::int64_t from,
                                                    std::int64_t to, const WorkerSizes& sizes,
                                                    const std::function<bool()>& going);

// What the workers report, on the caller's thread.
struct WorkerHooks {
  // How long the caller waits for the workers between two servings.
  std::chrono::nanoseconds interval{0};
  // Serves pending events with the position reached in the file (the bytes of the log before
  // the data and those the workers have gone through); false stops the workers.
  std::function<bool(std::int64_t position)> serve;
  // Called when both parts have been read and gave values, before the second part's list is
  // merged.
  std::function<void()> read;
};

// What the records of a reading were.
struct WorkerCounts {
  std::int64_t records = 0;      // records of the log
  std::int64_t ofTheEntity = 0;  // of those, contacts of the entity, band and mode
  LogHash hash;                  // of the data read, up to where it ended (LogHash)
};

// Reads the ADI records of `file[from, to)` (`from`: where the data after the header begins)
// with workers, each reading a part of its own (cut at a record's end) a block at a time at its
// own offsets, as ScanRecords reads, and collects into `list` (empty, its labels set) the award
// values of `choices`: the same list, in every case, as one reading of the records in order.
// While they work the caller serves events each `interval`, and as often while it looks for
// where each part begins (a long stretch without a record's end may lie there) and while the
// later parts' lists are merged into `list`, one after another in the log's order (on a thread
// of its own, which a stop ends at its next step).
// The first error in the log's order (a bad length: AppError; a failed read: IoError) ends the
// reading once the records before it are in the list, as a reading in order would have met it;
// a Ctrl-Z ends the data, and the parts after it count for nothing.
// Returns where the data ended, or nothing when a serving stopped the reading.
std::optional<std::int64_t> ReadWithWorkers(files::File& file, std::int64_t from, std::int64_t to,
                                            const ConversionState& choices, AwardList& list,
                                            const WorkerHooks& hooks, WorkerCounts& counts,
                                            const WorkerSizes& sizes = {});

}  // namespace engine
