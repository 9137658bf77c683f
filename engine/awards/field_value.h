#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A field's length as written after its tag: the length text and where the value begins.
struct FieldLength {
  std::string_view text;     // the characters the length was read from, within the record
  std::optional<long> size;  // empty when the text is not a number
  size_t valueStart = 0;     // index of the value's first character (may lie past the end)
};

// Reads the length of the field whose tag (of `tagLength` characters, colon included) starts at
// index `tagStart` of `record`. One or two characters form the length ("5", "05", " 5", "+5",
// "$5", "x5", "X5", "-5"); three or more digits are read whole. A ":" after the length starts a
// data type indicator, and the value then begins after the next ">".
FieldLength ReadFieldLength(std::string_view record, size_t tagStart, size_t tagLength);

// The value of the field whose tag starts at `tagStart`: at most `size` characters from the
// value's start, empty for a length of zero or less. Throws AppError
// "'<length text>' is not a valid integer value" when the length is not a number.
std::string ExtractFieldValue(std::string_view record, std::string_view tag, size_t tagStart);
// The same, as a view of `record`.
std::string_view FieldValueView(std::string_view record, std::string_view tag, size_t tagStart);

}  // namespace engine
