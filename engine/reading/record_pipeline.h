#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/reading/line_reader.h"
#include "engine/reading/record_scanner.h"

namespace engine {

// How many bytes of the log a batch's records take at least, unless a caller says otherwise.
inline constexpr size_t kPipeBatchBytes = 1 << 16;
// How many bytes of record texts may wait for the caller (and one batch more, however large),
// unless a caller says otherwise.
inline constexpr size_t kPipeQueueBytes = size_t{4} << 20;

// A reading of records on the hooks of ScanRecords: ScanRecords itself for ADI logs,
// ReadAdxRecords for ADX.
using RecordSource = std::optional<std::int64_t> (*)(LineReader& reader, std::string_view wanted,
                                                     std::string& recordText,
                                                     const ScanHooks& hooks, size_t blockSize);

// The sizes a pipe works with; tests make them small.
struct PipeSizes {
  size_t batchBytes = kPipeBatchBytes;
  size_t blockSize = kScanBlockSize;
  size_t queueBytes = kPipeQueueBytes;
};

// What the record reading on a second thread reports to its caller, on the caller's thread.
struct PipeHooks {
  // Called at the end of every batch with the bytes of the log it took; true when pending
  // events are due now.
  std::function<bool(size_t bytes)> due;
  // As ScanHooks::serve: serves pending events with the position reached in the file; false
  // stops the reading at once.
  std::function<bool(std::int64_t position)> serve;
  // Called for every record that may hold the entity, with its text (as ScanRecords builds it).
  std::function<void(std::string_view text)> onRecord;
  // Called now and then while the caller waits for the reading (a slow disk), so that pending
  // events can be served; false stops the reading at once.
  std::function<bool()> waiting;
};

// `source` (ScanRecords unless given) on a second thread: the file is read and the records that
// may hold `wanted` put together there, while the caller analyses the records before them. Every
// hook is called on the caller's thread, in the order ScanRecords would call them, with records
// handed over in batches of some tens of kilobytes of the log; `due` and `serve` are called at the
// end of each batch only. An error of the reading (IoError) is thrown here once the records before
// it are handed over; an exception from a hook stops the reading and goes on. When the caller
// stops, the reading stops too, at the latest before its next block, even in a long stretch without
// a record's end. The reader is used by the second thread until this returns. Memory holds
// `sizes.queueBytes` of waiting records and the largest record, whatever the size of the log and
// however slow the caller (a modal prompt during a run). `sizes.batchBytes` sets how many bytes
// of the log a batch's records take at least (1: every record ends a batch, so that a caller may
// serve after every record); `sizes.blockSize` is the source's. Returns the position where the
// data ended, or nothing when the caller stopped; `recordsRead`, when given, then holds how many
// records the log held (those that can't hold `wanted` included).
std::optional<std::int64_t> PipeRecords(LineReader& reader, std::string_view wanted,
                                        const PipeHooks& hooks, const PipeSizes& sizes = {},
                                        RecordSource source = ScanRecords,
                                        std::int64_t* recordsRead = nullptr);

}  // namespace engine
