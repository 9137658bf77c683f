#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/awards/reference_lists.h"

namespace engine {

// A log's DXCC value read as an entity code: once trimmed, digits only, leading zeros ignored
// ("291", "0291", " 6 "); nothing for anything else ("", "K", "29 1", more than 9 digits after
// the zeros). "0" reads as 0.
std::optional<int> ReadDxccCode(std::string_view value);

// The entities of the country list, by code, from its lines ("    1 CANADA", "    2 ABU AIL IS.
// (deleted)"): a line is the code (digits, after any blanks, a byte order mark on the first line
// too), a blank, and the entity's name, the rest of the line trimmed. A deleted entity's line ends
// in "(deleted)", in any case, and its name keeps it. The first line of a code wins; a line that
// starts with no code, has no name or a code beyond 9 digits is no entity.
class DxccEntities {
 public:
  DxccEntities() = default;
  explicit DxccEntities(std::span<const std::string> lines);

  // The name of the entity whose code the log's DXCC value `value` is (as ReadDxccCode reads it);
  // nothing for 0, a code the list doesn't hold, or a value that is no code. The name lasts as
  // long as this object.
  std::optional<std::string_view> NameOf(std::string_view value) const;
  std::optional<std::string_view> NameOfCode(int code) const;
  // The current entities (not deleted, not 0): their names in byte order.
  const ReferenceList& Current() const { return current_; }

 private:
  std::unordered_map<int, std::string> names_;
  ReferenceList current_;
};

// Whether an entity's name is that of a deleted one: it ends in "(deleted)", in any case.
bool IsDeletedEntity(std::string_view name);

}  // namespace engine
