#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text between a value and its status in an award line.
inline constexpr std::string_view kStatusSeparator = "     - ";

// The award list: one entry per value without regard to case (a to z fold onto A to Z), worked
// or confirmed, each written as a line "<value>     - <label>" and read back in the alphabetical
// order of those lines without regard to case. A value costs one lookup, in an open addressing
// hash table over the folded values; the lines are built, and sorted, when they are first asked
// for after a change.
class AwardList {
 public:
  // Empties the list; the labels stay.
  void Clear();
  // The labels of a worked and a confirmed value (the list empties).
  void SetLabels(std::string_view worked, std::string_view confirmed);
  // Adds `value`, worked or confirmed. A value present already keeps its first spelling and
  // stays confirmed; a worked one becomes confirmed, with this spelling, unless the two labels
  // are the same without regard to case. Returns whether the list changed.
  bool Insert(std::string_view value, bool confirmed);
  // Adds every value of `later`, a list of what followed this one's values in the log, as if its
  // values had been inserted here after this one's.
  void Merge(const AwardList& later);
  // Whether the line `line` (a value, the separator and a label) is in the list.
  bool Present(std::string_view line) const;
  size_t Count() const { return count_; }
  size_t ConfirmedCount() const { return confirmedCount_; }
  // The line at `index` in sorted order.
  const std::string& LineAt(size_t index) const { return *Sorted().at(index); }
  // Every line, in sorted order.
  const std::vector<const std::string*>& Sorted() const;

 private:
  // A value's key (the value with a to z in upper case) is kept in its entry when it is short,
  // as most are, so that a lookup finds it in the cache line it reads anyway.
  static constexpr size_t kShortKey = 24;
  struct Entry {
    std::uint64_t hash;
    size_t keyAt;       // a longer key: at keys_[keyAt, keyAt + keySize)
    size_t spellingAt;  // the value as it is written, at spellings_[spellingAt, + keySize)
    std::uint32_t keySize;
    bool confirmed;
    char shortKey[kShortKey];
  };

  std::string_view KeyOf(const Entry& entry) const {
    return {entry.keySize <= kShortKey ? entry.shortKey : keys_.data() + entry.keyAt,
            entry.keySize};
  }
  std::string_view SpellingOf(const Entry& entry) const {
    return {spellings_.data() + entry.spellingAt, entry.keySize};
  }
  // The entry of `key` (hashed to `hash`), or nullptr; `slot` is set to where it is or would go.
  const Entry* Find(std::string_view key, std::uint64_t hash, size_t& slot) const;
  bool InsertFolded(std::string_view key, std::uint64_t hash, std::string_view value,
                    bool confirmed);
  void Grow();

  std::vector<Entry> entries_;
  // The longer keys, one after another.
  std::string keys_;
  std::string spellings_;
  // 0: empty; otherwise the high half of the entry's hash beside its index plus one, so that a
  // lookup passes over the slots of other values without reading their entries.
  std::vector<std::uint64_t> slots_;
  size_t count_ = 0;
  size_t confirmedCount_ = 0;
  std::string worked_ = "Worked";
  std::string confirmed_ = "Confirm.";
  bool upgrades_ = true;  // whether a worked value becomes confirmed
  mutable std::vector<std::string> lines_;
  mutable std::vector<const std::string*> sorted_;
  mutable bool sortedValid_ = true;
};

}  // namespace engine
