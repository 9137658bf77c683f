#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

// Finds whether a field tag stands at a place of a record, comparing the record in upper case
// (a to z read as A to Z) with the tag as given: a letter of the tag matches in either case,
// every other byte only itself, and a tag that holds a lower-case letter matches nowhere. Tags
// of up to 32 bytes are compared eight bytes at a time.
class TagMatcher {
 public:
  explicit TagMatcher(std::string_view tag);

  // Whether the tag stands at `data[0, size)`'s start.
  bool At(const char* data, size_t size) const {
    if (size < size_ || !wordWise_ || (size_ < 8 && size < 8)) return AtByBytes(data, size);
    for (size_t k = 0; k < words_; ++k) {
      if (((Load(data + offset_[k]) | fold_[k]) ^ want_[k]) & care_) return false;
    }
    return true;
  }
  // Where a byte after "<" leads: the two cases of a letter share a slot (and a few other bytes
  // share it too), so that the tags that may stand at a "<" are found by the byte that follows.
  static int Slot(char c) { return (c | 0x20) & 63; }
  // The slot of the tag's second byte; -1 for a tag of one byte, which any byte may follow.
  int SecondSlot() const { return size_ < 2 ? -1 : Slot(second_); }

 private:
  static constexpr size_t kMaxWords = 4;

  static std::uint64_t Load(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
  }
  bool AtByBytes(const char* data, size_t size) const;

  std::string_view tag_;
  size_t size_;
  bool never_ = false;  // holds a lower-case letter
  char second_ = 0;
  // Words at 0, 8, 16 and so on, the last one ending with the tag; for each the bits that fold
  // a letter to lower case and what the folded bytes must be.
  bool wordWise_ = false;
  size_t words_ = 0;
  size_t offset_[kMaxWords] = {};
  std::uint64_t fold_[kMaxWords] = {}, want_[kMaxWords] = {};
  std::uint64_t care_ = ~0ull;  // for a tag shorter than eight bytes: the bytes compared
};

}  // namespace engine
