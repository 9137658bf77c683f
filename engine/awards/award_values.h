#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/awards/award_table.h"

namespace engine {

// Adds to `values` what `choice` counts in the record text `record`, by its rule (the table's
// awards other than the three of Logger32, and fields typed by name): the field found by its tag
// in any case ("<MY_STATE:" is not "<STATE:"), its value read as the band's is (a length that is
// no number counts as absent); nothing when the field is missing or its value counts nothing; a
// list field gives each of its items.
void AwardValues(const AwardChoice& choice, std::string_view record,
                 std::vector<std::string>& values);

}  // namespace engine
