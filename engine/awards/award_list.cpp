#include "engine/awards/award_list.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The eight bytes of `word` with a to z in upper case, all at once: a byte is a lower-case
// letter when its low seven bits lie in 'a' to 'z' and its high bit is clear.
inline std::uint64_t FoldWord(std::uint64_t word) {
  const std::uint64_t low = word & ~kHighBits;
  const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;        // high bit: at least 'a'
  const std::uint64_t beyondZ = low + (0x80 - 'z' - 1) * kOnes;  // high bit: beyond 'z'
  const std::uint64_t lower = fromA & ~beyondZ & ~word & kHighBits;
  return word - (lower >> 2);  // 0x80 >> 2 is the 0x20 between the cases
}

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
  h = (h ^ word) * 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 32);
}

// Folds `line` into a buffer reused between calls and hashes it, eight bytes at a time.
std::string_view Folded(std::string_view line, std::uint64_t& hash) {
  thread_local std::string key;
  key.resize(line.size());
  char* out = key.data();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ line.size();
  size_t i = 0;
  for (; i + 8 <= line.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + i, 8);
    word = FoldWord(word);
    std::memcpy(out + i, &word, 8);
    h = Mix(h, word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, line.data() + i, line.size() - i);
  tail = FoldWord(tail);
  std::memcpy(out + i, &tail, line.size() - i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  hash = h ^ (h >> 29);
  return key;
}

inline std::uint64_t Tag(std::uint64_t hash) {
  return hash & 0xFFFFFFFF00000000ull;
}

}  // namespace

void AwardList::Clear() {
  entries_.clear();
  keys_.clear();
  slots_.clear();
  count_ = 0;
  sorted_.clear();
  sortedValid_ = true;
}

AwardList::Entry* AwardList::Find(std::string_view key, std::uint64_t hash, size_t& slot) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  const std::uint64_t tag = Tag(hash);
  for (slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t content = slots_[slot];
    if (content == 0) return nullptr;
    if (Tag(content) != tag) continue;
    Entry& entry = entries_[(content & 0xFFFFFFFFu) - 1];
    if (entry.hash == hash && KeyOf(entry) == key) return &entry;
  }
}

void AwardList::Grow() {
  // Removed entries go, and their folded lines with them.
  std::string keys;
  std::vector<Entry> kept;
  kept.reserve(entries_.size());
  for (Entry& entry : entries_) {
    if (!entry.present) continue;
    const std::string_view key = KeyOf(entry);
    entry.keyAt = keys.size();
    keys.append(key);
    kept.push_back(std::move(entry));
  }
  entries_ = std::move(kept);
  keys_ = std::move(keys);
  size_t size = 64;
  while (size < entries_.size() * 4)
    size *= 2;
  slots_.assign(size, 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    size_t slot = entries_[i].hash & (size - 1);
    while (slots_[slot] != 0)
      slot = (slot + 1) & (size - 1);
    slots_[slot] = Tag(entries_[i].hash) | (i + 1);
  }
}

bool AwardList::Add(std::string_view line) {
  std::uint64_t hash;
  const std::string_view key = Folded(line, hash);
  size_t slot = 0;
  if (Entry* entry = Find(key, hash, slot)) {
    if (entry->present) return false;
    entry->line.assign(line);
    entry->present = true;
  } else {
    if ((entries_.size() + 1) * 2 > slots_.size()) {
      Grow();
      Find(key, hash, slot);
    }
    entries_.push_back({keys_.size(), key.size(), hash, std::string(line), true});
    keys_.append(key);
    slots_[slot] = Tag(hash) | entries_.size();
  }
  ++count_;
  sortedValid_ = false;
  return true;
}

bool AwardList::Present(std::string_view line) const {
  std::uint64_t hash;
  size_t slot;
  const std::string_view key = Folded(line, hash);
  const Entry* entry = Find(key, hash, slot);
  return entry && entry->present;
}

bool AwardList::Remove(std::string_view line) {
  std::uint64_t hash;
  size_t slot;
  const std::string_view key = Folded(line, hash);
  Entry* entry = Find(key, hash, slot);
  if (!entry || !entry->present) return false;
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
    std::sort(present.begin(), present.end(),
              [this](const Entry* a, const Entry* b) { return KeyOf(*a) < KeyOf(*b); });
    sorted_.clear();
    sorted_.reserve(present.size());
    for (const Entry* entry : present)
      sorted_.push_back(&entry->line);
    sortedValid_ = true;
  }
  return sorted_;
}

}  // namespace engine
