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
    std::string key;   // the line with a to z in upper case
    std::string line;  // the line as it was added
    std::uint64_t hash;
    bool present;  // false once removed; the entry keeps its slot and is reused by a new Add
  };

  // The entry of `key` (hashed to `hash`), or nullptr; `slot` is set to where it is or would go.
  Entry* Find(const std::string& key, std::uint64_t hash, size_t& slot) const;
  void Grow();

  mutable std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;  // 0: empty; otherwise an index into entries_ plus one
  size_t count_ = 0;
  mutable std::vector<const std::string*> sorted_;
  mutable bool sortedValid_ = true;
};

}  // namespace engine
