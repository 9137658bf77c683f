#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/awards/award_table.h"

namespace engine {

class DxccEntities;

// At most how many tags the awards of the three boxes read (a park's, summit's or WWFF area's
// award reads four).
inline constexpr int kMostAwardTags = 12;

// The tags an award reads ("<STATE:"; for grid squares "<VUCC_GRIDS:" then "<GRIDSQUARE:"; for
// parks "<POTA_REF:", "<SIG_INFO:", "<SIG:" and "<MY_SIG:", summits and WWFF areas likewise with
// their own field first): the table's awards other than the three of Logger32, and fields typed
// by name.
std::vector<std::string> AwardTagsOf(const AwardChoice& choice);

// Adds to `values` what `choice` counts in the record text `record`, by its rule: the field
// whose tag (found in any case: "<MY_STATE:" is not "<STATE:") starts at `at[i]` for the i-th of
// AwardTagsOf (npos: missing), its value read as the band's is (a length that is no number
// counts as absent); nothing when the field is missing or its value counts nothing; a list
// field gives each of its items.
// The awards that keep to some entities (US states and counties: the USA, Alaska and Hawaii;
// Canadian provinces: Canada) give nothing for a contact with another entity, or whose DXCC is
// no code; one without a DXCC field counts. The DXCC entities award takes each entity's name from
// `entities` (none: it counts nothing).
void AwardValues(const AwardChoice& choice, std::string_view record, const size_t* at,
                 std::vector<std::string>& values, const DxccEntities* entities = nullptr);

}  // namespace engine
