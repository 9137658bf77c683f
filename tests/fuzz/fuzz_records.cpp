// Feeds arbitrary bytes as a log through the line count, the line reader, the header and record
// reading and the record analysis, then appends the list to an output file, and checks what must
// hold of any result: the list is sorted and unique without regard to case, no value is both
// worked and confirmed, and every record gives what a plain reading of it gives (an upper-case
// copy searched tag by tag, without the quick scans of the analysis).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/analyze_record.h"
#include "engine/award_list.h"
#include "engine/entity_tag.h"
#include "engine/errors.h"
#include "engine/field_value.h"
#include "engine/line_count.h"
#include "engine/line_reader.h"
#include "engine/output_file.h"
#include "engine/record_reader.h"
#include "engine/text.h"

namespace {

// A file in memory, reached by a path as the program reaches its files.
struct MemoryFile {
  int fd = memfd_create("fuzz", 0);
  std::string path = "/proc/self/fd/" + std::to_string(fd);

  void Set(const uint8_t* data, size_t size) {
    if (ftruncate(fd, 0) != 0) std::abort();
    if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  }
};

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string Folded(const std::string& s) {
  std::string f = s;
  for (char& c : f)
    c = engine::AsciiUpper(c);
  return f;
}

std::string Cleaned(std::string value) {
  std::erase_if(value, [](char c) { return c == '-' || c == ' '; });
  return value;
}

// The analysis done the plain way.
void PlainAnalysis(std::string record, const engine::ConversionState& state,
                   engine::AwardList& list) {
  engine::TrimControls(record);
  const std::string upper = Folded(record);
  if (upper.find(state.entityTag) == std::string::npos) return;
  auto value = [&](const std::string& tag) -> std::string {
    const size_t at = upper.find(tag);
    return at == std::string::npos ? "" : Cleaned(engine::ExtractFieldValue(record, tag, at));
  };
  std::string cnty, user2, user3;
  if (state.cntyOn) {
    cnty = upper.find("<APP_LOGGER32_CNTY:") != std::string::npos ? value("<APP_LOGGER32_CNTY:")
                                                                  : value("<CNTY:");
  }
  if (state.user2On) user2 = value("<APP_LOGGER32_USER_2:");
  if (state.user3On) user3 = value("<APP_LOGGER32_USER_3:");
  bool confirmed = false;
  const size_t at = upper.find("<QSL_RCVD:");
  if (at != std::string::npos) {
    const engine::FieldLength length = engine::ReadFieldLength(record, at, 10);
    size_t first = at + 12;
    if (length.size) first = *length.size > 0 ? length.valueStart : std::string::npos;
    confirmed = first < record.size() && engine::AsciiUpper(record[first]) == 'Y';
  }
  const std::string& status = confirmed ? state.confirmedLabel : state.workedLabel;
  for (const std::string* v : {&cnty, &user2, &user3}) {
    if (!v->empty()) engine::InsertAwardValue(list, state, *v, status);
  }
}

std::vector<std::string> Lines(const engine::AwardList& list) {
  std::vector<std::string> lines;
  for (const std::string* line : list.Sorted())
    lines.push_back(*line);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemoryFile log, output;
  log.Set(data, size);
  output.Set(data, size < 200 ? size : 200);  // an output file that already holds something

  engine::ConversionState state;
  state.entityTag = engine::BuildEntityTag(size > 0 && data[0] < 32 ? "    1 CANADA" : "  291 USA");
  state.cntyOn = size % 2 == 0;
  state.user2On = size % 3 != 0;
  engine::AwardList list, plain;
  try {
    Check(engine::CountLines(log.path) >= 0);
    engine::LineReader reader(log.path);
    if (engine::SkipHeader(reader)) {
      std::int64_t lines = 0;
      engine::ReadRecords(
          reader, state.recordText,
          [&](std::int64_t n, size_t) {
            Check(n == ++lines);
            return true;
          },
          [&] {
            // A length that is not a number stops a real run; here the next record goes on.
            const std::string record = state.recordText;
            bool failed = false, plainFailed = false;
            try {
              engine::AnalyzeRecord(state, list);
            } catch (const engine::AppError&) {
              failed = true;
            }
            try {
              PlainAnalysis(record, state, plain);
            } catch (const engine::AppError&) {
              plainFailed = true;
            }
            Check(failed == plainFailed);
            Check(Lines(list) == Lines(plain));
          });
    }
    if (list.Count() > 0) engine::AppendLines(output.path, list);
  } catch (const engine::AppError&) {
  }

  const auto& lines = list.Sorted();
  Check(lines.size() == list.Count());
  for (size_t i = 1; i < lines.size(); ++i)
    Check(Folded(*lines[i - 1]) < Folded(*lines[i]));
  for (const std::string* line : lines) {
    const std::string worked(engine::kStatusSeparator.data(), engine::kStatusSeparator.size());
    const size_t at = line->rfind(worked + state.workedLabel);
    if (at != std::string::npos && at + worked.size() + state.workedLabel.size() == line->size()) {
      Check(!list.Present(line->substr(0, at) + worked + state.confirmedLabel));
    }
  }
  return 0;
}
