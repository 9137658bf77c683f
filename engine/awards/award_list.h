#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/awards/station_calls.h"
#include "engine/awards/value_details.h"

namespace engine {

// The text between a value and its status in an award line.
inline constexpr std::string_view kStatusSeparator = "     - ";

// Asked now and then during a long step over a list's values (a merge, a sort, a write), with
// how many values were gone through since it was last asked; false stops the step.
using ListProgress = std::function<bool(size_t values)>;

// The award list: one entry per value without regard to case (a to z fold onto A to Z), worked
// or confirmed, each written as a line "<value>     - <label>" and read back in the alphabetical
// order of those lines without regard to case. A value costs one lookup in an open addressing
// hash table whose slots hold the folded value itself when it is short (as most are), so that a
// lookup reads one slot and rarely more; the lines are built, and sorted, when they are first
// asked for after a change.
class AwardList {
 public:
  // Empties the list and gives its memory back; the labels stay.
  void Clear();
  // The labels of a worked and a confirmed value (the list empties).
  void SetLabels(std::string_view worked, std::string_view confirmed);
  // The same labels in another encoding: the values stay, each worked or confirmed as it was.
  void Relabel(std::string_view worked, std::string_view confirmed);
  // Adds `value`, worked or confirmed. A value present already keeps its first spelling and
  // stays confirmed; a worked one becomes confirmed, with this spelling, unless the two labels
  // are the same without regard to case. `contact`, when given, is what the value's details keep
  // of the contact that gave it; `sameContact` tells that it is the contact of the Insert before
  // (another value of the same record), which counts once for a value it gives twice. Returns
  // whether the list changed.
  bool Insert(std::string_view value, bool confirmed, const SeenContact* contact = nullptr,
              bool sameContact = false);
  // The order key of the contacts inserted from now on: their place in the log among those of
  // every list merged with this one (a smaller key came first; on equal keys the value inserted
  // or merged first came first). A value keeps the spelling and status of its first contact in
  // that order, and becomes confirmed with the spelling of its first confirmed one; its first
  // contact and its contact to submit are chosen in it too. So lists that hold parts of a log
  // merge to the same list in any order. 0 for all (as a list is made): the order inserted.
  void SetOrder(std::uint64_t order) { order_ = order; }
  // Adds every value of `later`, a list of other contacts of the log, as if its values had been
  // inserted here in the order their keys tell (SetOrder; on equal keys after this one's),
  // asking `going` (when given) every some thousand values. False when `going` stopped it: some
  // of the values are then added.
  bool Merge(const AwardList& later, const ListProgress& going = nullptr);
  // Makes room for `values` values at once, asking `going` (when given) every some thousand
  // slots; false when it stopped it.
  bool Reserve(size_t values, const ListProgress& going = nullptr);
  // A slot of this list's values and its value's hash.
  struct ShardSlot {
    std::uint32_t slot;
    std::uint64_t hash;
  };
  // The slots of this list's values by shard: a value's shard is given by its hash (the same in
  // every list), one of `shards` (at most 256).
  std::vector<std::vector<ShardSlot>> SlotsByShard(unsigned shards) const;
  // Adds the values of `other` in its slots `slots` (of one shard, SlotsByShard) as Merge adds
  // them, without its station calls.
  void MergeSlots(const AwardList& other, const std::vector<ShardSlot>& slots);
  // Whether the line `line` (a value, the separator and a label) is in the list.
  bool Present(std::string_view line) const;
  size_t Count() const { return count_; }
  const std::string& WorkedLabel() const { return worked_; }
  const std::string& ConfirmedLabel() const { return confirmed_; }
  size_t ConfirmedCount() const { return confirmedCount_; }
  // The line at `index` in sorted order.
  const std::string& LineAt(size_t index) const { return *Sorted().at(index); }
  // Every line, in sorted order.
  const std::vector<const std::string*>& Sorted() const;
  // The place in Sorted() of the line `line` points at, or npos for a line that is not the list's.
  size_t SortedIndexOf(const std::string* line) const;
  // What the line at `index` of Sorted() is: its value's entry in Details(), and whether it is
  // confirmed.
  std::uint32_t SortedEntry(size_t index) const {
    Sort();
    return sortedEntries_.at(index);
  }
  bool SortedConfirmed(size_t index) const {
    Sort();
    return sortedConfirmed_.at(index);
  }
  // What the contacts of each value were, by the entry of the value.
  const ValueDetails& Details() const { return details_; }
  // The calls the contacts of the list were made under.
  const StationCalls& Stations() const { return stations_; }
  StationCalls& Stations() { return stations_; }
  // Sorts the lines for Sorted() when a change made them stale, asking `going` (when given) every
  // some thousand values. False when `going` stopped it: the sort is then done again when asked.
  bool Sort(const ListProgress& going = nullptr) const;

 private:
  // A slot: empty (not used), or a value's folded key (in the slot when it is short,
  // else in keys_ from the offset kept in its first bytes), the high half of its hash and whether
  // it is confirmed. 32 bytes: two to a cache line.
  struct Slot {
    std::uint32_t hashHigh;
    std::uint16_t used;  // 1 when the slot holds a value
    std::uint8_t confirmed;
    std::uint8_t longKey;
    std::uint32_t keySize;
    char key[20];
  };
  static_assert(sizeof(Slot) == 32);
  static constexpr size_t kInlineKey = sizeof(Slot::key);

  std::string_view KeyOf(const Slot& slot) const;
  // The slot of `key` (hashed to `hash`), or the empty slot where it would go.
  size_t Find(std::string_view key, std::uint64_t hash) const;
  // Returns whether the list changed; `slotAt` gets the value's slot.
  bool InsertFolded(std::string_view key, std::uint64_t hash, std::string_view value,
                    bool confirmed, std::uint64_t order, size_t& slotAt);
  void Fill(Slot& slot, std::string_view key, std::uint64_t hash, bool confirmed);
  // Adds the value of `other`'s slot `i` (its key hashed to `hash`) and its details.
  void MergeSlot(const AwardList& other, size_t i, std::uint64_t hash);
  void Grow();
  // The table of `size` slots (a power of two) that holds the values, asking `going` (when
  // given) every some thousand slots; false when it stopped it: the table is then as it was.
  bool Rehash(size_t size, const ListProgress& going);
  // The slots for `values` values at most seven tenths full.
  static size_t SlotsFor(size_t values);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> entryAt_;  // each slot's entry in details_
  // Where the spelling of each value is in spellings_, and the order key of the contact that
  // gave it, by its entry.
  struct Spelling {
    std::uint64_t at;
    std::uint64_t order;
  };
  std::vector<Spelling> spellingAt_;
  std::uint64_t order_ = 0;
  ValueDetails details_;
  StationCalls stations_;
  std::string keys_;       // the longer keys, one after another
  std::string spellings_;  // the values as written, one after another
  size_t count_ = 0;
  size_t confirmedCount_ = 0;
  std::string worked_ = "Worked";
  std::string confirmed_ = "Confirm.";
  bool upgrades_ = true;             // whether a worked value becomes confirmed
  std::uint32_t contactNumber_ = 0;  // the number of the last contact inserted
  // The folded form of the value looked up last, kept for the next (a list is used by one thread
  // at a time).
  mutable std::string folded_;
  mutable std::vector<std::string> lines_;
  mutable std::vector<const std::string*> sorted_;
  mutable std::vector<std::uint32_t> sortedEntries_;
  mutable std::vector<bool> sortedConfirmed_;
  mutable bool sortedValid_ = true;
};

}  // namespace engine
