#include "engine/conversion_run.h"

#include <optional>

#include "engine/analyze_record.h"
#include "engine/entity_tag.h"
#include "engine/event_pacer.h"
#include "engine/line_count.h"
#include "engine/line_reader.h"
#include "engine/output_file.h"
#include "engine/record_pipeline.h"
#include "engine/record_reader.h"

namespace engine {

std::string SummaryText(size_t count) {
  return "Analize is finished!\n" + std::to_string(count) + " records are saved.";
}

void RunConversion(RunHost& host, ConversionState& state, AwardList& list) {
  if (host.SourcePath().empty()) {
    host.ShowError("No source file set!");
    return;
  }
  if (host.OutputPath().empty()) {
    host.ShowError("No output file set!");
    return;
  }
  // Pending events are served now and then during the count too, so the window stays as
  // responsive while a large log is counted; the path is taken once, so that the lines read
  // are those of the file counted.
  const std::string source = host.SourcePath();
  bool stopped = false;
  EventPacer countPacer(host.EventInterval());
  const std::optional<std::int64_t> lineCount = CountLines(source, [&](size_t blockSize) {
    if (!(blockSize == 0 ? countPacer.DueWhileWaiting() : countPacer.Due(blockSize))) return true;
    stopped = !host.ProcessPendingEvents();
    countPacer.Served();
    return !stopped;
  });
  if (stopped) return;
  host.SetProgressMaximum(*lineCount);
  list.Clear();
  state.entityTag = BuildEntityTag(host.SelectedCountryLine());

  {
    std::optional<LineReader> reader;
    reader.emplace(source);
    EventPacer headerPacer(host.EventInterval());
    const HeaderEnd header = SkipHeader(*reader, [&](size_t length) {
      if (!headerPacer.Due(length)) return true;
      stopped = !host.ProcessPendingEvents();
      headerPacer.Served();
      return !stopped;
    });
    if (stopped) return;
    if (header == HeaderEnd::kNotFound) {
      host.ShowError("<EOH> not found - no valid ADIF file!");
      return;
    }
    // A log without a header is read from its first line.
    if (header == HeaderEnd::kNoHeader) reader.emplace(source);
    host.ShowProgress();
    // Pending events are served at the first line, now and then after it, and once more with
    // the final count when the last line was not served.
    EventPacer pacer(host.EventInterval());
    std::int64_t linesRead = 0, linesServed = 0;
    auto serve = [&](std::int64_t lines) {
      host.SetProgressPosition(lines);
      stopped = !host.ProcessPendingEvents();
      linesServed = lines;
      pacer.Served();
      return !stopped;
    };
    if (host.EventInterval() > std::chrono::nanoseconds::zero()) {
      // A block at a time on a second thread; only the records that may hold the entity are
      // put together there and analysed here.
      const PipeHooks hooks{
          [&](size_t bytes) { return pacer.Due(bytes); }, serve,
          [&](std::string_view text) { AnalyzeRecord(state, list, text, /*tailFound=*/true); },
          [&] {  // the reading is slow: the window stays served meanwhile
            stopped = !host.ProcessPendingEvents();
            pacer.Served();
            return !stopped;
          }};
      const std::optional<std::int64_t> lines =
          PipeRecords(*reader, EntityTagTail(state.entityTag), hooks);
      if (lines) linesRead = *lines;
    } else {
      // Line by line, serving after every line: what the window's tests act on.
      ReadRecords(
          *reader, state.recordText,
          [&](std::int64_t lines, size_t) {
            linesRead = lines;
            return serve(lines);
          },
          [&] { AnalyzeRecord(state, list); });
    }
    if (!stopped && linesServed != linesRead) serve(linesRead);
  }
  if (stopped) return;
  if (list.Count() > 0) AppendLines(host.OutputPath(), list);
  host.HideProgress();
  host.ShowInformation(SummaryText(list.Count()));
}

}  // namespace engine
