/*
 * Turns a sorted award list and its ordered output rows into the tabs, rows and totals a window
 * shows. `BuildRunResult` first gives each box its tab in `tabOf`, which all later steps share,
 * and counts the rows per tab to reserve their room. A second pass over the same rows builds each
 * one through `RowOf` and `Shown`, adding to per-tab tallies as it goes. A last loop over the
 * boxes makes each tab's credits and counts line, from those tallies or from the standing already
 * computed in `ordered`.
 */
#include "engine/run/result_building.h"

#include "engine/awards/analyze_record.h"
#include "engine/awards/band_mode.h"
#include "engine/awards/credits.h"
#include "engine/run/display_text.h"
#include "engine/run/summary.h"

namespace engine {
namespace {

// How many rows are handled between two questions to `going`; a pass over fewer rows doesn't ask
// at all.
constexpr size_t kStepRows = 4096;

// A kept call as shown: a call cut where it was too long ends with an ellipsis.
std::string ShownCall(const ValueDetails& details, const KeptCall& call) {
  std::string shown = DisplayText(details.Call(call));
  // These bytes are UTF-8 already, so they are added after DisplayText rather than passed through
  // it.
  if (call.Cut()) shown += "\xE2\x80\xA6";  // …
  return shown;
}

ResultContact Shown(const ValueDetails& details, const KeptContact& kept) {
  ResultContact contact;
  contact.call = ShownCall(details, kept.call);
  // Compared with the flag bit still in place; the flag is masked off only for the digits.
  if (kept.when.date != ContactTime::kNone) {
    // Eight digits, the leading zeros of a year before 1000 too.
    const std::string digits =
        std::to_string(100000000 + (kept.when.date & ~ContactTime::kAsLogged));
    // The added 100000000 gives a ninth digit that holds the zeros: 9991231 becomes "109991231",
    // then "09991231".
    contact.date = digits.substr(1);
    contact.dateAsLogged = (kept.when.date & ContactTime::kAsLogged) != 0;
  }
  if (kept.when.time != ContactTime::kNone) {
    const std::string digits = std::to_string(1000000 + kept.when.time);  // "1HHMMSS"
    // Padded the same way: 93005 becomes "1093005", then "093005".
    contact.time = digits.substr(1);
  }
  // A negative band means none; cast to size_t it would index far outside the table.
  if (kept.band >= 0) contact.band = std::string(Bands()[static_cast<size_t>(kept.band)].name);
  contact.mode = DisplayText(details.Mode(kept.mode));
  return contact;
}

// The row of a line of the list at `index` of its sorted lines.
ResultRow RowOf(const AwardList& list, size_t index, std::string_view value,
                const ConversionState& choices) {
  ResultRow row;
  const bool confirmed = list.SortedConfirmed(index);
  row.value = DisplayText(value);
  row.status = confirmed ? ResultStatus::kConfirmed : ResultStatus::kWorked;
  row.statusWord = confirmed ? choices.confirmedLabel : choices.workedLabel;
  const ValueDetails& details = list.Details();
  const ValueDetails::Entry& entry = details.At(list.SortedEntry(index));
  row.contacts = entry.contacts;
  if (entry.contacts > 0) row.first = Shown(details, entry.first);
  row.confirmedBy = entry.sources;
  row.bandsWorked = entry.bandsWorked;
  row.bandsConfirmed = entry.bandsConfirmed;
  // The low three bits are the modes worked, those above them the modes confirmed: 11 (binary
  // 001011) gives 3 worked and 1 confirmed.
  row.modesWorked = entry.modes & 7;
  row.modesConfirmed = static_cast<std::uint8_t>(entry.modes >> 3);
  // Granted outranks submitted, and either outranks the confirmed status. A row merely worked,
  // with neither bit, keeps the default credit.
  if (entry.credit & kCreditGranted) {
    row.credit = ResultCredit::kGranted;
  } else if (entry.credit & kCreditSubmitted) {
    row.credit = ResultCredit::kSubmitted;
  } else if (confirmed) {
    row.credit = ResultCredit::kToSubmit;
    unsigned source = 0;
    // Without a contact to submit the row still counts as to submit, only with no contact shown.
    if (const KeptContact* submit = details.Submit(list.SortedEntry(index), source)) {
      row.submit = Shown(details, *submit);
      row.submitSource = source;
    }
  }
  return row;
}

}  // namespace

std::shared_ptr<RunResult> BuildRunResult(const AwardList& list, const OutputLines& ordered,
                                          const ConversionState& choices,
                                          const std::array<std::string, 3>& captions,
                                          const ListProgress& going) {
  auto result = std::make_shared<RunResult>();
  for (const std::string& call : list.Stations().Names())
    result->stationCalls.push_back(DisplayText(call));
  const bool oneList = choices.DefaultAwards();
  // -1 marks a box without a tab, whose rows both passes skip. With boxes 0 and 2 ticked this
  // becomes {0, -1, 1}.
  int tabOf[3] = {-1, -1, -1};
  if (oneList) {
    result->tabs.push_back({kOneListTitle, false, {}, {}, {}, {}});
    tabOf[0] = tabOf[1] = tabOf[2] = 0;
  } else {
    for (int box = 0; box < 3; ++box) {
      if (!choices.On(box)) continue;
      // Taken before the push, so the size is the index the new tab gets.
      tabOf[box] = static_cast<int>(result->tabs.size());
      result->tabs.push_back({captions[box], ordered.standings[box].hasList, {}, {}, {}, {}});
      if (const Award* award = choices.awards[box].award) result->tabs.back().award = award->id;
    }
  }
  // Each tab's rows made room for at once: a list of many values holds no spare room.
  std::array<size_t, 3> rowsOf = {0, 0, 0};
  size_t counted = 0;
  for (const OutputRow& out : ordered.rows) {
    if (tabOf[out.box] >= 0) ++rowsOf[static_cast<size_t>(tabOf[out.box])];
    // An empty `going` is not asked, and the build then runs to its end.
    if (going && ++counted % kStepRows == 0 && !going(kStepRows)) return nullptr;
  }
  for (size_t tab = 0; tab < result->tabs.size(); ++tab)
    result->tabs[tab].rows.reserve(rowsOf[tab]);
  const std::string workedEnd = std::string(kStatusSeparator) + list.WorkedLabel();
  const std::string confirmedEnd = std::string(kStatusSeparator) + list.ConfirmedLabel();
  // The confirmed and the other rows of each tab, counted as they are made.
  std::array<size_t, 3> confirmedRows = {0, 0, 0}, otherRows = {0, 0, 0};
  // The rows of each tab granted, submitted and to submit, counted the same way.
  struct Credited {
    size_t granted = 0, submitted = 0, toSubmit = 0;
  };
  std::array<Credited, 3> credited = {};
  size_t done = 0;
  std::array<bool, 3> held = {false, false, false};  // by tab
  for (const OutputRow& out : ordered.rows) {
    if (going && ++done % kStepRows == 0 && !going(kStepRows)) return nullptr;
    const int tab = tabOf[out.box];
    if (tab < 0) continue;
    std::vector<ResultRow>& rows = result->tabs[static_cast<size_t>(tab)].rows;
    // A row with no line and one whose line the sorted list lacks both end as npos; `written`
    // below tells them apart.
    const size_t index = out.line ? list.SortedIndexOf(out.line) : std::string::npos;
    if (index == std::string::npos) {
      // An item of the award's list that the log did not give.
      ResultRow row;
      row.value = DisplayText(out.item);
      row.status = ResultStatus::kNeeded;
      row.statusWord = choices.neededLabel;
      row.written = out.line != nullptr;
      rows.push_back(std::move(row));
      ++otherRows[static_cast<size_t>(tab)];
      continue;
    }
    std::string_view value = *out.line;
    // With a tab for each box a line starts with one character that is not part of the value, so
    // it must not be empty here.
    if (!oneList) value.remove_prefix(1);
    const std::string_view& end = list.SortedConfirmed(index) ? confirmedEnd : workedEnd;
    // The smaller size keeps the cut inside the line: one shorter than the ending leaves an empty
    // value.
    value.remove_suffix(std::min(value.size(), end.size()));
    ResultRow row = RowOf(list, index, value, choices);
    held[static_cast<size_t>(tab)] =
        held[static_cast<size_t>(tab)] ||
        (list.Details().At(list.SortedEntry(index)).credit & kCreditHeld) != 0;
    row.onList = out.onList;
    result->bandsInLog |= row.bandsWorked;
    // The status picks the array and the tab the count in it; the needed rows above went into
    // `otherRows` too.
    ++(row.status == ResultStatus::kConfirmed ? confirmedRows
                                              : otherRows)[static_cast<size_t>(tab)];
    Credited& c = credited[static_cast<size_t>(tab)];
    c.toSubmit += row.credit == ResultCredit::kToSubmit;
    c.granted += row.credit == ResultCredit::kGranted;
    c.submitted += row.credit == ResultCredit::kSubmitted;
    rows.push_back(std::move(row));
  }
  for (int box = 0; box < 3; ++box) {
    const int tab = tabOf[box];
    // The one list is shared by all three boxes, so it is finished for box 0 only; otherwise 5
    // rows to submit would add up to 15.
    if (tab < 0 || (oneList && box > 0)) continue;
    ResultTab& t = result->tabs[static_cast<size_t>(tab)];
    if (t.hasList) {
      t.credits = ordered.standings[box].credits;
      t.counts = StandingLine(CaptionText(t.caption), ordered.standings[box]);
    } else {
      // Assigned before the tallies are added, since it replaces the whole standing.
      if (!oneList) t.credits = CreditStandingOf(choices, box);
      t.credits.held = held[static_cast<size_t>(tab)];
      t.credits.toSubmit += credited[static_cast<size_t>(tab)].toSubmit;
      t.credits.granted += credited[static_cast<size_t>(tab)].granted;
      t.credits.submitted += credited[static_cast<size_t>(tab)].submitted;
      // Comes last because the line is made from the credits as completed above.
      t.counts = CountsLine(confirmedRows[static_cast<size_t>(tab)],
                            otherRows[static_cast<size_t>(tab)], t.credits);
    }
  }
  return result;
}

}  // namespace engine
