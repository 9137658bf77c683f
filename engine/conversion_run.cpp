#include "engine/conversion_run.h"

#include <algorithm>
#include <optional>

#include "engine/adx_reader.h"
#include "engine/analyze_record.h"
#include "engine/entity_tag.h"
#include "engine/errors.h"
#include "engine/event_pacer.h"
#include "engine/line_reader.h"
#include "engine/output_file.h"
#include "engine/record_pipeline.h"
#include "engine/record_reader.h"

namespace engine {

std::string SummaryText(size_t count) {
  return "Analize is finished!\n" + std::to_string(count) + " records are saved.";
}

namespace {

enum class Collected {
  kList,     // the award list of the log
  kNoLog,    // no header: the message is shown
  kStopped,  // a serving stopped the run
};

// The same for a log in ADIF's XML form, read on this thread.
Collected CollectAdxAwards(RunHost& host, ConversionState& state, AwardList& list,
                           LineReader& reader) {
  const std::int64_t size = reader.Size();
  host.SetProgressMaximum(size);
  list.Clear();
  state.entityTag = BuildEntityTag(host.SelectedCountryLine());
  host.ShowProgress();
  EventPacer pacer(host.EventInterval());
  bool stopped = false;
  std::int64_t served = -1;
  auto serve = [&](std::int64_t position) {
    host.SetProgressPosition(position);
    stopped = !host.ProcessPendingEvents();
    served = position;
    pacer.Served();
    return !stopped;
  };
  const AdxHooks hooks{[&](size_t bytes) { return pacer.Due(bytes); }, serve,
                       [&](std::string_view text) { AnalyzeRecord(state, list, text, false); }};
  const std::optional<std::int64_t> end = ReadAdxRecords(reader, hooks);
  if (!end || stopped) return Collected::kStopped;
  const std::int64_t full = std::max(*end, size);
  if (served != full && !serve(full)) return Collected::kStopped;
  return Collected::kList;
}

// Reads the log and collects its award list, serving pending events as it goes. Failures of the
// file's reading leave as IoError.
Collected CollectAwards(RunHost& host, ConversionState& state, AwardList& list,
                        const std::string& source) {
  std::optional<LineReader> reader;
  reader.emplace(source);
  if (LooksLikeAdx(reader->Peek())) return CollectAdxAwards(host, state, list, *reader);
  bool stopped = false;
  EventPacer headerPacer(host.EventInterval());
  const HeaderEnd header = SkipHeader(*reader, [&](size_t length) {
    if (!headerPacer.Due(length)) return true;
    stopped = !host.ProcessPendingEvents();
    headerPacer.Served();
    return !stopped;
  });
  if (stopped) return Collected::kStopped;
  // The log could be read: the run begins. The bar goes by the bytes of the log gone through,
  // up to its size.
  const std::int64_t size = reader->Size();
  host.SetProgressMaximum(size);
  list.Clear();
  state.entityTag = BuildEntityTag(host.SelectedCountryLine());
  if (header == HeaderEnd::kNotFound) {
    host.ShowError("<EOH> not found - no valid ADIF file!");
    return Collected::kNoLog;
  }
  // A log without a header is read from its first line.
  if (header == HeaderEnd::kNoHeader) reader.emplace(source);
  host.ShowProgress();

  // The records are read a block at a time on a second thread; only those that may hold the
  // entity are put together there and analysed here. Pending events are served before the
  // first record, then now and then (after every record when the interval is zero), and once
  // more with a full bar at the end.
  EventPacer pacer(host.EventInterval());
  std::int64_t served = -1;
  auto serve = [&](std::int64_t position) {
    host.SetProgressPosition(position);
    stopped = !host.ProcessPendingEvents();
    served = position;
    pacer.Served();
    return !stopped;
  };
  const PipeHooks hooks{
      [&](size_t bytes) { return pacer.Due(bytes); }, serve,
      [&](std::string_view text) { AnalyzeRecord(state, list, text, /*tailFound=*/true); },
      [&] {  // the reading is slow: the window stays served meanwhile
        stopped = !host.ProcessPendingEvents();
        pacer.Served();
        return !stopped;
      }};
  const bool everyRecord = host.EventInterval() <= std::chrono::nanoseconds::zero();
  const std::optional<std::int64_t> end = PipeRecords(*reader, EntityTagTail(state.entityTag),
                                                      hooks, everyRecord ? 1 : kPipeBatchBytes);
  if (!end || stopped) return Collected::kStopped;
  const std::int64_t full = std::max(*end, size);
  if (served != full && !serve(full)) return Collected::kStopped;
  return Collected::kList;
}

}  // namespace

void RunConversion(RunHost& host, ConversionState& state, AwardList& list) {
  if (host.SourcePath().empty()) {
    host.ShowError("No source file set!");
    return;
  }
  if (host.OutputPath().empty()) {
    host.ShowError("No output file set!");
    return;
  }
  // The path is taken once, so that every read is of the same file.
  const std::string source = host.SourcePath();
  Collected collected;
  try {
    collected = CollectAwards(host, state, list, source);
  } catch (const IoError&) {
    // Any failure to open or read the log (a folder, a device included) is the same message.
    throw AppError("Cannot open file " + source);
  }
  if (collected != Collected::kList) return;
  if (list.Count() > 0) AppendLines(host.OutputPath(), list);
  host.HideProgress();
  host.ShowInformation(SummaryText(list.Count()));
}

}  // namespace engine
