#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/run_result.h"

namespace result_testing {

// The bit of the band named `name` in a result's band masks.
std::uint64_t BandBit(const char* name);

// A small result of two boxes, by hand:
//  "CNTY" (with a list): Alpha confirmed on 20m (worked on 40m too), Beta worked on 40m, Gamma
//   needed and not written, Delta confirmed on 10m and 20m, Epsilon needed and written, and
//   Zeta, off the list, worked on 40m;
//  "USER2" (no list): X1 confirmed on 20m, X2 worked on 80m.
// The log's bands: 80m, 40m, 20m and 10m.
std::shared_ptr<engine::RunResult> SampleResult(const std::string& outputPath = "out.txt");
// The calls to chase of SampleResult's tab `tab`, by row, as its contacts would give them: Beta
// "DL1XYZ, F5AAA", Zeta "W1AW", X2 "EA1AA".
std::vector<std::string> SampleChase(int tab);

// A result of one box with `values` values worked on twelve bands, every third confirmed, every
// seventh needed (and not written).
std::shared_ptr<engine::RunResult> LargeResult(int values);

}  // namespace result_testing
