#pragma once

#include <string_view>

#include "engine/awards/award_list.h"
#include "engine/awards/conversion_state.h"

namespace engine {

// When the boxes do not all count their defaults, each box keeps a list of its own: its lines
// begin with one byte, this for the first box and the next values for the others, which sorts
// the lists in box order and is never written.
inline constexpr char kFirstListMark = 1;

// Analyses the record text `record` with the bytes 0 to 32 at both ends left out: when it holds
// the entity tag (or every entity is wanted), adds one line for each value of each switched-on
// box's award, worked or confirmed (the list's labels name them). Throws AppError for a field
// length that is not a number; the record then adds nothing. `tailFound` tells that the caller has
// found EntityTagTail in the record's lines already, so that the quick search for it is not made
// again. Returns whether the record is a contact of the entity, made on the band and in the mode
// chosen.
bool AnalyzeRecord(const ConversionState& state, AwardList& list, std::string_view record,
                   bool tailFound = false);

// The part of an entity tag after its last letter. Found in the upper-case copy of a record at
// some place, the tag leaves this part unchanged in the record itself, so a record without it
// can't hold the tag; nor can the raw lines of one, as the part holds no line end or space.
std::string_view EntityTagTail(std::string_view entityTag);

}  // namespace engine
