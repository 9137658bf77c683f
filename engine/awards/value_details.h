#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/awards/chunked_store.h"

namespace engine {

// The sources of a confirmation, as bits.
enum ResultSource : unsigned { kSourceCard = 1, kSourceLotw = 2, kSourceEqsl = 4 };

// A contact's date and time as the result orders contacts: by a valid date, then a valid time,
// each missing or malformed one after every valid one; contacts equal in both keep the log's
// order.
struct ContactTime {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  // Added to the eight digits of a date that is none of the ADIF's (a year before 1930, a month
  // or day out of range): shown as logged, ordered as a missing one.
  static constexpr std::uint32_t kAsLogged = 0x80000000u;
  std::uint32_t date = kNone;  // YYYYMMDD, kAsLogged + its digits, or kNone
  std::uint32_t time = kNone;  // HHMMSS (HHMM read as HHMM00)

  bool Before(const ContactTime& other) const {
    const std::uint32_t a = OrderDate(), b = other.OrderDate();
    return a != b ? a < b : time < other.time;
  }
  std::uint32_t OrderDate() const { return date & kAsLogged ? kNone : date; }
};

// Reads QSO_DATE (eight digits, a year from 1930, a month 01 to 12 and a day 01 to 31; other
// eight digits kAsLogged) and TIME_ON (HHMM or HHMMSS, within a day); anything else is none.
std::uint32_t ContactDate(std::string_view text);
std::uint32_t ContactTimeOfDay(std::string_view text);

// A text of a contact read only when it is kept: most contacts are neither a value's first nor
// the one to submit.
class LazyText {
 public:
  using Reader = std::string_view (*)(const void* context);
  LazyText() = default;
  LazyText(Reader reader, const void* context) : reader_(reader), context_(context) {}
  explicit LazyText(std::string_view text) : text_(text), read_(true) {}

  std::string_view Get() const {
    if (!read_) {
      text_ = reader_ ? reader_(context_) : std::string_view();
      read_ = true;
    }
    return text_;
  }

 private:
  Reader reader_ = nullptr;
  const void* context_ = nullptr;
  mutable std::string_view text_;
  mutable bool read_ = false;
};

// What the analysis tells of the contact behind a value.
struct SeenContact {
  ContactTime when;
  LazyText call;
  LazyText mode;
  int band = -1;            // the index of Bands(), or -1 for none
  unsigned sources = 0;     // the ticked sources that confirm it (ResultSource bits)
  std::uint8_t credit = 0;  // its credits for the award (CreditMark bits)
  int modeGroup = -1;       // its mode's ModeGroup as an int, or -1 without a mode
};

// A call as kept: up to 15 bytes in place, a longer one in a room of the store's (which
// ValueDetails::Call reads); one longer than kMost bytes is cut at a character's boundary and
// marked so, for the result to end it with an ellipsis.
struct KeptCall {
  static constexpr size_t kInline = 15;
  static constexpr size_t kMost = 64;
  static constexpr std::uint8_t kCut = 0x80;
  std::uint8_t size = 0;     // its bytes' count, kCut added when it is cut
  char bytes[kInline] = {};  // the call, or the number of its room for long calls

  size_t Size() const { return size & (kCut - 1); }
  bool Long() const { return Size() > kInline; }
  bool Cut() const { return (size & kCut) != 0; }
};
static_assert(sizeof(KeptCall) == 16);

// A value's first contact as kept for the result: its date and time, call, mode and band.
struct KeptContact {
  ContactTime when;
  std::uint16_t mode = 0;  // an index of the store's modes (0: none)
  std::int8_t band = -1;
  KeptCall call;
};

// What a value's contacts were: how many, the first by date and time, which sources confirmed
// any, the bands and modes it was worked and confirmed on, and its credits. One entry a value,
// by the order values were first met; the memory grows with the values, never with the contacts
// (the contacts themselves, and the calls to chase among them, are read from the log again when
// the result shows them).
class ValueDetails {
 public:
  struct Entry {
    std::uint64_t bandsWorked = 0;
    std::uint64_t bandsConfirmed = 0;
    std::uint64_t firstOrder = 0;  // the order key of its first contact (SeenContact::order)
    KeptContact first;
    std::uint32_t contacts = 0;
    std::uint8_t sources = 0;
    std::uint8_t credit = 0;  // CreditMark bits of any of its contacts
    // The mode groups it was worked in (bits by ModeGroup), and confirmed in (the same, << 3).
    std::uint8_t modes = 0;
    // The contact that gave the value last (AwardList's number for it): one contact counts once
    // for a value however often it gives it.
    std::uint32_t lastContact = 0;
  };
  static_assert(sizeof(Entry) == 64, "a value's details take one cache line");

  void Clear();
  size_t Size() const { return entries_.size(); }
  // A new value's entry, at the end.
  void AddEntry() { entries_.emplace_back(); }
  // Adds `contact` to the entry `entry`. `number` names the contact (never 0): a contact seen
  // for the entry already under the same number counts nothing more. `order` places it in the
  // log among the contacts of the entry (a smaller key came first; equal keys: the one seen
  // first came first).
  void See(size_t entry, const SeenContact& contact, std::uint32_t number, std::uint64_t order);
  // Forgets every entry's last contact number (before the numbers begin again).
  void ForgetContacts();
  // Adds what the entry `from` of `other` holds to the entry `entry`: the same, whichever of
  // the two came first in the log, as their contacts' order keys tell (on equal keys `other`'s
  // came later).
  void Merge(size_t entry, const ValueDetails& other, size_t from);

  const Entry& At(size_t entry) const { return entries_[entry]; }
  // The contact to submit for the entry: of its confirmed contacts, one confirmed by LoTW, else
  // by card, else by eQSL (as ticked), the earliest of those, then the first in the log; nullptr
  // while none is confirmed. `source` gets the one ResultSource bit it is chosen by.
  const KeptContact* Submit(size_t entry, unsigned& source) const;
  std::string_view Mode(std::uint16_t mode) const { return modes_[mode]; }
  // The bytes of a kept call (without the ellipsis of one that was cut).
  std::string_view Call(const KeptCall& call) const;

 private:
  KeptContact Keep(const SeenContact& contact);
  KeptContact Rekeep(const ValueDetails& from, const KeptContact& contact);
  std::uint16_t ModeIndex(std::string_view mode);
  // Keeps `call` (a log's bytes) in `kept`, which holds none; CopyCall a call of `from`.
  void SetCall(KeptCall& kept, std::string_view call);
  void CopyCall(KeptCall& kept, const ValueDetails& from, const KeptCall& call);
  // Gives back the room of a long call that is no longer kept.
  void Release(KeptCall& call);

  // The contact to submit, kept apart: by entry, made as far as the last entry confirmed.
  struct SubmitContact {
    std::uint64_t order = 0;
    KeptContact contact;
    std::uint8_t source = 0;  // the ResultSource bit it is chosen by; 0: none yet
  };
  static_assert(sizeof(SubmitContact) == 40);
  // Whether a contact confirmed by `source` at `when`, of order key `order`, is to be submitted
  // rather than `kept`.
  static bool SubmitsBefore(unsigned source, const ContactTime& when, std::uint64_t order,
                            const SubmitContact& kept);
  SubmitContact& SubmitAt(size_t entry);

  ChunkedStore<Entry> entries_;
  ChunkedStore<SubmitContact> submits_;
  // The modes met, each once ("" first); at most 65,535, then a mode is kept as none.
  std::vector<std::string> modes_ = {""};
  std::unordered_map<std::string, std::uint16_t> modeIndex_;  // those after the first 16
  std::uint16_t lastMode_ = 0;
  // The rooms of the calls longer than KeptCall::kInline, of 32 bytes for a call up to 32 (as
  // most such are) and of kMost for a longer one, in chunks that never move nor grow, and the
  // rooms given back: a call replaced among the kept ones leaves its room to the next, so that
  // they grow with the values, never with the contacts.
  static constexpr size_t kChunkRooms = 1024;
  struct Rooms {
    explicit Rooms(size_t roomSize) : size(roomSize) {}
    size_t size;
    std::vector<std::vector<char>> chunks;  // each made whole at once
    std::uint32_t count = 0;
    std::vector<std::uint32_t> free;

    char* At(std::uint32_t room) {
      return chunks[room / kChunkRooms].data() + (room % kChunkRooms) * size;
    }
    const char* At(std::uint32_t room) const {
      return chunks[room / kChunkRooms].data() + (room % kChunkRooms) * size;
    }
    std::uint32_t Take();
  };
  static size_t RoomsOf(size_t callSize) { return callSize > 32 ? 1 : 0; }
  Rooms rooms_[2] = {Rooms(32), Rooms(KeptCall::kMost)};
};

}  // namespace engine
