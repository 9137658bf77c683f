// The message at the end of a run: whole sentences, in the singular for one, saying why a list is
// empty for every choice of entity, band and mode.
#include "engine/run/summary.h"

#include <gtest/gtest.h>

namespace {

TEST(Summary, WhyAListIsEmpty) {
  struct Case {
    bool all, band, mode;
    std::int64_t read, of;
    std::optional<bool> dxcc;
    const char* why;
  };
  const Case cases[] = {
      {false, false, false, 9, 0, true, "No contact of the chosen entity among the 9 read."},
      {false, true, false, 9, 0, true,
       "No contact of the chosen entity and band among the 9 read."},
      {false, false, true, 9, 0, true,
       "No contact of the chosen entity and mode among the 9 read."},
      {false, true, true, 9, 0, true,
       "No contact of the chosen entity, band and mode among the 9 read."},
      {false,
       false,
       false,
       9,
       1,
       {},
       "1 contact of the chosen entity, without a value in the ticked fields."},
      {false,
       true,
       true,
       9,
       4,
       {},
       "4 contacts of the chosen entity, band and mode, none with a value in the ticked fields."},
      {false, false, false, 72, 0, false,
       "None of the 72 contacts read has a DXCC field: choose All DXCC entities."},
      {false, true, false, 1, 0, false,
       "The contact read has no DXCC field: choose All DXCC entities."},
      // Every entity: the contacts, not the chosen entity; a DXCC field is never needed.
      {true,
       false,
       false,
       438,
       438,
       {},
       "438 contacts read, none with a value in the ticked fields."},
      {true, false, false, 1, 1, {}, "1 contact read, without a value in the ticked fields."},
      {true, true, false, 5, 0, {}, "No contact on the chosen band among the 5 read."},
      {true,
       false,
       true,
       5,
       2,
       {},
       "2 contacts in the chosen mode, none with a value in the ticked fields."},
      {true, true, true, 5, 0, false, "No contact on the chosen band and mode among the 5 read."},
  };
  for (const Case& c : cases) {
    engine::RunFindings f;
    f.allEntities = c.all;
    f.band = c.band;
    f.mode = c.mode;
    f.recordsRead = c.read;
    f.ofTheEntity = c.of;
    f.anyDxccField = c.dxcc;
    EXPECT_EQ(engine::SummaryText(f),
              std::string("Analize is finished!\n0 records are saved.\n") + c.why);
  }
}

TEST(Summary, AListCountsItsConfirmedAndWorkedValues) {
  engine::RunFindings f;
  f.lines = 5;
  f.confirmed = 2;
  EXPECT_EQ(engine::SummaryText(f),
            "Analize is finished!\n5 records are saved.\n2 confirmed, 3 worked only.");
}

}  // namespace
