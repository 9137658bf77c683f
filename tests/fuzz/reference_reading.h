#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A second reading of a log, written from the program's rules alone and sharing no code with the
// engine: slow and plain, for the fuzzer to hold the engine's results against.
namespace reference {

struct Choices {
  std::string countryLine;
  bool cnty = true, user2 = true, user3 = true;
  // The confirmations that count: QSL card, LoTW, eQSL.
  bool card = true, lotw = false, eqsl = false;
  std::string worked = "Worked", confirmed = "Confirm.";
  // The band and the mode chosen ("20m", "FT8", "Digital"); empty for all.
  std::string band, mode;
};

struct Result {
  // Whether records were read: after a header, or from the first line of a log without one.
  bool headerFound = false;
  bool noHeader = false;
  // The message of the length that stopped the run, if one did.
  std::optional<std::string> error;
  // The award list when the run ended (or stopped), in its sorted order.
  std::vector<std::string> lines;
};

// The entity tag built from a country line.
std::string EntityTag(std::string_view countryLine);

// What a run over `log` collects.
Result Read(std::string_view log, const Choices& choices);

// What an output file that held `before` holds after `lines` are appended.
std::string Appended(std::string before, const std::vector<std::string>& lines);

}  // namespace reference
