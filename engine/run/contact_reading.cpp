// The reading of a result's contacts back from its log: on every core for an ADI log, checked
// by the hash of the bytes read as they are analysed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/awards/analyze_record.h"
#include "engine/awards/award_list.h"
#include "engine/awards/entity_reach.h"
#include "engine/awards/field_value.h"
#include "engine/base/errors.h"
#include "engine/files/io_error.h"
#include "engine/reading/adx_reader.h"
#include "engine/reading/header_search.h"
#include "engine/reading/line_reader.h"
#include "engine/reading/part_reader.h"
#include "engine/reading/record_scanner.h"
#include "engine/run/contact_index.h"
#include "engine/run/display_text.h"
#include "engine/run/run_result.h"

namespace engine {

namespace {

constexpr size_t kRecordsBetweenAsks = 1024;
constexpr size_t kMostText = 255;
// How often the caller is asked whether to go on while the workers read.
constexpr std::chrono::milliseconds kAskEvery{20};

// A value folded as the award list folds it: a to z onto A to Z.
std::string Folded(std::string_view value) {
  std::string folded(value);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return folded;
}

// The first field `tag` ("<qslsdate:") of `record`, empty when none or unreadable.
std::string_view FieldOf(std::string_view record, std::string_view lowerTag) {
  const size_t at = FindNoCase(record, lowerTag);
  if (at == std::string_view::npos) return {};
  try {
    return FieldValueView(record, record.substr(at, lowerTag.size()), at);
  } catch (const AppError&) {
    return {};
  }
}

void PutText(std::string& texts, std::string_view text) {
  text = text.substr(0, kMostText);
  texts += static_cast<char>(text.size());
  texts += text;
}

// Which tab and row a value of a box is, from the result: read only, shared by the readers.
struct RowFinder {
  RowFinder(const RunResult& result, const ConversionState& choices)
      : oneList(choices.DefaultAwards()) {
    if (oneList) {
      tabOf[0] = tabOf[1] = tabOf[2] = 0;
    } else {
      int next = 0;
      for (int box = 0; box < 3; ++box)
        if (choices.On(box)) tabOf[box] = next++;
    }
    rowOf.resize(result.tabs.size());
    for (size_t tab = 0; tab < result.tabs.size(); ++tab) {
      const std::vector<ResultRow>& rows = result.tabs[tab].rows;
      for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].status != ResultStatus::kNeeded)
          rowOf[tab].emplace(Folded(rows[row].value), row);
    }
  }

  bool oneList;
  int tabOf[3] = {-1, -1, -1};
  // The rows of each tab by their folded value as shown.
  std::vector<std::unordered_map<std::string, size_t>> rowOf;
};

// The contacts of a stretch of the log in its order, each under its tab and row, their texts
// apart (as ContactIndex keeps them, from the stretch's own start).
struct PartContacts {
  struct Item {
    std::uint32_t tab;
    std::uint32_t row;
    IndexedContact contact;
  };
  std::vector<Item> items;
  std::string texts;
};

// Reads records into a PartContacts through the run's analysis.
class PartReading {
 public:
  PartReading(const RowFinder& finder, const ConversionState& choices)
      : finder_(finder), analyzer_(choices) {
    scratch_.SetLabels(choices.workedLabel, choices.confirmedLabel);
    workedEnd_ = std::string(kStatusSeparator) + scratch_.WorkedLabel();
    confirmedEnd_ = std::string(kStatusSeparator) + scratch_.ConfirmedLabel();
  }

  // The record's values and its contact under each of them.
  void See(std::string_view record) {
    scratch_.Clear();
    try {
      if (!analyzer_.Analyze(scratch_, record, /*tailFound=*/true)) return;
    } catch (const AppError&) {
      return;  // the run ended at such a record: it gave nothing
    }
    const ValueDetails& details = scratch_.Details();
    const std::string_view qslSent = FieldOf(record, "<qslsdate:");
    const std::string_view qslReceived = FieldOf(record, "<qslrdate:");
    for (size_t i = 0; i < scratch_.Count(); ++i) {
      std::string_view value = scratch_.LineAt(i);
      int box = 0;
      if (!finder_.oneList) {
        box = static_cast<unsigned char>(value.front()) - kFirstListMark;
        value.remove_prefix(1);
      }
      if (box < 0 || box > 2 || finder_.tabOf[box] < 0) continue;
      const std::string_view& end = scratch_.SortedConfirmed(i) ? confirmedEnd_ : workedEnd_;
      value.remove_suffix(std::min(value.size(), end.size()));
      const auto tab = static_cast<size_t>(finder_.tabOf[box]);
      const auto found = finder_.rowOf[tab].find(Folded(DisplayText(value)));
      if (found == finder_.rowOf[tab].end()) continue;
      const ValueDetails::Entry& entry = details.At(scratch_.SortedEntry(i));
      PartContacts::Item item{
          static_cast<std::uint32_t>(tab), static_cast<std::uint32_t>(found->second), {}};
      item.contact.when = entry.first.when;
      item.contact.band = entry.first.band;
      item.contact.sources = entry.sources;
      item.contact.textAt = part.texts.size();
      part.texts += entry.first.call.Cut() ? '\1' : '\0';
      PutText(part.texts, details.Call(entry.first.call));
      PutText(part.texts, details.Mode(entry.first.mode));
      PutText(part.texts, qslSent);
      PutText(part.texts, qslReceived);
      part.items.push_back(item);
    }
  }

  PartContacts part;

 private:
  const RowFinder& finder_;
  const RecordAnalyzer analyzer_;
  AwardList scratch_;
  std::string workedEnd_, confirmedEnd_;
};

}  // namespace

// Puts the parts' contacts together in the log's order, each row's in the award's order.
class ContactIndexAssembly {
 public:
  // Null when a row has not the contacts the run counted: the log is not the run's.
  static std::unique_ptr<ContactIndex> Of(const RunResult& result,
                                          std::vector<PartContacts>& parts) {
    auto index = std::make_unique<ContactIndex>();
    index->rows_.resize(result.tabs.size());
    for (size_t tab = 0; tab < result.tabs.size(); ++tab)
      index->rows_[tab].resize(result.tabs[tab].rows.size());
    size_t texts = 0;
    for (const PartContacts& part : parts)
      texts += part.texts.size();
    index->texts_.reserve(texts);
    for (PartContacts& part : parts) {
      const size_t base = index->texts_.size();
      index->texts_ += part.texts;
      for (const PartContacts::Item& item : part.items) {
        std::vector<IndexedContact>& row = index->rows_[item.tab][item.row];
        // Room for all the row's contacts at once, as the run counted them.
        if (row.empty())
          row.reserve(static_cast<size_t>(
              std::max<std::int64_t>(1, result.tabs[item.tab].rows[item.row].contacts)));
        IndexedContact contact = item.contact;
        contact.textAt += base;
        row.push_back(contact);
        ++index->contacts_;
      }
      part = {};  // its memory given back before the next one's
    }
    for (size_t tab = 0; tab < result.tabs.size(); ++tab) {
      for (size_t row = 0; row < result.tabs[tab].rows.size(); ++row) {
        std::vector<IndexedContact>& contacts = index->rows_[tab][row];
        const ResultRow& shown = result.tabs[tab].rows[row];
        if (static_cast<std::int64_t>(contacts.size()) != shown.contacts &&
            shown.status != ResultStatus::kNeeded)
          return nullptr;
        std::stable_sort(
            contacts.begin(), contacts.end(),
            [](const IndexedContact& a, const IndexedContact& b) { return a.when.Before(b.when); });
      }
    }
    return index;
  }
};

namespace {

// One worker's stretch of an ADI log and what it read there.
struct PartWorker {
  std::int64_t from = 0, to = 0;
  PartContacts contacts;
  std::optional<std::int64_t> dataEnd;  // none: stopped
  bool ctrlZ = false;
  LogHash hash;
  std::exception_ptr error;
};

// Reads `worker`'s stretch as ScanRecords reads, each record that may hold the entity analysed.
void ReadPart(files::File& file, PartWorker& worker, const RowFinder& finder,
              const ConversionState& choices, std::string_view wanted, size_t blockSize,
              const std::atomic<bool>& stop) {
  PartReading reading(finder, choices);
  std::string text;
  const auto going = [&] { return !stop.load(std::memory_order_relaxed); };
  const ScanHooks hooks{[&](size_t) { return stop.load(std::memory_order_relaxed); },
                        [&](std::int64_t) { return going(); },
                        [&] {
                          reading.See(text);
                          text.clear();
                        },
                        going, [&](std::string_view record) { reading.See(record); }};
  try {
    PartReader part(file, worker.from, worker.to);
    worker.dataEnd = ScanRecords(part, wanted, text, hooks, blockSize);
    worker.ctrlZ = part.CtrlZ();
    worker.hash = part.Hash();
  } catch (...) {
    worker.error = std::current_exception();
  }
  worker.contacts = std::move(reading.part);
}

// Reads the data of an ADI log, `file[from, to)`, with a worker for each part; `going` is asked
// every kAskEvery while they read. Sets where the data ended and the hash of the bytes read, and
// returns the parts' contacts in order; nothing when stopped. The first error in the log's
// order is thrown once all have ended.
std::optional<std::vector<PartContacts>> ReadAdiParts(files::File& file, std::int64_t from,
                                                      std::int64_t to, const RowFinder& finder,
                                                      const ConversionState& choices,
                                                      const WorkerSizes& sizes,
                                                      const std::function<bool()>& going,
                                                      std::int64_t& dataEnd, LogHash& hash) {
  const std::optional<std::vector<std::int64_t>> starts =
      PartStarts(file, from, to, sizes, [&] { return !going || going(); });
  if (!starts) return std::nullopt;
  std::vector<PartWorker> workers(starts->size());
  for (size_t i = 0; i < workers.size(); ++i) {
    workers[i].from = (*starts)[i];
    workers[i].to = i + 1 < workers.size() ? (*starts)[i + 1] : to;
  }
  const std::string wanted(RecordsWanted(choices));
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable changed;
  size_t done = 0, started = 0;
  std::vector<std::thread> threads;
  for (PartWorker& worker : workers) {
    if (worker.from >= worker.to) {
      worker.dataEnd = worker.from;
      continue;
    }
    ++started;
    threads.emplace_back([&, part = &worker] {
      ReadPart(file, *part, finder, choices, wanted, sizes.blockSize, stop);
      std::lock_guard lock(mutex);
      ++done;
      changed.notify_all();
    });
  }
  bool stopped = false;
  {
    std::unique_lock lock(mutex);
    while (!changed.wait_for(lock, kAskEvery, [&] { return done == started; })) {
      lock.unlock();
      if (going && !going()) {
        stopped = true;
        stop = true;
      }
      lock.lock();
      if (stopped) break;
    }
  }
  for (std::thread& thread : threads)
    thread.join();
  if (stopped) return std::nullopt;

  // As far as the data goes: to the first error, a Ctrl-Z or the last part.
  std::vector<PartContacts> parts;
  dataEnd = from;
  for (PartWorker& worker : workers) {
    if (worker.error) std::rethrow_exception(worker.error);
    if (!worker.dataEnd) return std::nullopt;
    hash = hash + worker.hash;
    dataEnd = *worker.dataEnd;
    parts.push_back(std::move(worker.contacts));
    if (worker.ctrlZ) break;
  }
  return parts;
}

// Reads the records of an ADX log, its check made already, into one part; nothing when
// stopped.
std::optional<PartContacts> ReadAdx(LineReader& reader, const RowFinder& finder,
                                    const ConversionState& choices,
                                    const std::function<bool()>& going) {
  PartReading reading(finder, choices);
  std::string recordText;
  size_t sinceAsked = 0;
  ScanHooks hooks;
  hooks.onRecord = [&] {
    reading.See(recordText);
    recordText.clear();
  };
  hooks.due = [&](size_t) {
    if (++sinceAsked < kRecordsBetweenAsks) return false;
    sinceAsked = 0;
    return true;
  };
  hooks.serve = [&](std::int64_t) { return !going || going(); };
  hooks.keepReading = [&] { return !going || going(); };
  if (!ReadAdxRecords(reader, RecordsWanted(choices), recordText, hooks, kScanBlockSize))
    return std::nullopt;
  return std::move(reading.part);
}

}  // namespace

ContactReading ReadContacts(const RunResult& result, const std::function<bool()>& going,
                            const WorkerSizes& sizes) {
  ContactReading reading;
  if (!result.readBack) {
    reading.outcome = ContactReading::kUnreadable;
    return reading;
  }
  const ReadBack& back = *result.readBack;
  const auto changed = [&reading] {
    reading.outcome = ContactReading::kChanged;
    return std::move(reading);
  };
  try {
    LineReader reader(back.path);
    if (reader.Size() < back.check.size) return changed();
    const RowFinder finder(result, back.choices);
    std::vector<PartContacts> parts;
    if (LooksLikeAdx(reader.Peek())) {
      // An ADX log that grew was written anew at its end: its records are no longer the run's.
      if (reader.Size() != back.check.size) return changed();
      const std::optional<LogCheck> check =
          CheckLog(reader.file(), back.check.size, [&] { return !going || going(); });
      if (!check) return reading;
      if (check->size != back.check.size || !(check->hash == back.check.hash)) return changed();
      std::optional<PartContacts> part = ReadAdx(reader, finder, back.choices, going);
      if (!part) return reading;
      parts.push_back(std::move(*part));
    } else {
      const HeaderEnd header = SkipHeader(reader);
      if (header == HeaderEnd::kNotFound) return changed();
      if (header == HeaderEnd::kNoHeader) reader.Rewind();
      const std::int64_t from = reader.Position();
      if (from > back.check.size) return changed();
      // The header's bytes, then those of the data as the workers analyse them: nothing they
      // found is given unless all of it is the run's.
      const std::optional<LogCheck> headerCheck = CheckLog(reader.file(), from, nullptr);
      if (!headerCheck || headerCheck->size != from) return changed();
      std::int64_t dataEnd = from;
      LogHash hash = headerCheck->hash;
      std::optional<std::vector<PartContacts>> read = ReadAdiParts(
          reader.file(), from, back.check.size, finder, back.choices, sizes, going, dataEnd, hash);
      if (!read) return reading;
      if (dataEnd != back.check.size || !(hash == back.check.hash)) return changed();
      parts = std::move(*read);
    }
    reading.index = ContactIndexAssembly::Of(result, parts);
    if (!reading.index) return changed();
    reading.outcome = ContactReading::kReady;
  } catch (const AppError& error) {
    reading.outcome = ContactReading::kUnreadable;
    reading.error = error.text();
  }
  return reading;
}

}  // namespace engine
