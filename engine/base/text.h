#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a UTF-8 text may begin with to say so; it belongs to no line's or value's text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Letters a to z and A to Z are the only ones whose case changes.
inline char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Whether `text` contains `tag`, comparing without regard to case; `tag` is given in lower case.
bool ContainsNoCase(std::string_view text, std::string_view lowerTag);

// Whether `a` and `b` are equal without regard to the case of a to z.
bool EqualsNoCase(std::string_view a, std::string_view b);

// `text` without the spaces, tabs, CRs and LFs at both ends.
std::string_view TrimmedBlanks(std::string_view text);

// `text` without the bytes from 0 to 32 at both ends.
std::string_view TrimmedControls(std::string_view text);

}  // namespace engine
