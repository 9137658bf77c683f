#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What a run found, for the message at its end.
struct RunFindings {
  size_t lines = 0;              // lines of the list written
  std::int64_t recordsRead = 0;  // records of the log
  std::int64_t ofTheEntity = 0;  // of those, contacts of the chosen entity (band and mode)
  bool bandOrMode = false;       // whether a band or a mode was chosen
  size_t confirmed = 0;          // lines of confirmed values
};

// The message at the end of a run: "Analize is finished!", a line feed and "<lines> records are
// saved.", then one more line: how many values are confirmed and how many worked only, or for an
// empty list why it is empty: no contact of the chosen entity among those read, or none of its
// contacts with a value in the ticked fields.
std::string SummaryText(const RunFindings& findings);

}  // namespace engine
