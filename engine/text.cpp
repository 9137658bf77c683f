#include "engine/text.h"

#include <cstring>

namespace engine {

bool ContainsNoCase(std::string_view text, std::string_view lowerTag) {
  if (lowerTag.empty()) return true;
  if (text.size() < lowerTag.size()) return false;
  // Searched from the end: the marks looked for mostly close their line.
  const char first = lowerTag[0];  // "<": a character without case
  size_t span = text.size() - lowerTag.size() + 1;
  while (span > 0) {
    const void* hit = memrchr(text.data(), first, span);
    if (!hit) return false;
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    size_t i = 1;
    while (i < lowerTag.size() && AsciiLower(text[at + i]) == lowerTag[i])
      ++i;
    if (i == lowerTag.size()) return true;
    span = at;
  }
  return false;
}

void TrimControls(std::string& text) {
  auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t end = text.size();
  while (end > 0 && isControl(text[end - 1]))
    --end;
  size_t begin = 0;
  while (begin < end && isControl(text[begin]))
    ++begin;
  text.erase(end);
  text.erase(0, begin);
}

}  // namespace engine
