#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The award list: lines unique without regard to case (a to z fold onto A to Z), read back in
// alphabetical order without regard to case. Lookups and inserts take constant time (an open
// addressing hash table over the folded lines); the sorted order is built when it is first asked
// for after a change.
class AwardList {
 public:
  void Clear();
  // Adds `line` unless a line equal to it without regard to case is present.
  bool Add(std::string_view line);
  bool Present(std::string_view line) const;
  // Removes the line equal to `line` without regard to case, if any.
  bool Remove(std::string_view line);
  size_t Count() const { return count_; }
  // The line at `index` in sorted order.
  const std::string& LineAt(size_t index) const { return *Sorted().at(index); }
  // Every line, in sorted order.
  const std::vector<const std::string*>& Sorted() const;

 private:
  struct Entry {
    size_t keyAt;  // the line with a to z in upper case, at keys_[keyAt, keyAt + keySize)
    size_t keySize;
    std::uint64_t hash;
    std::string line;  // the line as it was added
    bool present;      // false once removed; the entry keeps its slot and is reused by a new Add
  };

  std::string_view KeyOf(const Entry& entry) const {
    return {keys_.data() + entry.keyAt, entry.keySize};
  }
  // The entry of `key` (hashed to `hash`), or nullptr; `slot` is set to where it is or would go.
  Entry* Find(std::string_view key, std::uint64_t hash, size_t& slot) const;
  void Grow();

  mutable std::vector<Entry> entries_;
  // The folded lines of all entries, one after another: kept together, a lookup's comparison
  // finds them in the processor's cache more often than lines of their own would be.
  std::string keys_;
  // 0: empty; otherwise the high half of the entry's hash beside its index plus one, so that a
  // lookup passes over the slots of other lines without reading their entries.
  std::vector<std::uint64_t> slots_;
  size_t count_ = 0;
  mutable std::vector<const std::string*> sorted_;
  mutable bool sortedValid_ = true;
};

}  // namespace engine
