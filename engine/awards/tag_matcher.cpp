#include "engine/awards/tag_matcher.h"

#include <bit>
#include <cstring>

#include "engine/base/text.h"

namespace engine {
namespace {

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

static_assert(std::endian::native == std::endian::little, "words are read little endian");

std::uint64_t LoadWord(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

}  // namespace

TagMatcher::TagMatcher(std::string_view tag) : tag_(tag), size_(tag.size()) {
  for (char c : tag)
    never_ = never_ || IsLower(c);
  if (size_ >= 2) second_ = tag[1];
  if (never_ || size_ > 8 * kMaxWords || size_ == 0) return;  // compared byte by byte
  wordWise_ = true;
  words_ = (size_ + 7) / 8;
  char want[8 * kMaxWords] = {}, fold[8 * kMaxWords] = {};
  for (size_t i = 0; i < size_; ++i) {
    fold[i] = IsUpper(tag[i]) ? 0x20 : 0;
    want[i] = static_cast<char>(tag[i] | fold[i]);
  }
  for (size_t k = 0; k < words_; ++k) {
    offset_[k] = size_ < 8 ? 0 : (k + 1 == words_ ? size_ - 8 : 8 * k);
    fold_[k] = LoadWord(fold + offset_[k]);
    want_[k] = LoadWord(want + offset_[k]);
  }
  if (size_ < 8) care_ = (1ull << (8 * size_)) - 1;  // the first bytes in memory: little endian
}

bool TagMatcher::AtByBytes(const char* data, size_t size) const {
  if (never_ || size < size_ || size_ == 0) return false;
  for (size_t i = 0; i < size_; ++i) {
    if (AsciiUpper(data[i]) != tag_[i]) return false;
  }
  return true;
}

}  // namespace engine
