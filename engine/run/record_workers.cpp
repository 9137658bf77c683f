#include "engine/run/record_workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/awards/analyze_record.h"
#include "engine/awards/entity_reach.h"
#include "engine/base/freed_memory.h"
#include "engine/reading/part_reader.h"
#include "engine/run/event_pacer.h"
#include "engine/run/usable_cores.h"

namespace engine {
namespace {

// The bits of a record's order key that number it within its part (above them: the part's).
constexpr int kPartOrderBits = 40;

// Where a part's data ended, and whether a Ctrl-Z ended it (nothing after it counts).
struct PartEnd {
  std::int64_t dataEnd = 0;
  bool ctrlZ = false;
  LogHash hash;  // of the part's data
};

// One worker's part of the log and what it found there; apart from the others' in memory.
struct alignas(64) Worker {
  std::int64_t from = 0, to = 0;
  std::atomic<std::int64_t> passed{0};
  // Set when the caller stops, or when an earlier part's error or Ctrl-Z makes this one needless.
  std::atomic<bool> stop{false};
  AwardList* list = nullptr;
  std::unique_ptr<AwardList> own;  // the part's own list, of several parts
  // Where a part of several hands its values over (then its own list is emptied): once its
  // list holds `handOverAt` values, and at its end. Its station calls stay with it.
  struct SharedValues* shared = nullptr;
  size_t handOverAt = 0;
  size_t index = 0;
  StationCalls stations;
  std::int64_t ofTheEntity = 0;
  std::int64_t records = 0;
  // The order key of the part's first record; each record's is one more than the one before,
  // so that the parts' lists merge as one reading in order in any order.
  std::uint64_t firstOrder = 0;
  std::optional<PartEnd> end;
  std::exception_ptr error;
};

// The end of the workers, for the caller waiting on them.
class Finish {
 public:
  void Done() {
    std::lock_guard lock(mutex_);
    ++done_;
    changed_.notify_all();
  }
  // Waits up to `wait` for `workers` workers; true when they are done.
  bool Wait(std::chrono::nanoseconds wait, int workers) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, wait, [&] { return done_ == workers; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int done_ = 0;
};

// The values the workers of several parts have handed over, by shard (of the value's hash), each
// shard a list of its own behind a lock: each value is held once, however many parts give it,
// and the workers hand theirs over side by side. The order keys of the contacts make the lists
// the same whichever part hands over first.
struct SharedValues {
  SharedValues(const ConversionState& choices, size_t count) : shards(count) {
    for (Shard& shard : shards)
      shard.list.SetLabels(choices.workedLabel, choices.confirmedLabel);
  }
  struct Shard {
    std::mutex mutex;
    AwardList list;
  };
  std::vector<Shard> shards;
};

// How many shards the workers' values are handed over to: a few for each worker, so that they
// rarely wait on one another.
constexpr size_t kShards = 32;

// Hands the values of `worker`'s list over to its shared values and empties the list (its
// station calls kept by the worker).
void HandOver(Worker& worker) {
  AwardList& list = *worker.list;
  worker.stations.Merge(list.Stations());
  if (list.Count() > 0) {
    SharedValues& shared = *worker.shared;
    const size_t count = shared.shards.size();
    const std::vector<std::vector<AwardList::ShardSlot>> bySlot =
        list.SlotsByShard(static_cast<unsigned>(count));
    // Each worker begins with shards of its own.
    for (size_t k = 0; k < count; ++k) {
      const size_t s = (worker.index * 5 + k) % count;
      if (bySlot[s].empty()) continue;
      std::lock_guard lock(shared.shards[s].mutex);
      shared.shards[s].list.MergeSlots(list, bySlot[s]);
    }
  }
  list.Clear();
}

// Reads a worker's part as ScanRecords reads, analysing each record that may hold the entity
// where it is read; its end or its error go to `worker`.
void Work(files::File& file, Worker& worker, std::string_view wanted,
          const ConversionState& choices, size_t blockSize) {
  std::string text;
  const RecordAnalyzer analyzer(choices);
  const auto analyse = [&](std::string_view record) {
    worker.list->SetOrder(worker.firstOrder + static_cast<std::uint64_t>(worker.records));
    if (analyzer.Analyze(*worker.list, record, /*tailFound=*/true)) ++worker.ofTheEntity;
    if (worker.shared && worker.list->Count() >= worker.handOverAt) HandOver(worker);
  };
  const auto going = [&] { return !worker.stop.load(std::memory_order_relaxed); };
  const ScanHooks hooks{[&](size_t bytes) {
                          worker.passed.store(worker.passed.load(std::memory_order_relaxed) +
                                                  static_cast<std::int64_t>(bytes),
                                              std::memory_order_relaxed);
                          ++worker.records;
                          return worker.stop.load(std::memory_order_relaxed);
                        },
                        [&](std::int64_t) { return going(); },
                        [&] {
                          analyse(text);
                          text.clear();
                        },
                        going, analyse};
  try {
    PartReader part(file, worker.from, worker.to);
    const std::optional<std::int64_t> end = ScanRecords(part, wanted, text, hooks, blockSize);
    if (end) worker.end = PartEnd{*end, part.CtrlZ(), part.Hash()};
  } catch (...) {
    worker.error = std::current_exception();
  }
  // What it read up to its end or its error (a stopped part counts for nothing).
  if (worker.shared && (worker.end || worker.error)) HandOver(worker);
}

// Reads each worker's part on a thread of its own, while the caller serves events each
// `hooks.interval` with the bar at the bytes the workers have gone through; an empty part is
// not read. A part's error or Ctrl-Z stops the workers after it. False when a serving stopped
// them; however this returns, every worker has ended.
bool ReadParts(files::File& file, std::vector<Worker>& workers, std::int64_t from,
               std::string_view wanted, const ConversionState& choices, size_t blockSize,
               const WorkerHooks& hooks) {
  Finish finish;
  std::vector<std::thread> threads;
  threads.reserve(workers.size());
  const auto stopAndJoin = [&] {
    for (Worker& worker : workers)
      worker.stop = true;
    for (std::thread& thread : threads)
      thread.join();
    threads.clear();
  };
  struct AtExit {
    const decltype(stopAndJoin)& run;
    ~AtExit() { run(); }
  } atExit{stopAndJoin};
  int started = 0;
  for (size_t i = 0; i < workers.size(); ++i) {
    Worker& worker = workers[i];
    if (worker.from == worker.to) {
      worker.end = PartEnd{worker.from, false};
      continue;
    }
    threads.emplace_back([&, i] {
      Work(file, workers[i], wanted, choices, blockSize);
      if (workers[i].error || (workers[i].end && workers[i].end->ctrlZ)) {
        for (size_t later = i + 1; later < workers.size(); ++later)
          workers[later].stop = true;
      }
      finish.Done();
    });
    ++started;
  }
  const auto position = [&] {
    std::int64_t passed = 0;
    for (const Worker& worker : workers)
      passed += worker.passed.load(std::memory_order_relaxed);
    return from + passed;
  };
  while (!finish.Wait(hooks.interval, started)) {
    if (!hooks.serve(position())) return false;
  }
  return true;
}

// Runs `step` (given a `going` to ask between its steps) on a thread beside the caller, who
// serves by the interval as while the workers read: however long one of the step's own steps
// takes (a list's memory made larger at once), the window is served, and a stop ends the step
// at its next. False when a serving stopped it or the step returned false.
bool Beside(const WorkerHooks& hooks, std::int64_t position,
            const std::function<bool(const ListProgress& going)>& step) {
  std::atomic<bool> stop{false};
  bool done = false;
  Finish finish;
  std::thread stepping([&] {
    done = step([&](size_t) { return !stop.load(std::memory_order_relaxed); });
    finish.Done();
  });
  bool stopped = false;
  while (!finish.Wait(hooks.interval, 1)) {
    if (!hooks.serve(position)) {
      stop = true;
      stopped = true;
      break;
    }
  }
  stepping.join();
  return done && !stopped;
}

// Merges the later parts' lists into the first's, one after another in the log's order, as far
// as the data goes: to the first error (thrown once the records before it are in), a Ctrl-Z or
// a part a stop cut short. Returns where the data ended; nothing when a serving stopped a merge
// or a part was cut short.
std::optional<std::int64_t> MergeInOrder(std::vector<Worker>& workers, WorkerCounts& counts,
                                         const WorkerHooks& hooks, std::int64_t position) {
  counts = {};
  // A run that will end with values says so before the merges make the list grow (the caller
  // then lets go of what an earlier run left); one that ends in an error or a stop leaves it.
  if (hooks.read && workers.size() > 1) {
    const bool whole = std::all_of(workers.begin(), workers.end(), [](const Worker& worker) {
      return !worker.error && worker.end;
    });
    const bool any = std::any_of(workers.begin(), workers.end(),
                                 [](const Worker& worker) { return worker.list->Count() > 0; });
    if (whole && any) hooks.read();
  }
  for (size_t i = 0; i < workers.size(); ++i) {
    Worker& worker = workers[i];
    if (i > 0 && !Beside(hooks, position, [&](const ListProgress& going) {
          // `later`'s memory, hundreds of megabytes maybe, is freed on that thread too.
          const bool merged = workers[0].list->Merge(*worker.own, going);
          worker.own.reset();
          return merged;
        }))
      return std::nullopt;
    counts.records += worker.records;
    counts.ofTheEntity += worker.ofTheEntity;
    if (worker.error) std::rethrow_exception(worker.error);
    if (!worker.end) return std::nullopt;
    counts.hash = counts.hash + worker.end->hash;  // the parts' hashes add up to the data's
    if (worker.end->ctrlZ || i + 1 == workers.size()) return worker.end->dataEnd;
  }
  return std::nullopt;
}

// What the parts of several read, put together in `list` as one reading in order gives it: as
// far as the data goes, to the error of the last part (thrown once the records before it are
// in) or a Ctrl-Z in it. An error or a Ctrl-Z in an earlier part sets `again` (the later parts'
// values are in the shared ones already: the data is to be read again in one part). Returns
// where the data ended; nothing when a serving stopped the putting together or a part was cut
// short.
std::optional<std::int64_t> GatherShared(std::vector<Worker>& workers, SharedValues& shared,
                                         AwardList& list, WorkerCounts& counts,
                                         const WorkerHooks& hooks, std::int64_t position,
                                         bool& again) {
  counts = {};
  again = false;
  size_t last = 0;  // the last part with data
  for (size_t i = 0; i < workers.size(); ++i)
    if (workers[i].from < workers[i].to) last = i;
  std::optional<std::int64_t> dataEnd;
  std::exception_ptr error;
  for (size_t i = 0; i < workers.size() && !dataEnd && !error; ++i) {
    Worker& worker = workers[i];
    counts.records += worker.records;
    counts.ofTheEntity += worker.ofTheEntity;
    const bool ends = worker.error || (worker.end && worker.end->ctrlZ);
    if (ends && i < last) {
      again = true;
      return std::nullopt;
    }
    if (worker.error) {
      error = worker.error;
      break;
    }
    if (!worker.end) return std::nullopt;
    counts.hash = counts.hash + worker.end->hash;  // the parts' hashes add up to the data's
    if (worker.end->ctrlZ || i + 1 == workers.size()) dataEnd = worker.end->dataEnd;
  }
  // A run that will end with values says so before the list grows (the caller then lets go of
  // what an earlier run left); one that ends in an error or a stop leaves it.
  size_t values = 0;
  for (const SharedValues::Shard& shard : shared.shards)
    values += shard.list.Count();
  if (hooks.read && !error && values > 0) hooks.read();
  const bool gathered = Beside(hooks, position, [&](const ListProgress& going) {
    if (!list.Reserve(values, going)) return false;
    // The shards hold values apart from one another; each is freed once it is in.
    for (SharedValues::Shard& shard : shared.shards) {
      if (!list.Merge(shard.list, going)) return false;
      shard.list.Clear();
    }
    // The shards were made on the workers' threads, whose memory the allocator may keep apart:
    // handed back, it is there for what the run makes next.
    ReturnFreedMemory();
    return true;
  });
  if (!gathered) return std::nullopt;
  for (const Worker& worker : workers)
    list.Stations().Merge(worker.stations);
  if (error) std::rethrow_exception(error);
  return dataEnd;
}

}  // namespace

std::optional<std::vector<std::int64_t>> PartStarts(files::File& file, std::int64_t from,
                                                    std::int64_t to, const WorkerSizes& sizes,
                                                    const std::function<bool()>& going) {
  std::vector<std::int64_t> cuts = sizes.cutsFrom;
  if (cuts.empty()) {
    const int parts = sizes.parts > 0 ? sizes.parts : WorkerCount();
    for (int k = 1; k < parts; ++k)
      cuts.push_back((to - from) / parts * k);
  }
  std::vector<std::int64_t> starts = {from};
  // Data that ends before it begins is one part: its reading meets the error.
  if (to <= from) return starts;
  for (const std::int64_t cut : cuts) {
    const std::int64_t at = std::min(to, from + std::max<std::int64_t>(cut, 0));
    if (at < starts.back()) {
      starts.push_back(starts.back());
      continue;
    }
    const std::optional<std::int64_t> start = FindPartStart(file, at, to, going);
    if (!start) return std::nullopt;
    starts.push_back(*start);
  }
  return starts;
}

int WorkerCount() {
  return std::min(UsableCores(), kMaxWorkers);
}

std::optional<std::int64_t> ReadWithWorkers(files::File& file, std::int64_t from, std::int64_t to,
                                            const ConversionState& choices, AwardList& list,
                                            const WorkerHooks& hooks, WorkerCounts& counts,
                                            const WorkerSizes& sizes) {
  const std::string wanted(RecordsWanted(choices));
  // The caller's steps before and after the workers (the search for where the parts begin, the
  // merge of their lists) are served by the interval too, from the serving before them.
  EventPacer pacer(hooks.interval);
  pacer.Served();
  std::int64_t position = from;  // where the bar stands
  const auto going = [&](size_t bytes) {
    if (!pacer.Due(bytes)) return true;
    const bool goOn = hooks.serve(position);
    pacer.Served();
    return goOn;
  };
  const std::optional<std::vector<std::int64_t>> starts =
      PartStarts(file, from, to, sizes, [&] { return going(kPartSearchBlock); });
  if (!starts) return std::nullopt;

  // One part's values go straight into `list`. Of several, each part's go into a list of its
  // own, handed over to the shared values now and then: a value is held by them once, and by
  // the parts' lists only since their last handing over.
  std::vector<Worker> workers(starts->size());
  std::optional<SharedValues> shared;
  if (workers.size() > 1) shared.emplace(choices, kShards);
  for (size_t i = 0; i < workers.size(); ++i) {
    Worker& worker = workers[i];
    worker.from = (*starts)[i];
    worker.to = i + 1 < workers.size() ? (*starts)[i + 1] : to;
    worker.firstOrder = static_cast<std::uint64_t>(i) << kPartOrderBits;
    worker.index = i;
    if (!shared) {
      worker.list = &list;
      continue;
    }
    worker.own = std::make_unique<AwardList>();
    worker.own->SetLabels(choices.workedLabel, choices.confirmedLabel);
    worker.list = worker.own.get();
    worker.shared = &*shared;
    worker.handOverAt = std::max<size_t>(1, sizes.handOverAt);
  }
  if (!ReadParts(file, workers, from, wanted, choices, sizes.blockSize, hooks)) return std::nullopt;
  for (const Worker& worker : workers)
    position += worker.passed.load(std::memory_order_relaxed);

  pacer.Served();
  if (!shared) return MergeInOrder(workers, counts, hooks, position);
  bool again = false;
  const std::optional<std::int64_t> end =
      GatherShared(workers, *shared, list, counts, hooks, position, again);
  if (!again) return end;
  // An error or a Ctrl-Z before the last part: the data is read again in one part, which meets
  // it as a reading in order does.
  workers.clear();
  shared.reset();
  list.Clear();
  WorkerSizes one = sizes;
  one.parts = 1;
  one.cutsFrom.clear();
  return ReadWithWorkers(file, from, to, choices, list, hooks, counts, one);
}

}  // namespace engine
