#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/awards/value_details.h"
#include "engine/base/held_apart.h"
#include "engine/base/short_text.h"
#include "engine/base/user_text.h"
#include "engine/run/credit_standing.h"

namespace engine {

struct ReadBack;

// One contact as the result shows it: the fields as the log has them (the call, up to 64 bytes,
// a longer one cut and ended with an ellipsis; the date as YYYYMMDD; the time as HHMM or
// HHMMSS), the band the band filter reads (from BAND, else FREQ) by its ADIF name, empty when
// none. Every text of a result is UTF-8: the log's bytes as they are when they are UTF-8, else
// read as Windows-1252 (DisplayText()).
struct ResultContact {
  std::string call;
  ShortText<8> date;
  ShortText<6> time;
  ShortText<8> band;  // the longest of Bands() is "2190m", "1.25cm", "submm"
  std::string mode;
  // The date is eight digits but none of the ADIF's (a year before 1930, a month or day out of
  // range): shown as logged, ordered after every valid one.
  bool dateAsLogged = false;
};

// How a value stands.
enum class ResultStatus { kConfirmed, kWorked, kNeeded };

// How a value stands with the award's sponsor: one of its contacts has the deciding credit
// granted; submitted (none granted); confirmed and neither, so to submit; none of these.
enum class ResultCredit { kNone, kGranted, kSubmitted, kToSubmit };

// One value of a box: the log's value as written in the output (or an item of the award's list
// that the log did not give), with what the run kept of its contacts.
struct ResultRow {
  std::string value;  // as the output writes it
  ResultStatus status = ResultStatus::kWorked;
  std::string statusWord;  // the word written after it (or the needed word), UTF-8
  // Whether the line was written to the output: a needed item is written only with List needed.
  bool written = true;
  // Whether the value is on the award's list (always true for an award without one).
  bool onList = true;
  std::int64_t contacts = 0;           // contacts that gave it
  std::optional<ResultContact> first;  // its first contact by date and time, then log order
  unsigned confirmedBy = 0;            // ResultSource bits of the ticked sources that confirmed
  // The bands it was worked and confirmed on, as bits by the index of Bands().
  std::uint64_t bandsWorked = 0;
  std::uint64_t bandsConfirmed = 0;
  // The mode groups it was worked and confirmed in, as bits by engine::ModeGroup.
  std::uint8_t modesWorked = 0;
  std::uint8_t modesConfirmed = 0;
  ResultCredit credit = ResultCredit::kNone;
  // To submit: the confirmed contact to submit (LoTW's, else a card's, else eQSL's as ticked,
  // the earliest of those), and the ResultSource bit of the source that confirmed it. Held
  // apart: most rows have none.
  HeldApart<ResultContact> submit;
  unsigned submitSource = 0;
};

// One ticked box's result (or, while every ticked box counts its default, the one list).
struct ResultTab {
  std::string caption;   // the box's caption, or the group's title for the one list (UTF-8)
  bool hasList = false;  // whether its award has a reference list
  // Its counts line in the message at the end ("<caption>: <C> of <N> confirmed, ..."), or the
  // line of confirmed and worked values for a box without a list.
  Text counts;
  // In the order written: an award with a list in the list's order, then the values off it.
  // For an award with a list, the items still needed are here too, written or not.
  std::vector<ResultRow> rows;
  // How its values stand with the award's sponsor (of the list's values for an award with one).
  CreditStanding credits = {};
  // The id of the award of the table the box counts ("WAS", "USACA", "WAZ"...), by which the
  // window knows its map; empty for a field typed by its name and for the one list.
  std::string award;
};

// What a run that found values leaves for the result window.
struct RunResult {
  std::vector<ResultTab> tabs;
  // The bands that occur among the contacts that counted, as bits by the index of Bands().
  std::uint64_t bandsInLog = 0;
  std::string outputPath;  // the output file written, as the run was given it
  // The station's calls among the counted contacts (StationCalls::Names), UTF-8.
  std::vector<std::string> stationCalls;
  Text summary;  // the message at the end of the run
  // What finds the values' contacts in the log again (ReadContacts); none when the log could
  // not be opened again after the run.
  std::shared_ptr<const ReadBack> readBack;
};

}  // namespace engine
