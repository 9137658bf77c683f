#pragma once

#include <string>

namespace engine {

// What the analysis of a record reads: the entity looked for, the two status labels, the three
// award field switches, the confirmations that count and the band and mode filters. The window
// changes the labels and switches at any time, a run included; every record reads them afresh.
struct ConversionState {
  std::string entityTag;
  std::string workedLabel = "Worked";
  std::string confirmedLabel = "Confirm.";
  bool cntyOn = true;
  bool user2On = true;
  bool user3On = true;
  // A record is confirmed when a chosen source says so: a received card (QSL_RCVD), LoTW
  // (LOTW_QSL_RCVD) or eQSL (EQSL_QSL_RCVD).
  bool confirmByCard = true;
  bool confirmByLotw = false;
  bool confirmByEqsl = false;
  // The band and the mode chosen beside the entity (as the window names them: "20m", "FT8",
  // "Digital"); empty for all.
  std::string band;
  std::string mode;
};

}  // namespace engine
