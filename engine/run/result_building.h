#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/awards/award_list.h"
#include "engine/awards/conversion_state.h"
#include "engine/base/user_text.h"
#include "engine/run/output_lines.h"
#include "engine/run/run_result.h"

namespace engine {

// The title of the one list written while every ticked box counts its default.
inline constexpr const char* kOneListTitle = ENGINE_TEXT("engine", "Award's fields in Logger32");

// What the window shows of a run: a tab for each ticked box (one while every ticked box counts
// its default) with its rows in the order of `ordered`, the lines of `list` (sorted) and the
// items still needed, each with what the list's details kept of its contacts, as UTF-8.
// `captions` and the three words are the run's own, in UTF-8; `going` is asked every some
// thousand rows, and nothing is returned when it stops.
std::shared_ptr<RunResult> BuildRunResult(const AwardList& list, const OutputLines& ordered,
                                          const ConversionState& choices,
                                          const std::array<std::string, 3>& captions,
                                          const ListProgress& going);

}  // namespace engine
