#include "engine/awards/award_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/base/text.h"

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

// Folds `value` into a buffer reused between calls and hashes it, eight bytes at a time.
std::string_view Folded(std::string_view value, std::uint64_t& hash) {
  thread_local std::string key;
  key.resize(value.size());
  char* out = key.data();
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ value.size();
  size_t i = 0;
  for (; i + 8 <= value.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, value.data() + i, 8);
    word = FoldWord(word);
    std::memcpy(out + i, &word, 8);
    h = Mix(h, word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, value.data() + i, value.size() - i);
  tail = FoldWord(tail);
  std::memcpy(out + i, &tail, value.size() - i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  hash = h ^ (h >> 29);
  return key;
}

inline std::uint64_t Tag(std::uint64_t hash) {
  return hash & 0xFFFFFFFF00000000ull;
}

std::string FoldedCopy(std::string_view text) {
  std::string folded(text);
  for (char& c : folded)
    c = AsciiUpper(c);
  return folded;
}

}  // namespace

void AwardList::Clear() {
  entries_.clear();
  keys_.clear();
  spellings_.clear();
  slots_.clear();
  count_ = 0;
  confirmedCount_ = 0;
  lines_.clear();
  sorted_.clear();
  sortedValid_ = true;
}

void AwardList::SetLabels(std::string_view worked, std::string_view confirmed) {
  Clear();
  worked_.assign(worked);
  confirmed_.assign(confirmed);
  upgrades_ = !EqualsNoCase(worked_, confirmed_);
}

const AwardList::Entry* AwardList::Find(std::string_view key, std::uint64_t hash,
                                        size_t& slot) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  const std::uint64_t tag = Tag(hash);
  for (slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t content = slots_[slot];
    if (content == 0) return nullptr;
    if (Tag(content) != tag) continue;
    const Entry& entry = entries_[(content & 0xFFFFFFFFu) - 1];
    if (entry.hash == hash && KeyOf(entry) == key) return &entry;
  }
}

void AwardList::Grow() {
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

bool AwardList::InsertFolded(std::string_view key, std::uint64_t hash, std::string_view value,
                             bool confirmed) {
  size_t slot = 0;
  if (const Entry* found = Find(key, hash, slot)) {
    if (!confirmed || found->confirmed || !upgrades_) return false;
    Entry& entry = entries_[static_cast<size_t>(found - entries_.data())];
    entry.confirmed = true;
    ++confirmedCount_;
    if (SpellingOf(entry) != value) {
      entry.spellingAt = spellings_.size();
      spellings_.append(value);
    }
  } else {
    if ((entries_.size() + 1) * 2 > slots_.size()) {
      Grow();
      Find(key, hash, slot);
    }
    Entry& entry = entries_.emplace_back();
    entry.hash = hash;
    entry.keySize = static_cast<std::uint32_t>(key.size());
    entry.spellingAt = spellings_.size();
    entry.confirmed = confirmed;
    if (key.size() <= kShortKey) {
      std::memcpy(entry.shortKey, key.data(), key.size());
    } else {
      entry.keyAt = keys_.size();
      keys_.append(key);
    }
    spellings_.append(value);
    slots_[slot] = Tag(hash) | entries_.size();
    ++count_;
    if (confirmed) ++confirmedCount_;
  }
  sortedValid_ = false;
  return true;
}

bool AwardList::Insert(std::string_view value, bool confirmed) {
  std::uint64_t hash;
  const std::string_view key = Folded(value, hash);
  return InsertFolded(key, hash, value, confirmed);
}

void AwardList::Merge(const AwardList& later) {
  for (const Entry& entry : later.entries_)
    InsertFolded(later.KeyOf(entry), entry.hash, later.SpellingOf(entry), entry.confirmed);
}

bool AwardList::Present(std::string_view line) const {
  for (const bool confirmed : {false, true}) {
    const std::string& label = confirmed ? confirmed_ : worked_;
    const size_t tail = kStatusSeparator.size() + label.size();
    if (line.size() < tail) continue;
    const std::string_view end = line.substr(line.size() - tail);
    if (!end.starts_with(kStatusSeparator) ||
        !EqualsNoCase(end.substr(kStatusSeparator.size()), label))
      continue;
    std::uint64_t hash;
    size_t slot;
    const std::string_view key = Folded(line.substr(0, line.size() - tail), hash);
    const Entry* entry = Find(key, hash, slot);
    if (entry && (entry->confirmed == confirmed || !upgrades_)) return true;
  }
  return false;
}

const std::vector<const std::string*>& AwardList::Sorted() const {
  if (!sortedValid_) {
    // Sorted by the folded lines: the label after the value counts where one value begins
    // another.
    const std::string foldedWorked = std::string(kStatusSeparator) + FoldedCopy(worked_);
    const std::string foldedConfirmed = std::string(kStatusSeparator) + FoldedCopy(confirmed_);
    std::vector<std::string> folded;
    folded.reserve(entries_.size());
    lines_.clear();
    lines_.reserve(entries_.size());
    for (const Entry& entry : entries_) {
      folded.emplace_back(KeyOf(entry)).append(entry.confirmed ? foldedConfirmed : foldedWorked);
      lines_.emplace_back(SpellingOf(entry))
          .append(kStatusSeparator)
          .append(entry.confirmed ? confirmed_ : worked_);
    }
    std::vector<size_t> order(entries_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return folded[a] < folded[b]; });
    sorted_.clear();
    sorted_.reserve(order.size());
    for (size_t index : order)
      sorted_.push_back(&lines_[index]);
    sortedValid_ = true;
  }
  return sorted_;
}

}  // namespace engine
