/*
 * Searches, compares and trims text byte by byte, changing case only for ASCII letters; the
 * trimming functions return views into the caller's bytes and copy nothing.
 */
#include "engine/base/text.h"

namespace engine {

bool ContainsNoCase(std::string_view text, std::string_view lowerTag) {
  if (lowerTag.empty()) return true;
  if (text.size() < lowerTag.size()) return false;
  // Searched from the end: the marks looked for mostly close their line. The first character
  // ("<") has no case.
  size_t at = text.size() - lowerTag.size();
  // Starting at the last place where the whole tag fits and moving only left keeps text[at + i]
  // within the text.
  while ((at = text.rfind(lowerTag[0], at)) != std::string_view::npos) {
    size_t i = 1;
    while (i < lowerTag.size() && AsciiLower(text[at + i]) == lowerTag[i])
      ++i;
    if (i == lowerTag.size()) return true;
    // Place 0 is the last candidate: going on from it would wrap `at` round and search from the
    // end again.
    if (at-- == 0) break;
  }
  return false;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::string_view TrimmedBlanks(std::string_view text) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t first = 0, end = text.size();
  while (first < end && isBlank(text[first]))
    ++first;
  while (end > first && isBlank(text[end - 1]))
    --end;
  return text.substr(first, end - first);
}

std::string_view TrimmedControls(std::string_view text) {
  auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isControl(text.back()))
    text.remove_suffix(1);
  while (!text.empty() && isControl(text.front()))
    text.remove_prefix(1);
  return text;
}

}  // namespace engine
