#include "engine/awards/award_list.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// Folds `value` into `out` (when given) and hashes the folded bytes, eight at a time. A key
// folded already hashes the same without `out`.
std::uint64_t FoldAndHash(std::string_view value, char* out) {
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ value.size();
  size_t i = 0;
  for (; i + 8 <= value.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, value.data() + i, 8);
    word = FoldWord(word);
    if (out) std::memcpy(out + i, &word, 8);
    h = Mix(h, word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, value.data() + i, value.size() - i);
  tail = FoldWord(tail);
  if (out) std::memcpy(out + i, &tail, value.size() - i);
  h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
  return h ^ (h >> 29);
}

// Folds `value` into `key` (a buffer reused between calls) and hashes it.
std::string_view Folded(std::string_view value, std::uint64_t& hash, std::string& key) {
  key.resize(value.size());
  hash = FoldAndHash(value, key.data());
  return key;
}

// How many values a long step goes through between two questions whether to go on: some
// tenths of a millisecond of work.
constexpr size_t kStepValues = 4096;

// Sorts `order` by `before`, on which no two values tie, asking `going` (when given) after every
// step of kStepValues (a list shorter than that is sorted at once): runs of a step are sorted
// each, then merged two by two until one is left.
template <typename T, typename Before>
bool SortInSteps(std::vector<T>& order, const Before& before, const ListProgress& going) {
  const size_t n = order.size();
  for (size_t at = 0; at < n; at += kStepValues) {
    const size_t end = std::min(n, at + kStepValues);
    std::sort(order.begin() + static_cast<std::ptrdiff_t>(at),
              order.begin() + static_cast<std::ptrdiff_t>(end), before);
    if (going && end - at == kStepValues && !going(kStepValues)) return false;
  }
  if (n <= kStepValues) return true;
  // The room for the merged runs is touched a step at a time, as everything else here.
  std::vector<T> merged;
  merged.reserve(n);
  while (merged.size() < n) {
    const size_t size = merged.size();
    merged.resize(std::min(n, size + kStepValues));
    if (going && !going(merged.size() - size)) return false;
  }
  for (size_t width = kStepValues; width < n; width *= 2) {
    for (size_t low = 0; low < n; low += 2 * width) {
      const size_t middle = std::min(n, low + width), high = std::min(n, low + 2 * width);
      size_t a = low, b = middle, out = low;
      while (out < high) {
        const size_t stepEnd = std::min(high, out + kStepValues);
        const size_t from = out;
        while (out < stepEnd) {
          merged[out++] =
              b == high || (a < middle && before(order[a], order[b])) ? order[a++] : order[b++];
        }
        if (going && !going(out - from)) return false;
      }
    }
    order.swap(merged);
  }
  return true;
}

// A value to sort: the first 16 bytes of its folded line (zeros after a shorter one) as two
// numbers that compare as the bytes do, and its slot. Most values differ within them, so that a
// comparison reads these 16 bytes beside each other rather than two slots anywhere in the table.
struct SortKey {
  std::uint64_t head, next;
  std::uint32_t slot;
};

std::uint64_t BigEndian(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
  return word;
}

// The sort key of the line `key` + `tail` in the slot `slot`.
SortKey KeyToSort(std::string_view key, std::string_view tail, size_t slot) {
  char bytes[16] = {};
  const size_t fromKey = std::min(key.size(), sizeof bytes);
  std::memcpy(bytes, key.data(), fromKey);
  std::memcpy(bytes + fromKey, tail.data(), std::min(tail.size(), sizeof bytes - fromKey));
  return {BigEndian(bytes), BigEndian(bytes + 8), static_cast<std::uint32_t>(slot)};
}

std::string FoldedCopy(std::string_view text) {
  std::string folded(text);
  for (char& c : folded)
    c = AsciiUpper(c);
  return folded;
}

}  // namespace

void AwardList::Clear() {
  // The memory goes back, not only the values: a list of millions of values holds hundreds of
  // megabytes that the next run (or nothing at all) may need.
  std::vector<Slot>().swap(slots_);
  std::vector<Spelling>().swap(spellingAt_);
  order_ = 0;
  std::vector<std::uint32_t>().swap(entryAt_);
  stations_ = StationCalls();
  ValueDetails none;
  std::swap(details_, none);
  std::string().swap(keys_);
  std::string().swap(spellings_);
  count_ = 0;
  confirmedCount_ = 0;
  contactNumber_ = 0;
  std::vector<std::string>().swap(lines_);
  std::vector<const std::string*>().swap(sorted_);
  std::vector<std::uint32_t>().swap(sortedEntries_);
  std::vector<bool>().swap(sortedConfirmed_);
  sortedValid_ = true;
}

void AwardList::SetLabels(std::string_view worked, std::string_view confirmed) {
  Clear();
  worked_.assign(worked);
  confirmed_.assign(confirmed);
  upgrades_ = !EqualsNoCase(worked_, confirmed_);
}

void AwardList::Relabel(std::string_view worked, std::string_view confirmed) {
  worked_.assign(worked);
  confirmed_.assign(confirmed);
  sortedValid_ = false;
}

std::string_view AwardList::KeyOf(const Slot& slot) const {
  if (!slot.longKey) return {slot.key, slot.keySize};
  std::uint64_t at;
  std::memcpy(&at, slot.key, sizeof at);
  return {keys_.data() + at, slot.keySize};
}

size_t AwardList::Find(std::string_view key, std::uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const auto high = static_cast<std::uint32_t>(hash >> 32);
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.used) return i;
    if (slot.hashHigh == high && slot.keySize == key.size() && KeyOf(slot) == key) return i;
  }
}

void AwardList::Fill(Slot& slot, std::string_view key, std::uint64_t hash, bool confirmed) {
  slot = Slot{};
  slot.hashHigh = static_cast<std::uint32_t>(hash >> 32);
  slot.used = 1;
  slot.confirmed = confirmed;
  slot.keySize = static_cast<std::uint32_t>(key.size());
  if (key.size() <= kInlineKey) {
    std::memcpy(slot.key, key.data(), key.size());
  } else {
    slot.longKey = 1;
    const std::uint64_t at = keys_.size();
    std::memcpy(slot.key, &at, sizeof at);
    keys_.append(key);
  }
}

size_t AwardList::SlotsFor(size_t values) {
  size_t size = 64;
  while (values * 10 > size * 7)
    size *= 2;
  return size;
}

void AwardList::Grow() {
  // At most half full once grown.
  size_t size = 64;
  while (size < (count_ + 1) * 2)
    size *= 2;
  Rehash(size, nullptr);
}

bool AwardList::Rehash(size_t size, const ListProgress& going) {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> entryAt;
  // Room made at once and filled a step at a time: the memory of a large table is first
  // touched in steps that the caller is asked between.
  slots.reserve(size);
  entryAt.reserve(size);
  for (size_t at = 0; at < size; at += kStepValues) {
    const size_t end = std::min(size, at + kStepValues);
    slots.resize(end, Slot{});
    entryAt.resize(end);
    if (going && end - at == kStepValues && !going(kStepValues)) return false;
  }
  for (size_t from = 0; from < slots_.size(); ++from) {
    if (going && (from + 1) % kStepValues == 0 && !going(kStepValues)) return false;
    if (!slots_[from].used) continue;
    // The hash made again from the key: keeping it would cost every slot eight bytes more.
    size_t to = FoldAndHash(KeyOf(slots_[from]), nullptr) & (size - 1);
    while (slots[to].used)
      to = (to + 1) & (size - 1);
    slots[to] = slots_[from];
    entryAt[to] = entryAt_[from];
  }
  slots_ = std::move(slots);
  entryAt_ = std::move(entryAt);
  return true;
}

bool AwardList::InsertFolded(std::string_view key, std::uint64_t hash, std::string_view value,
                             bool confirmed, std::uint64_t order, size_t& slotAt) {
  // At most seven tenths full: few slots, so that they stay in the processor's cache, and still
  // few neighbours looked at before a value's own slot.
  if ((count_ + 1) * 10 > slots_.size() * 7) Grow();
  const size_t i = Find(key, hash);
  slotAt = i;
  Slot& slot = slots_[i];
  if (slot.used) {
    Spelling& spelling = spellingAt_[entryAt_[i]];
    const bool was = slot.confirmed != 0;
    // Where a worked value becomes confirmed, a confirmed contact comes before every worked one;
    // else only the earlier contact takes the value's spelling and status.
    const bool earlier = order < spelling.order;
    const bool takes = upgrades_ ? (confirmed && !was) || (confirmed == was && earlier) : earlier;
    if (!takes) return false;
    if (confirmed != was) {
      slot.confirmed = confirmed;
      if (confirmed) {
        ++confirmedCount_;
      } else {
        --confirmedCount_;
      }
    }
    spelling.order = order;
    if (std::string_view(spellings_.data() + spelling.at, value.size()) != value) {
      spelling.at = spellings_.size();
      spellings_.append(value);
    }
  } else {
    Fill(slot, key, hash, confirmed);
    entryAt_[i] = static_cast<std::uint32_t>(details_.Size());
    details_.AddEntry();
    spellingAt_.push_back({spellings_.size(), order});
    spellings_.append(value);
    ++count_;
    if (confirmed) ++confirmedCount_;
  }
  sortedValid_ = false;
  return true;
}

bool AwardList::Insert(std::string_view value, bool confirmed, const SeenContact* contact,
                       bool sameContact) {
  std::uint64_t hash;
  const std::string_view key = Folded(value, hash, folded_);
  size_t slot;
  const bool changed = InsertFolded(key, hash, value, confirmed, order_, slot);
  if (contact) {
    if (!sameContact || contactNumber_ == 0) {
      if (++contactNumber_ == 0) {
        // The numbers begin again (after four thousand million contacts).
        details_.ForgetContacts();
        contactNumber_ = 1;
      }
    }
    details_.See(entryAt_[slot], *contact, contactNumber_, order_);
  }
  return changed;
}

bool AwardList::Merge(const AwardList& later, const ListProgress& going) {
  // Room for the values of both first. `later`'s values come in the order of its slots, which
  // is the order of their places here too (the hash is the same): a table that grew on the way
  // would have, where they went first, more values than slots, and they would pile up there in
  // one run of full slots that grows with every value. With room for all, no stretch of the
  // table is ever fuller than the whole table is at the end.
  const size_t values = count_ + later.count_;
  if (values * 10 > slots_.size() * 7 && !Rehash(SlotsFor(values), going)) return false;
  stations_.Merge(later.stations_);
  for (size_t i = 0; i < later.slots_.size(); ++i) {
    if (going && (i + 1) % kStepValues == 0 && !going(kStepValues)) return false;
    if (!later.slots_[i].used) continue;
    MergeSlot(later, i, FoldAndHash(later.KeyOf(later.slots_[i]), nullptr));
  }
  return true;
}

void AwardList::MergeSlot(const AwardList& other, size_t i, std::uint64_t hash) {
  const Slot& slot = other.slots_[i];
  const Spelling& spelling = other.spellingAt_[other.entryAt_[i]];
  size_t at;
  InsertFolded(other.KeyOf(slot), hash,
               std::string_view(other.spellings_.data() + spelling.at, slot.keySize),
               slot.confirmed, spelling.order, at);
  details_.Merge(entryAt_[at], other.details_, other.entryAt_[i]);
}

bool AwardList::Reserve(size_t values, const ListProgress& going) {
  if (values * 10 <= slots_.size() * 7) return true;
  return Rehash(SlotsFor(values), going);
}

std::vector<std::vector<AwardList::ShardSlot>> AwardList::SlotsByShard(unsigned shards) const {
  std::vector<std::vector<ShardSlot>> bySlot(shards);
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].used) continue;
    // The hash's high bits: its low ones place the value in a table.
    const std::uint64_t hash = FoldAndHash(KeyOf(slots_[i]), nullptr);
    bySlot[static_cast<size_t>((hash >> 56) % shards)].push_back(
        {static_cast<std::uint32_t>(i), hash});
  }
  return bySlot;
}

void AwardList::MergeSlots(const AwardList& other, const std::vector<ShardSlot>& slots) {
  Reserve(count_ + slots.size());
  for (const ShardSlot& slot : slots)
    MergeSlot(other, slot.slot, slot.hash);
}

bool AwardList::Present(std::string_view line) const {
  if (slots_.empty()) return false;
  for (const bool confirmed : {false, true}) {
    const std::string& label = confirmed ? confirmed_ : worked_;
    const size_t tail = kStatusSeparator.size() + label.size();
    if (line.size() < tail) continue;
    const std::string_view end = line.substr(line.size() - tail);
    if (!end.starts_with(kStatusSeparator) ||
        !EqualsNoCase(end.substr(kStatusSeparator.size()), label))
      continue;
    std::uint64_t hash;
    const std::string_view key = Folded(line.substr(0, line.size() - tail), hash, folded_);
    const Slot& slot = slots_[Find(key, hash)];
    if (slot.used && (static_cast<bool>(slot.confirmed) == confirmed || !upgrades_)) return true;
  }
  return false;
}

size_t AwardList::SortedIndexOf(const std::string* line) const {
  if (lines_.empty() || line < lines_.data() || line >= lines_.data() + lines_.size())
    return std::string::npos;
  return static_cast<size_t>(line - lines_.data());
}

const std::vector<const std::string*>& AwardList::Sorted() const {
  Sort();
  return sorted_;
}

bool AwardList::Sort(const ListProgress& going) const {
  if (!sortedValid_) {
    // Sorted by the folded lines (key, separator, folded label) without making them: the keys
    // decide unless one begins the other, and then the rest of the longer one is held against
    // the shorter one's separator and label.
    const std::string foldedWorked = std::string(kStatusSeparator) + FoldedCopy(worked_);
    const std::string foldedConfirmed = std::string(kStatusSeparator) + FoldedCopy(confirmed_);
    const auto tail = [&](const Slot& slot) -> std::string_view {
      return slot.confirmed ? foldedConfirmed : foldedWorked;
    };
    std::vector<SortKey> order;
    order.reserve(count_);
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].used) order.push_back(KeyToSort(KeyOf(slots_[i]), tail(slots_[i]), i));
      if (going && (i + 1) % kStepValues == 0 && !going(kStepValues)) return false;
    }
    const auto before = [&](size_t a, size_t b) {
      const std::string_view keyA = KeyOf(slots_[a]), keyB = KeyOf(slots_[b]);
      const size_t common = std::min(keyA.size(), keyB.size());
      const int head = keyA.substr(0, common).compare(keyB.substr(0, common));
      if (head != 0) return head < 0;
      const std::string_view tailA = tail(slots_[a]), tailB = tail(slots_[b]);
      if (keyA.size() == keyB.size()) return tailA < tailB;
      // The longer key's rest against the other's tail, then its own tail against what is left.
      const bool aLonger = keyA.size() > keyB.size();
      const std::string_view rest = (aLonger ? keyA : keyB).substr(common);
      const std::string_view shortTail = aLonger ? tailB : tailA;
      const std::string_view longTail = aLonger ? tailA : tailB;
      int c = rest.substr(0, shortTail.size()).compare(shortTail.substr(0, rest.size()));
      if (c == 0) {
        c = rest.size() < shortTail.size()
                ? longTail.compare(shortTail.substr(rest.size()))
                : (rest.size() > shortTail.size() ? 1 : (longTail.empty() ? 0 : 1));
      }
      // c compares the longer line with the shorter one.
      return aLonger ? c < 0 : c > 0;
    };
    const auto keyBefore = [&](const SortKey& a, const SortKey& b) {
      if (a.head != b.head) return a.head < b.head;
      if (a.next != b.next) return a.next < b.next;
      return before(a.slot, b.slot);
    };
    if (!SortInSteps(order, keyBefore, going)) return false;
    lines_.clear();
    lines_.reserve(order.size());
    sorted_.clear();
    sorted_.reserve(order.size());
    for (const SortKey& key : order) {
      const size_t i = key.slot;
      const Slot& slot = slots_[i];
      lines_.emplace_back(spellings_.data() + spellingAt_[entryAt_[i]].at, slot.keySize)
          .append(kStatusSeparator)
          .append(slot.confirmed ? confirmed_ : worked_);
      if (going && lines_.size() % kStepValues == 0 && !going(kStepValues)) return false;
    }
    for (const std::string& line : lines_) {
      sorted_.push_back(&line);
      if (going && sorted_.size() % kStepValues == 0 && !going(kStepValues)) return false;
    }
    sortedEntries_.clear();
    sortedEntries_.reserve(order.size());
    sortedConfirmed_.assign(order.size(), false);
    for (size_t n = 0; n < order.size(); ++n) {
      sortedEntries_.push_back(entryAt_[order[n].slot]);
      sortedConfirmed_[n] = slots_[order[n].slot].confirmed;
      if (going && (n + 1) % kStepValues == 0 && !going(kStepValues)) return false;
    }
    sortedValid_ = true;
  }
  return true;
}

}  // namespace engine
