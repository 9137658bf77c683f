/*
 * Moves a line reader past a log's header, then gathers the lines that follow into records.
 */
#include "engine/record_reader.h"

#include "engine/text.h"

namespace engine {

bool SkipHeader(LineReader& reader) {
  for (;;) {
    const bool found = ContainsNoCase(reader.ReadLine(), "<eoh>");
    // Tested before `found`: an "<eoh>" on the last line has no records behind it, so it fails
    // too.
    if (reader.AtEnd()) return false;
    if (found) return true;
  }
}

void ReadRecords(LineReader& reader, std::string& recordText,
                 const std::function<bool(std::int64_t, size_t)>& onLine,
                 const std::function<void()>& onRecord) {
  recordText.clear();
  std::int64_t linesRead = 0;
  do {
    const std::string_view line = reader.ReadLine();
    const bool closesRecord = ContainsNoCase(line, "<eor>");
    recordText += ' ';
    recordText += line;
    // A stop here skips `onRecord` even when this line closes the record.
    if (!onLine(++linesRead, line.size())) return;
    if (closesRecord) {
      onRecord();
      recordText.clear();
    }
  } while (!reader.AtEnd());
}

}  // namespace engine
