#include "engine/awards/value_details.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// The number that `text` (at most eight bytes) writes in decimal digits, the first one highest;
// nothing when it holds anything else.
std::optional<std::uint32_t> Digits(std::string_view text) {
  std::uint32_t n = 0;
  unsigned bad = 0;
  for (const char c : text) {
    const unsigned d = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
    bad |= d > 9;
    n = n * 10 + d;
  }
  if (bad) return std::nullopt;
  return n;
}

}  // namespace

std::uint32_t ContactDate(std::string_view text) {
  const std::optional<std::uint32_t> n = text.size() == 8 ? Digits(text) : std::nullopt;
  if (!n) return ContactTime::kNone;
  const std::uint32_t year = *n / 10000, month = *n / 100 % 100, day = *n % 100;
  // The ADIF's dates begin in 1930.
  if (year < 1930 || month < 1 || month > 12 || day < 1 || day > 31)
    return ContactTime::kAsLogged | *n;
  return *n;
}

std::uint32_t ContactTimeOfDay(std::string_view text) {
  if (text.size() != 4 && text.size() != 6) return ContactTime::kNone;
  const std::optional<std::uint32_t> n = Digits(text);
  if (!n) return ContactTime::kNone;
  const std::uint32_t time = text.size() == 4 ? *n * 100 : *n;  // HHMM is HHMM00
  if (time / 10000 > 23 || time / 100 % 100 > 59 || time % 100 > 59) return ContactTime::kNone;
  return time;
}

namespace {

// The rank of a contact's sources for submitting: LoTW, then the card, then eQSL; the best
// source's bit with it.
unsigned SubmitRank(unsigned sources, unsigned& source) {
  for (const unsigned bit : {kSourceLotw, kSourceCard, kSourceEqsl}) {
    if (sources & bit) {
      source = bit;
      return bit == kSourceLotw ? 0 : bit == kSourceCard ? 1 : 2;
    }
  }
  source = 0;
  return 3;
}

}  // namespace

void ValueDetails::Clear() {
  entries_.clear();
  submits_.clear();
  // The first chunk of each store stays for the next use: a list cleared for every record (the
  // contacts read back record by record) makes none anew.
  modes_.assign(1, "");
  modeIndex_.clear();
  lastMode_ = 0;
  for (Rooms& rooms : rooms_) {
    if (rooms.chunks.size() > 1) rooms.chunks.resize(1);
    rooms.count = 0;
    rooms.free.clear();
  }
}

std::uint16_t ValueDetails::ModeIndex(std::string_view mode) {
  if (mode.empty()) return 0;
  // A log uses a few modes: the last one and a look along the first ones find most.
  if (modes_[lastMode_] == mode) return lastMode_;
  const size_t few = std::min<size_t>(modes_.size(), 16);
  for (size_t i = 1; i < few; ++i) {
    if (modes_[i] == mode) return lastMode_ = static_cast<std::uint16_t>(i);
  }
  if (modes_.size() > few) {
    const auto found = modeIndex_.find(std::string(mode));
    if (found != modeIndex_.end()) return lastMode_ = found->second;
  }
  if (modes_.size() > 0xFFFF) return 0;
  const auto index = static_cast<std::uint16_t>(modes_.size());
  modes_.emplace_back(mode);
  if (index >= 16) modeIndex_.emplace(modes_.back(), index);
  return lastMode_ = index;
}

std::string_view ValueDetails::Call(const KeptCall& call) const {
  if (!call.Long()) return {call.bytes, call.Size()};
  std::uint32_t room;
  std::memcpy(&room, call.bytes, sizeof room);
  return {rooms_[RoomsOf(call.Size())].At(room), call.Size()};
}

void ValueDetails::SetCall(KeptCall& kept, std::string_view call) {
  size_t size = call.size();
  std::uint8_t cut = 0;
  if (size > KeptCall::kMost) {
    // Cut before a byte that begins a character: never inside one of UTF-8 (a byte 10xxxxxx
    // goes on one), at most three bytes back.
    size = KeptCall::kMost;
    while (size > KeptCall::kMost - 3 && (static_cast<unsigned char>(call[size]) & 0xC0) == 0x80)
      --size;
    cut = KeptCall::kCut;
  }
  kept.size = static_cast<std::uint8_t>(size | cut);
  if (size <= KeptCall::kInline) {
    if (size > 0) std::memcpy(kept.bytes, call.data(), size);
    return;
  }
  Rooms& rooms = rooms_[RoomsOf(size)];
  const std::uint32_t room = rooms.Take();
  std::memcpy(rooms.At(room), call.data(), size);
  std::memcpy(kept.bytes, &room, sizeof room);
}

std::uint32_t ValueDetails::Rooms::Take() {
  if (!free.empty()) {
    const std::uint32_t room = free.back();
    free.pop_back();
    return room;
  }
  if (count / kChunkRooms == chunks.size()) chunks.emplace_back(kChunkRooms * size);
  return count++;
}

void ValueDetails::CopyCall(KeptCall& kept, const ValueDetails& from, const KeptCall& call) {
  SetCall(kept, from.Call(call));
  kept.size |= call.size & KeptCall::kCut;
}

void ValueDetails::Release(KeptCall& call) {
  if (call.Long()) {
    std::uint32_t room;
    std::memcpy(&room, call.bytes, sizeof room);
    rooms_[RoomsOf(call.Size())].free.push_back(room);
  }
  call = KeptCall{};
}

KeptContact ValueDetails::Keep(const SeenContact& seen) {
  KeptContact kept;
  kept.when = seen.when;
  kept.mode = ModeIndex(seen.mode.Get());
  kept.band = static_cast<std::int8_t>(seen.band);
  SetCall(kept.call, seen.call.Get());
  return kept;
}

KeptContact ValueDetails::Rekeep(const ValueDetails& from, const KeptContact& contact) {
  KeptContact kept = contact;
  kept.mode = ModeIndex(from.Mode(contact.mode));
  kept.call = KeptCall{};
  CopyCall(kept.call, from, contact.call);
  return kept;
}

namespace {

// Whether a contact at `when` of order key `order` comes before one at `keptWhen` of `keptOrder`
// in the award's order of contacts: by date and time, then the log's order (on equal keys the
// one kept came first).
bool ComesBefore(const ContactTime& when, std::uint64_t order, const ContactTime& keptWhen,
                 std::uint64_t keptOrder) {
  if (when.Before(keptWhen)) return true;
  return !keptWhen.Before(when) && order < keptOrder;
}

}  // namespace

bool ValueDetails::SubmitsBefore(unsigned source, const ContactTime& when, std::uint64_t order,
                                 const SubmitContact& kept) {
  if (!kept.source) return true;
  unsigned bit = 0;
  const unsigned rank = SubmitRank(source, bit), keptRank = SubmitRank(kept.source, bit);
  if (rank != keptRank) return rank < keptRank;
  return ComesBefore(when, order, kept.contact.when, kept.order);
}

ValueDetails::SubmitContact& ValueDetails::SubmitAt(size_t entry) {
  if (submits_.size() <= entry) submits_.grow(entries_.size());
  return submits_[entry];
}

const KeptContact* ValueDetails::Submit(size_t entry, unsigned& source) const {
  source = 0;
  if (entry >= submits_.size() || !submits_[entry].source) return nullptr;
  source = submits_[entry].source;
  return &submits_[entry].contact;
}

void ValueDetails::ForgetContacts() {
  entries_.forEach([](Entry& entry) { entry.lastContact = 0; });
}

void ValueDetails::See(size_t index, const SeenContact& seen, std::uint32_t number,
                       std::uint64_t order) {
  Entry& entry = entries_[index];
  if (entry.lastContact == number) return;
  entry.lastContact = number;
  if (entry.contacts == 0 || ComesBefore(seen.when, order, entry.first.when, entry.firstOrder)) {
    Release(entry.first.call);
    entry.first = Keep(seen);
    entry.firstOrder = order;
  }
  ++entry.contacts;
  entry.sources |= static_cast<std::uint8_t>(seen.sources);
  entry.credit |= seen.credit;
  if (seen.modeGroup >= 0) {
    const auto bit = static_cast<std::uint8_t>(1u << seen.modeGroup);
    entry.modes |= bit;
    if (seen.sources) entry.modes |= static_cast<std::uint8_t>(bit << 3);
  }
  if (seen.sources) {
    unsigned source = 0;
    SubmitRank(seen.sources, source);
    SubmitContact& submit = SubmitAt(index);
    if (SubmitsBefore(source, seen.when, order, submit)) {
      Release(submit.contact.call);
      submit.contact = Keep(seen);
      submit.source = static_cast<std::uint8_t>(source);
      submit.order = order;
    }
  }
  if (seen.band >= 0) {
    const std::uint64_t bit = std::uint64_t{1} << seen.band;
    entry.bandsWorked |= bit;
    if (seen.sources) entry.bandsConfirmed |= bit;
  }
}

void ValueDetails::Merge(size_t index, const ValueDetails& other, size_t from) {
  Entry& entry = entries_[index];
  const Entry& theirs = other.entries_[from];
  if (theirs.contacts == 0) return;
  if (entry.contacts == 0 ||
      ComesBefore(theirs.first.when, theirs.firstOrder, entry.first.when, entry.firstOrder)) {
    Release(entry.first.call);
    entry.first = Rekeep(other, theirs.first);
    entry.firstOrder = theirs.firstOrder;
  }
  entry.contacts += theirs.contacts;
  entry.sources |= theirs.sources;
  entry.credit |= theirs.credit;
  entry.modes |= theirs.modes;
  if (from < other.submits_.size() && other.submits_[from].source) {
    const SubmitContact& their = other.submits_[from];
    SubmitContact& submit = SubmitAt(index);
    if (SubmitsBefore(their.source, their.contact.when, their.order, submit)) {
      Release(submit.contact.call);
      submit.contact = Rekeep(other, their.contact);
      submit.source = their.source;
      submit.order = their.order;
    }
  }
  entry.bandsWorked |= theirs.bandsWorked;
  entry.bandsConfirmed |= theirs.bandsConfirmed;
}

}  // namespace engine
