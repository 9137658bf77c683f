#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/awards/conversion_state.h"
#include "engine/awards/value_details.h"
#include "engine/base/user_text.h"
#include "engine/run/log_check.h"
#include "engine/run/record_workers.h"

namespace engine {

struct RunResult;

// What a result needs to find its values' contacts in the log again: the log as the run read
// it, the run's choices as they were at Start (the entity, the boxes, the filters, the labels)
// and a check of the bytes it read.
struct ReadBack {
  std::string path;
  ConversionState choices;
  LogCheck check;
};

// A contact behind a value: its date and time, band and confirming sources, and where its texts
// are in the index. 24 bytes.
struct IndexedContact {
  ContactTime when;
  std::uint64_t textAt = 0;
  std::int8_t band = -1;     // the index of Bands(), or -1
  std::uint8_t sources = 0;  // ResultSource bits
};

// The texts of a contact as the log has them (bytes; DisplayText shows them): the call (cut at
// KeptCall::kMost bytes, and then marked so), the mode and the card's sent and received dates
// (QSLSDATE, QSLRDATE), empty where the log has none.
struct ContactTexts {
  std::string_view call;
  bool callCut = false;
  std::string_view mode;
  std::string_view qslSent;
  std::string_view qslReceived;
};

// Every counted contact of every value of a result, by tab and row, in the award's order of
// contacts: by date and time, then the log's order.
class ContactIndex {
 public:
  std::span<const IndexedContact> Of(size_t tab, size_t row) const;
  ContactTexts TextsOf(const IndexedContact& contact) const;
  // The distinct calls of the row's contacts, in their order.
  std::vector<std::string_view> Calls(size_t tab, size_t row) const;
  size_t Contacts() const { return contacts_; }

 private:
  friend class ContactIndexAssembly;
  std::vector<std::vector<std::vector<IndexedContact>>> rows_;  // by tab, by row
  // For each contact from its textAt: a byte 1 when its call was cut (else 0), then its call,
  // mode, QSLSDATE and QSLRDATE, each as a byte of its length and up to 255 bytes.
  std::string texts_;
  size_t contacts_ = 0;
};

// How many calls to chase a value's cell names; all of them are among its contacts.
inline constexpr size_t kChaseShown = 50;

// The calls to chase of a worked-only value as its cell shows them (UTF-8): `calls` (the distinct
// calls of its contacts in their order, ContactIndex::Calls), the first kChaseShown joined by
// ", ", then ", …" when there are more.
std::string ChaseCell(const std::vector<std::string_view>& calls);

// How a reading of the contacts ended.
struct ContactReading {
  enum Outcome {
    kReady,       // `index` holds them
    kChanged,     // the log no longer holds the records the run read
    kUnreadable,  // the log could not be read: `error` says why (empty: the result has no log)
    kStopped,     // `going` stopped it
  };
  Outcome outcome = kStopped;
  std::unique_ptr<ContactIndex> index;
  Text error;
};

// Reads the log of `result` again through the run's analysis and finds each value's contacts.
// A log that only grew since the run (the run's bytes unchanged) is read up to where the run
// ended; any other change is kChanged, as is a reading that does not give each value the
// contacts the run counted; nothing of a changed log is given. An ADI log is read by workers
// as the run reads it (`sizes`: how it is cut, as for ReadWithWorkers), each hashing the bytes
// it analyses, so that the log is read once; an ADX log is checked first, then read. `going` is
// asked now and then from the calling thread; false stops the reading.
ContactReading ReadContacts(const RunResult& result, const std::function<bool()>& going,
                            const WorkerSizes& sizes = {});

}  // namespace engine
