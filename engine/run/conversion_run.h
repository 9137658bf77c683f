#pragma once

#include <string>

#include "engine/awards/award_list.h"
#include "engine/awards/conversion_state.h"
#include "engine/run/run_host.h"

namespace engine {

// The Start command: reads the source file of `host`, collects the award list of the selected
// entity and appends it to the output file, reporting through `host`. Errors that stop the run
// (files that can't be opened, read or written; a length that is not a number) leave as AppError.
void RunConversion(RunHost& host, ConversionState& state, AwardList& list);

}  // namespace engine
