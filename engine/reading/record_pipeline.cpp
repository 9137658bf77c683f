#include "engine/reading/record_pipeline.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// At most this many empty batches are kept for the reading thread.
constexpr size_t kMaxKept = 64;
// How long the caller waits for a batch before it serves events.
constexpr std::chrono::milliseconds kWaitStep(10);

struct Batch {
  enum Kind { kRecords, kStart, kEnd, kError };
  Kind kind = kRecords;
  std::string texts;          // the records' texts, one after another
  std::vector<size_t> ends;   // where each record's text ends in `texts`
  size_t bytes = 0;           // what the records took of the log
  std::int64_t position = 0;  // where in the file the batch ends (kEnd: the data)
  std::int64_t records = 0;   // kEnd: how many records the log held
  std::exception_ptr error;

  // What the batch holds in memory, near enough.
  size_t Weight() const { return sizeof(Batch) + texts.size() + ends.size() * sizeof(size_t); }

  void Clear() {
    kind = kRecords;
    texts.clear();
    ends.clear();
    bytes = 0;
    position = 0;
    records = 0;
    error = nullptr;
  }
};

// The batches on their way from the reading thread to the caller, and the empty ones back.
class Channel {
 public:
  explicit Channel(size_t queueBytes) : queueBytes_(queueBytes) {}

  // Hands over a batch, waiting while the texts waiting would take more than the queue's bytes
  // with it (a batch larger than that goes when none waits); false when the caller stopped.
  bool Put(Batch&& batch) {
    std::unique_lock lock(mutex_);
    const size_t size = batch.Weight();
    changed_.wait(lock,
                  [&] { return stopped_ || full_.empty() || waitingBytes_ + size <= queueBytes_; });
    if (stopped_) return false;
    waitingBytes_ += size;
    full_.push_back(std::move(batch));
    changed_.notify_all();
    return true;
  }
  // An empty batch to fill, one handed back when there is one.
  Batch Empty() {
    std::lock_guard lock(mutex_);
    if (empty_.empty()) return {};
    Batch batch = std::move(empty_.back());
    empty_.pop_back();
    batch.Clear();
    return batch;
  }
  // The next batch, or nothing when none came within `wait`.
  std::optional<Batch> Take(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, wait, [&] { return !full_.empty() || failure_; })) {
      return std::nullopt;
    }
    if (full_.empty()) {
      Batch failed;
      failed.kind = Batch::kError;
      failed.error = failure_;
      return failed;
    }
    Batch batch = std::move(full_.front());
    full_.pop_front();
    waitingBytes_ -= batch.Weight();
    changed_.notify_all();
    return batch;
  }
  // Keeps a batch for the reading thread to fill again, unless a large record made it large.
  void GiveBack(Batch&& batch) {
    if (batch.texts.capacity() > 4 * kPipeBatchBytes) return;
    std::lock_guard lock(mutex_);
    if (empty_.size() < kMaxKept) empty_.push_back(std::move(batch));
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }
  bool Stopped() {
    std::lock_guard lock(mutex_);
    return stopped_;
  }
  // Hands over an error after the batches waiting, when even its batch could not be handed over.
  void Fail(std::exception_ptr error) {
    std::lock_guard lock(mutex_);
    failure_ = error;
    changed_.notify_all();
  }

 private:
  const size_t queueBytes_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> full_;
  size_t waitingBytes_ = 0;  // what the batches in full_ weigh
  std::vector<Batch> empty_;
  bool stopped_ = false;
  std::exception_ptr failure_;
};

// The reading thread's work: the source's records gathered into batches.
void Read(LineReader& reader, const std::string& wanted, const PipeSizes& sizes,
          RecordSource source, Channel& channel) {
  const size_t batchBytes = sizes.batchBytes;
  Batch batch = channel.Empty();
  std::int64_t records = 0;
  try {
    bool first = true;
    ScanHooks hooks{[&](size_t bytes) {
                      ++records;
                      batch.bytes += bytes;
                      return batch.bytes >= batchBytes || batch.texts.size() >= batchBytes;
                    },
                    [&](std::int64_t position) {
                      if (first) {  // the serving before the first record
                        first = false;
                        Batch marker = channel.Empty();
                        marker.kind = Batch::kStart;
                        marker.position = position;
                        return channel.Put(std::move(marker));
                      }
                      batch.position = position;
                      if (!channel.Put(std::move(batch))) return false;
                      batch = channel.Empty();
                      return true;
                    },
                    [&] { batch.ends.push_back(batch.texts.size()); },
                    [&] { return !channel.Stopped(); }};
    // The texts go straight into the batch under way.
    const std::optional<std::int64_t> end =
        source(reader, wanted, batch.texts, hooks, sizes.blockSize);
    if (!end) return;  // the caller stopped
    batch.kind = Batch::kEnd;
    batch.position = *end;
    batch.records = records;
  } catch (...) {
    batch.kind = Batch::kError;
    batch.error = std::current_exception();
  }
  try {
    channel.Put(std::move(batch));
  } catch (...) {
    channel.Fail(std::current_exception());
  }
}

// Stops the reading thread and waits for it, however the caller leaves.
class ReadingThread {
 public:
  ReadingThread(LineReader& reader, std::string wanted, const PipeSizes& sizes, RecordSource source,
                Channel& channel)
      : wanted_(std::move(wanted)),
        sizes_(sizes),
        channel_(channel),
        thread_([this, &reader, source] { Read(reader, wanted_, sizes_, source, channel_); }) {}
  ~ReadingThread() {
    channel_.Stop();
    thread_.join();
  }

 private:
  const std::string wanted_;
  const PipeSizes sizes_;
  Channel& channel_;
  std::thread thread_;
};

}  // namespace

std::optional<std::int64_t> PipeRecords(LineReader& reader, std::string_view wanted,
                                        const PipeHooks& hooks, const PipeSizes& sizes,
                                        RecordSource source, std::int64_t* recordsRead) {
  Channel channel(sizes.queueBytes);
  const ReadingThread thread(reader, std::string(wanted), sizes, source, channel);
  for (;;) {
    std::optional<Batch> batch = channel.Take(kWaitStep);
    if (!batch) {
      if (hooks.waiting && !hooks.waiting()) return std::nullopt;
      continue;
    }
    size_t from = 0;
    for (size_t end : batch->ends) {
      hooks.onRecord(std::string_view(batch->texts).substr(from, end - from));
      from = end;
    }
    switch (batch->kind) {
      case Batch::kStart:
        if (!hooks.serve(batch->position)) return std::nullopt;
        break;
      case Batch::kRecords:
        if (hooks.due(batch->bytes) && !hooks.serve(batch->position)) return std::nullopt;
        break;
      case Batch::kEnd:
        if (recordsRead) *recordsRead = batch->records;
        return batch->position;
      case Batch::kError:
        std::rethrow_exception(batch->error);
    }
    channel.GiveBack(std::move(*batch));
  }
}

}  // namespace engine
