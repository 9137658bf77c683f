/*
 * Keeps a set of lines that are equal when their folded forms match, and reads them back in folded
 * order. Add, Present and Remove fold and hash the line, then probe slots_, whose numbers lead
 * into entries_. Changes to the set mark the sorted view stale, and Sorted rebuilds it on demand
 * with pointers into entries_, so a later Add can leave earlier pointers dangling.
 */
#include "engine/award_list.h"

#include <algorithm>
#include <cstring>

#include "engine/text.h"

namespace engine {
namespace {

// Folds `line` into a buffer reused between calls and hashes it, eight bytes at a time.
const std::string& Folded(std::string_view line, std::uint64_t& hash) {
  // The next call on the same thread overwrites this buffer, so a key that must last has to be
  // copied, as Add does.
  thread_local std::string key;
  key.resize(line.size());
  FoldToUpper(line.data(), line.size(), key.data());
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
  size_t i = 0;
  for (; i + 8 <= key.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, key.data() + i, 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  }
  std::uint64_t tail = 0;
  // Copies the 0 to 7 bytes left over: a 13-byte key gives one full word and a 5-byte tail padded
  // with zeros.
  std::memcpy(&tail, key.data() + i, key.size() - i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  hash = h ^ (h >> 29);
  return key;
}

}  // namespace

void AwardList::Clear() {
  entries_.clear();
  slots_.clear();
  count_ = 0;
  sorted_.clear();
  sortedValid_ = true;
}

AwardList::Entry* AwardList::Find(const std::string& key, std::uint64_t hash, size_t& slot) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  // Ends only because Add keeps at least half the slots empty, counting removed entries too.
  for (slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t index = slots_[slot];
    if (index == 0) return nullptr;
    Entry& entry = entries_[index - 1];
    if (entry.hash == hash && entry.key == key) return &entry;
  }
}

void AwardList::Grow() {
  // Erasing shifts the indexes that slots_ holds, so the whole table is rebuilt from the stored
  // hashes.
  std::erase_if(entries_, [](const Entry& e) { return !e.present; });
  size_t size = 64;
  while (size < entries_.size() * 4)
    size *= 2;
  slots_.assign(size, 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    size_t slot = entries_[i].hash & (size - 1);
    while (slots_[slot] != 0)
      slot = (slot + 1) & (size - 1);
    slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

bool AwardList::Add(std::string_view line) {
  std::uint64_t hash;
  const std::string& key = Folded(line, hash);
  size_t slot = 0;
  if (Entry* entry = Find(key, hash, slot)) {
    if (entry->present) return false;
    entry->line.assign(line);
    entry->present = true;
  } else {
    // With 64 slots, the 33rd entry triggers growth (66 > 64); 32 surviving entries then get 128
    // slots.
    if ((entries_.size() + 1) * 2 > slots_.size()) {
      Grow();
      // Growing moved everything, so the earlier slot is stale.
      Find(key, hash, slot);
    }
    entries_.push_back({key, std::string(line), hash, true});
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
  }
  ++count_;
  sortedValid_ = false;
  return true;
}

bool AwardList::Present(std::string_view line) const {
  std::uint64_t hash;
  size_t slot;
  const std::string& key = Folded(line, hash);
  const Entry* entry = Find(key, hash, slot);
  return entry && entry->present;
}

bool AwardList::Remove(std::string_view line) {
  std::uint64_t hash;
  size_t slot;
  const std::string& key = Folded(line, hash);
  Entry* entry = Find(key, hash, slot);
  if (!entry || !entry->present) return false;
  // Keeping the entry leaves probe chains that run through its slot unbroken.
  entry->present = false;
  entry->line.clear();
  --count_;
  sortedValid_ = false;
  return true;
}

const std::vector<const std::string*>& AwardList::Sorted() const {
  if (!sortedValid_) {
    std::vector<const Entry*> present;
    present.reserve(count_);
    for (const Entry& entry : entries_) {
      if (entry.present) present.push_back(&entry);
    }
    std::sort(present.begin(), present.end(), [](const Entry* a, const Entry* b) {
      return std::string_view(a->key) < std::string_view(b->key);
    });
    sorted_.clear();
    sorted_.reserve(present.size());
    for (const Entry* entry : present)
      sorted_.push_back(&entry->line);
    sortedValid_ = true;
  }
  return sorted_;
}

}  // namespace engine
