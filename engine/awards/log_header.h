#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the header of an ADI log tells the analysis, gathered from its lines as they are read.
class LogHeader {
 public:
  // A line of the header (the last one up to its "<eoh>"): its PROGRAMID, read by the usual
  // length rules within the line, when no line before held one (the first decides).
  void See(std::string_view line);
  // The program that wrote the log, trimmed; nothing when the header names none.
  const std::optional<std::string>& ProgramId() const { return programId_; }

 private:
  std::optional<std::string> programId_;
};

// Whether a log whose header names `programId` as the program that wrote it is a report
// downloaded from LoTW, whose QSL_RCVD says what LoTW confirmed.
bool IsLotwReport(const std::optional<std::string>& programId);

}  // namespace engine
