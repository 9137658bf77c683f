#include "engine/run/summary.h"

namespace engine {

std::string SummaryText(const RunFindings& f) {
  std::string text = "Analize is finished!\n" + std::to_string(f.lines) + " records are saved.";
  if (f.lines > 0) {
    return text + "\n" + std::to_string(f.confirmed) + " confirmed, " +
           std::to_string(f.lines - f.confirmed) + " worked only.";
  }
  const char* chosen = f.bandOrMode ? "the chosen entity, band and mode" : "the chosen entity";
  if (f.ofTheEntity == 0) {
    text += "\nNo contact of " + std::string(chosen) + " among the " +
            std::to_string(f.recordsRead) + " read.";
  } else {
    text += "\n" + std::to_string(f.ofTheEntity) + " contacts of " + chosen +
            ", none with a value in the ticked fields.";
  }
  return text;
}

}  // namespace engine
