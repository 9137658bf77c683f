#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a run found, for the message at its end.
struct RunFindings {
  size_t lines = 0;               // lines of the list written
  std::int64_t recordsRead = 0;   // records of the log
  std::int64_t ofTheEntity = 0;   // of those, contacts of the chosen entity (band and mode)
  bool bandOrMode = false;        // whether a band or a mode was chosen
};

// The message at the end of a run: "Analize is finished!", a line feed and "<lines> records are
// saved."; for an empty list, one more line that tells why: no contact of the chosen entity
// among those read, or none of its contacts with a value in the ticked fields.
std::string SummaryText(const RunFindings& findings);

}  // namespace engine
