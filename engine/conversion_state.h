#pragma once

#include <string>

namespace engine {

// What the analysis of a record reads: the record text, the entity looked for, the two status
// labels and the three award field switches. The window changes the labels and switches at any
// time, a run included; every record reads them afresh.
struct ConversionState {
  std::string recordText;
  std::string entityTag;
  std::string workedLabel = "Worked";
  std::string confirmedLabel = "Confirm.";
  bool cntyOn = true;
  bool user2On = true;
  bool user3On = true;
};

}  // namespace engine
