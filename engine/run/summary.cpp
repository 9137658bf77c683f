#include "engine/run/summary.h"

namespace engine {
namespace {

// The sentences of an empty list, whole, for each choice of entity, band and mode: none of the
// contacts read; one contact, or %1 contacts, each without a value in the ticked fields.
struct EmptyLines {
  const char* none;
  const char* one;
  const char* many;
};

// By [every entity][band][mode].
constexpr EmptyLines kEmptyLines[2][2][2] = {
    {{{"No contact of the chosen entity among the %1 read.",
       "1 contact of the chosen entity, without a value in the ticked fields.",
       "%1 contacts of the chosen entity, none with a value in the ticked fields."},
      {"No contact of the chosen entity and mode among the %1 read.",
       "1 contact of the chosen entity and mode, without a value in the ticked fields.",
       "%1 contacts of the chosen entity and mode, none with a value in the ticked fields."}},
     {{"No contact of the chosen entity and band among the %1 read.",
       "1 contact of the chosen entity and band, without a value in the ticked fields.",
       "%1 contacts of the chosen entity and band, none with a value in the ticked fields."},
      {"No contact of the chosen entity, band and mode among the %1 read.",
       "1 contact of the chosen entity, band and mode, without a value in the ticked fields.",
       "%1 contacts of the chosen entity, band and mode, none with a value in the ticked "
       "fields."}}},
    {{{"No contact among the %1 read.", "1 contact read, without a value in the ticked fields.",
       "%1 contacts read, none with a value in the ticked fields."},
      {"No contact in the chosen mode among the %1 read.",
       "1 contact in the chosen mode, without a value in the ticked fields.",
       "%1 contacts in the chosen mode, none with a value in the ticked fields."}},
     {{"No contact on the chosen band among the %1 read.",
       "1 contact on the chosen band, without a value in the ticked fields.",
       "%1 contacts on the chosen band, none with a value in the ticked fields."},
      {"No contact on the chosen band and mode among the %1 read.",
       "1 contact on the chosen band and mode, without a value in the ticked fields.",
       "%1 contacts on the chosen band and mode, none with a value in the ticked fields."}}}};

constexpr const char* kNoDxccOne = "The contact read has no DXCC field: choose All DXCC entities.";
constexpr const char* kNoDxccMany =
    "None of the %1 contacts read has a DXCC field: choose All DXCC entities.";

// `sentence` with its "%1" replaced by `number`.
std::string WithNumber(const char* sentence, std::int64_t number) {
  std::string text(sentence);
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
  return text;
}

// The lines of the boxes whose awards have a reference list.
std::string Standings(const RunFindings& f) {
  std::string text;
  for (int box = 0; box < 3; ++box) {
    if (f.standings[box].hasList) text += "\n" + StandingLine(f.captions[box], f.standings[box]);
  }
  return text;
}

std::string EndText(const RunFindings& f) {
  std::string text = "Analize is finished!\n" + std::to_string(f.lines) + " records are saved.";
  if (f.lines > 0) {
    return text + "\n" + CountsLine(f.confirmed, f.lines - f.confirmed);
  }
  if (!f.allEntities && f.recordsRead > 0 && f.anyDxccField == false) {
    return text + "\n" + WithNumber(f.recordsRead == 1 ? kNoDxccOne : kNoDxccMany, f.recordsRead);
  }
  const EmptyLines& lines = kEmptyLines[f.allEntities][f.band][f.mode];
  if (f.ofTheEntity == 0) return text + "\n" + WithNumber(lines.none, f.recordsRead);
  return text + "\n" + WithNumber(f.ofTheEntity == 1 ? lines.one : lines.many, f.ofTheEntity);
}

}  // namespace

std::string CountsLine(size_t confirmed, size_t worked) {
  return std::to_string(confirmed) + " confirmed, " + std::to_string(worked) + " worked only.";
}

std::string StandingLine(const std::string& caption, const ListStanding& s) {
  std::string text = caption + ": " + std::to_string(s.confirmed) + " of " +
                     std::to_string(s.size) + " confirmed, " + std::to_string(s.worked) +
                     " worked only, " + std::to_string(s.Needed()) + " needed";
  if (s.offList > 0) text += ", " + std::to_string(s.offList) + " not on the award's list";
  return text + ".";
}

std::string SummaryText(const RunFindings& f) {
  return EndText(f) + Standings(f);
}

}  // namespace engine
