#pragma once

#include <string>
#include <string_view>

namespace engine {

// Letters a to z and A to Z are the only ones whose case changes.
inline char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Writes `size` bytes of `in` to `out` with a to z in upper case; the two must not overlap.
inline void FoldToUpper(const char* __restrict in, size_t size, char* __restrict out) {
  for (size_t i = 0; i < size; ++i)
    out[i] = AsciiUpper(in[i]);
}

// Whether `text` contains `tag`, comparing without regard to case; `tag` is given in lower case.
bool ContainsNoCase(std::string_view text, std::string_view lowerTag);

// `text` without the bytes from 0 to 32 at both ends.
std::string_view TrimmedControls(std::string_view text);

}  // namespace engine
