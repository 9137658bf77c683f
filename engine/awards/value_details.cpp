#include "engine/awards/value_details.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::uint32_t Number(std::string_view digits) {
  std::uint32_t n = 0;
  for (const char c : digits)
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
  return n;
}

}  // namespace

std::uint32_t ContactDate(std::string_view text) {
  if (text.size() != 8 || !AllDigits(text)) return ContactTime::kNone;
  const std::uint32_t month = Number(text.substr(4, 2)), day = Number(text.substr(6, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31) return ContactTime::kNone;
  return Number(text);
}

std::uint32_t ContactTimeOfDay(std::string_view text) {
  if ((text.size() != 4 && text.size() != 6) || !AllDigits(text)) return ContactTime::kNone;
  const std::uint32_t hours = Number(text.substr(0, 2)), minutes = Number(text.substr(2, 2));
  const std::uint32_t seconds = text.size() == 6 ? Number(text.substr(4, 2)) : 0;
  if (hours > 23 || minutes > 59 || seconds > 59) return ContactTime::kNone;
  return hours * 10000 + minutes * 100 + seconds;
}

void ValueDetails::Clear() {
  entries_.clear();
  chase_.clear();
  modes_.assign(1, "");
  modeIndex_.clear();
}

std::uint16_t ValueDetails::ModeIndex(std::string_view mode) {
  if (mode.empty()) return 0;
  const auto found = modeIndex_.find(std::string(mode));
  if (found != modeIndex_.end()) return found->second;
  if (modes_.size() > 0xFFFF) return 0;
  const auto index = static_cast<std::uint16_t>(modes_.size());
  modes_.emplace_back(mode);
  modeIndex_.emplace(modes_.back(), index);
  return index;
}

KeptContact ValueDetails::Keep(const SeenContact& seen) {
  KeptContact kept;
  kept.when = seen.when;
  kept.mode = ModeIndex(seen.mode);
  kept.band = static_cast<std::int8_t>(seen.band);
  kept.callSize = static_cast<std::uint8_t>(std::min(seen.call.size(), sizeof kept.call));
  std::memcpy(kept.call, seen.call.data(), kept.callSize);
  return kept;
}

KeptContact ValueDetails::Rekeep(const ValueDetails& from, const KeptContact& contact) {
  KeptContact kept = contact;
  kept.mode = ModeIndex(from.Mode(contact.mode));
  return kept;
}

void ValueDetails::Chase(Entry& entry, const KeptContact& contact) {
  if (entry.chaseAt == kNoChase) {
    entry.chaseAt = static_cast<std::uint32_t>(chase_.size());
    chase_.resize(chase_.size() + kChase);
  }
  KeptContact* block = chase_.data() + entry.chaseAt;
  // After every contact not later than it: equal ones keep the log's order.
  size_t at = entry.chaseCount;
  while (at > 0 && contact.when.Before(block[at - 1].when))
    --at;
  if (at == kChase) return;
  const size_t end = std::min<size_t>(entry.chaseCount, kChase - 1);
  for (size_t i = end; i > at; --i)
    block[i] = block[i - 1];
  block[at] = contact;
  if (entry.chaseCount < kChase) ++entry.chaseCount;
}

void ValueDetails::See(size_t index, const SeenContact& seen, bool confirmed) {
  Entry& entry = entries_[index];
  const KeptContact kept = Keep(seen);
  if (entry.contacts == 0 || kept.when.Before(entry.first.when)) entry.first = kept;
  ++entry.contacts;
  entry.sources |= static_cast<std::uint8_t>(seen.sources);
  if (seen.band >= 0) {
    const std::uint64_t bit = std::uint64_t{1} << seen.band;
    entry.bandsWorked |= bit;
    if (seen.sources) entry.bandsConfirmed |= bit;
  }
  if (!confirmed) Chase(entry, kept);
}

void ValueDetails::Merge(size_t index, const ValueDetails& later, size_t from, bool confirmed) {
  Entry& entry = entries_[index];
  const Entry& other = later.entries_[from];
  if (other.contacts == 0) return;
  const KeptContact first = Rekeep(later, other.first);
  if (entry.contacts == 0 || first.when.Before(entry.first.when)) entry.first = first;
  entry.contacts += other.contacts;
  entry.sources |= other.sources;
  entry.bandsWorked |= other.bandsWorked;
  entry.bandsConfirmed |= other.bandsConfirmed;
  if (confirmed) return;
  // Both still worked only: the later contacts go after this one's equal ones.
  const KeptContact* block = later.Chase(other);
  for (size_t i = 0; i < other.chaseCount; ++i)
    Chase(entry, Rekeep(later, block[i]));
}

}  // namespace engine
