#include "engine/run/contact_index.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/awards/analyze_record.h"
#include "engine/awards/award_list.h"
#include "engine/awards/entity_reach.h"
#include "engine/awards/field_value.h"
#include "engine/base/errors.h"
#include "engine/files/io_error.h"
#include "engine/reading/adx_reader.h"
#include "engine/reading/header_search.h"
#include "engine/reading/line_reader.h"
#include "engine/reading/record_scanner.h"
#include "engine/run/display_text.h"
#include "engine/run/run_result.h"

namespace engine {

namespace {

constexpr size_t kRecordsBetweenAsks = 1024;
constexpr size_t kMostText = 255;

// A value folded as the award list folds it: a to z onto A to Z.
std::string Folded(std::string_view value) {
  std::string folded(value);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return folded;
}

// The first field `tag` ("<qslsdate:") of `record`, empty when none or unreadable.
std::string_view FieldOf(std::string_view record, std::string_view lowerTag) {
  const size_t at = FindNoCase(record, lowerTag);
  if (at == std::string_view::npos) return {};
  try {
    return FieldValueView(record, record.substr(at, lowerTag.size()), at);
  } catch (const AppError&) {
    return {};
  }
}

void PutText(std::string& texts, std::string_view text) {
  text = text.substr(0, kMostText);
  texts += static_cast<char>(text.size());
  texts += text;
}

std::string_view TakeText(std::string_view& texts) {
  const auto size = static_cast<unsigned char>(texts.front());
  const std::string_view text = texts.substr(1, size);
  texts.remove_prefix(1 + size);
  return text;
}

}  // namespace

std::span<const IndexedContact> ContactIndex::Of(size_t tab, size_t row) const {
  if (tab >= rows_.size() || row >= rows_[tab].size()) return {};
  return rows_[tab][row];
}

ContactTexts ContactIndex::TextsOf(const IndexedContact& contact) const {
  std::string_view at = std::string_view(texts_).substr(contact.textAt);
  ContactTexts texts;
  texts.callCut = at.front() != 0;
  at.remove_prefix(1);
  texts.call = TakeText(at);
  texts.mode = TakeText(at);
  texts.qslSent = TakeText(at);
  texts.qslReceived = TakeText(at);
  return texts;
}

std::vector<std::string_view> ContactIndex::Calls(size_t tab, size_t row) const {
  std::vector<std::string_view> calls;
  std::unordered_set<std::string_view> seen;
  for (const IndexedContact& contact : Of(tab, row)) {
    const std::string_view call = TextsOf(contact).call;
    if (!call.empty() && seen.insert(call).second) calls.push_back(call);
  }
  return calls;
}

std::string ChaseCell(const std::vector<std::string_view>& calls) {
  std::string cell;
  for (size_t i = 0; i < calls.size() && i < kChaseShown; ++i) {
    if (i > 0) cell += ", ";
    cell += DisplayText(calls[i]);
  }
  if (calls.size() > kChaseShown) cell += ", \xE2\x80\xA6";  // …
  return cell;
}

// Reads the log and puts each counted contact under its row.
struct ContactIndexBuilder {
  ContactIndexBuilder(const RunResult& r, const ReadBack& b) : result(r), back(b) {}
  const RunResult& result;
  const ReadBack& back;
  std::unique_ptr<ContactIndex> index = std::make_unique<ContactIndex>();
  bool oneList = back.choices.DefaultAwards();
  int tabOf[3] = {-1, -1, -1};
  // The rows of each tab by their folded value as shown.
  std::vector<std::unordered_map<std::string, size_t>> rowOf;
  AwardList scratch;
  std::string workedEnd, confirmedEnd;

  void Prepare() {
    if (oneList) {
      tabOf[0] = tabOf[1] = tabOf[2] = 0;
    } else {
      int next = 0;
      for (int box = 0; box < 3; ++box)
        if (back.choices.On(box)) tabOf[box] = next++;
    }
    index->rows_.resize(result.tabs.size());
    rowOf.resize(result.tabs.size());
    for (size_t tab = 0; tab < result.tabs.size(); ++tab) {
      const std::vector<ResultRow>& rows = result.tabs[tab].rows;
      index->rows_[tab].resize(rows.size());
      for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].status != ResultStatus::kNeeded)
          rowOf[tab].emplace(Folded(rows[row].value), row);
    }
    scratch.SetLabels(back.choices.workedLabel, back.choices.confirmedLabel);
    workedEnd = std::string(kStatusSeparator) + scratch.WorkedLabel();
    confirmedEnd = std::string(kStatusSeparator) + scratch.ConfirmedLabel();
  }

  // The record's values and its contact under each of them.
  void See(const RecordAnalyzer& analyzer, std::string_view record) {
    scratch.Clear();
    try {
      if (!analyzer.Analyze(scratch, record, /*tailFound=*/true)) return;
    } catch (const AppError&) {
      return;  // the run ended at such a record: it gave nothing
    }
    const ValueDetails& details = scratch.Details();
    const std::string_view qslSent = FieldOf(record, "<qslsdate:");
    const std::string_view qslReceived = FieldOf(record, "<qslrdate:");
    for (size_t i = 0; i < scratch.Count(); ++i) {
      std::string_view value = scratch.LineAt(i);
      int box = 0;
      if (!oneList) {
        box = static_cast<unsigned char>(value.front()) - kFirstListMark;
        value.remove_prefix(1);
      }
      if (box < 0 || box > 2 || tabOf[box] < 0) continue;
      const std::string_view& end = scratch.SortedConfirmed(i) ? confirmedEnd : workedEnd;
      value.remove_suffix(std::min(value.size(), end.size()));
      const auto tab = static_cast<size_t>(tabOf[box]);
      const auto found = rowOf[tab].find(Folded(DisplayText(value)));
      if (found == rowOf[tab].end()) continue;
      const ValueDetails::Entry& entry = details.At(scratch.SortedEntry(i));
      IndexedContact contact;
      contact.when = entry.first.when;
      contact.band = entry.first.band;
      contact.sources = entry.sources;
      contact.textAt = index->texts_.size();
      index->texts_ += entry.first.call.Cut() ? '\1' : '\0';
      PutText(index->texts_, details.Call(entry.first.call));
      PutText(index->texts_, details.Mode(entry.first.mode));
      PutText(index->texts_, qslSent);
      PutText(index->texts_, qslReceived);
      index->rows_[tab][found->second].push_back(contact);
      ++index->contacts_;
    }
  }

  // Whether every row has the contacts the run counted; sorts them in the award's order.
  bool Finish() {
    for (size_t tab = 0; tab < result.tabs.size(); ++tab) {
      for (size_t row = 0; row < result.tabs[tab].rows.size(); ++row) {
        std::vector<IndexedContact>& contacts = index->rows_[tab][row];
        if (static_cast<std::int64_t>(contacts.size()) != result.tabs[tab].rows[row].contacts &&
            result.tabs[tab].rows[row].status != ResultStatus::kNeeded)
          return false;
        std::stable_sort(
            contacts.begin(), contacts.end(),
            [](const IndexedContact& a, const IndexedContact& b) { return a.when.Before(b.when); });
        contacts.shrink_to_fit();
      }
    }
    return true;
  }
};

ContactReading ReadContacts(const RunResult& result, const std::function<bool()>& going) {
  ContactReading reading;
  if (!result.readBack) {
    reading.outcome = ContactReading::kUnreadable;
    return reading;
  }
  const ReadBack& back = *result.readBack;
  try {
    size_t sinceAsked = 0;
    files::File log = files::OpenToRead(back.path);
    const std::optional<LogCheck> check =
        CheckLog(log, back.check.size, [&] { return !going || going(); });
    if (!check) return reading;
    if (check->size != back.check.size || !(check->hash == back.check.hash)) {
      reading.outcome = ContactReading::kChanged;
      return reading;
    }
    LineReader reader(back.path);
    const bool adx = LooksLikeAdx(reader.Peek());
    // An ADX log that grew was written anew at its end: its records are no longer the run's.
    if (adx && reader.Size() != back.check.size) {
      reading.outcome = ContactReading::kChanged;
      return reading;
    }
    if (!adx) {
      const HeaderEnd header = SkipHeader(reader);
      if (header == HeaderEnd::kNotFound) {
        reading.outcome = ContactReading::kChanged;
        return reading;
      }
      if (header == HeaderEnd::kNoHeader) reader.Rewind();
    }
    ContactIndexBuilder builder(result, back);
    builder.Prepare();
    const RecordAnalyzer analyzer(back.choices);
    std::string recordText;
    bool pending = false;
    bool past = false;  // a record that ends past the run's bytes: the log grew there
    std::int64_t position = adx ? 0 : reader.Position();
    ScanHooks hooks;
    hooks.onRecord = [&] { pending = true; };
    hooks.due = [&](size_t bytes) {
      position += static_cast<std::int64_t>(bytes);
      if (pending) {
        if (!adx && position > back.check.size) past = true;
        if (!past) builder.See(analyzer, recordText);
        recordText.clear();
        pending = false;
      }
      if (++sinceAsked < kRecordsBetweenAsks && !past) return false;
      sinceAsked = 0;
      return true;
    };
    hooks.serve = [&](std::int64_t) { return !past && (!going || going()); };
    hooks.keepReading = [&] { return !past && (!going || going()); };
    const std::optional<std::int64_t> end =
        adx ? ReadAdxRecords(reader, RecordsWanted(back.choices), recordText, hooks, kScanBlockSize)
            : ScanRecords(reader, RecordsWanted(back.choices), recordText, hooks);
    if (!end && !past) return reading;  // stopped
    if (!builder.Finish()) {
      reading.outcome = ContactReading::kChanged;
      return reading;
    }
    reading.outcome = ContactReading::kReady;
    reading.index = std::move(builder.index);
  } catch (const AppError& error) {
    reading.outcome = ContactReading::kUnreadable;
    reading.error = error.text();
  }
  return reading;
}

}  // namespace engine
