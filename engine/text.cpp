#include "engine/text.h"

#include <cstring>

namespace engine {

bool ContainsNoCase(std::string_view text, std::string_view lowerTag) {
  if (lowerTag.empty())
    return true;
  const char first = lowerTag[0];  // "<": a character without case
  const char* p = text.data();
  const char* const last = text.data() + text.size();
  while (static_cast<size_t>(last - p) >= lowerTag.size()) {
    const void* hit = std::memchr(p, first, static_cast<size_t>(last - p) - lowerTag.size() + 1);
    if (!hit)
      return false;
    p = static_cast<const char*>(hit);
    size_t i = 1;
    while (i < lowerTag.size() && AsciiLower(p[i]) == lowerTag[i])
      ++i;
    if (i == lowerTag.size())
      return true;
    ++p;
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
