// Every contact behind a value, read back from the log after a run: the same contacts as the log
// holds for it, in the award's order, from ADI (LF or CR LF, records of one line or many) and ADX;
// a log that only grew is read up to where the run ended, one changed within the run's bytes is
// refused.
#include "engine/run/contact_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/awards/band_mode.h"
#include "engine/files/file_system.h"
#include "engine/run/conversion_run.h"
#include "engine/run/display_text.h"
#include "engine/run/record_workers.h"
#include "engine/run/run_result.h"
#include "support/adx_writer.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FakeHost;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// A contact as the test writes it, and as the index should give it back.
struct Qso {
  std::string call, date, time, band, mode, county;
  bool card = false;
  bool lotw = false;
  std::string qslSent, qslReceived;
  bool ofTheEntity = true;
};

std::string Field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value;
}

// The record of `qso`, its fields joined by `gap` (a blank, or a line end for a record of many
// lines), ended by `eol`.
std::string Record(const Qso& qso, const std::string& gap, const std::string& eol) {
  std::vector<std::string> fields = {qso.ofTheEntity ? "<DXCC:3>291" : "<DXCC:3>110",
                                     Field("CALL", qso.call), Field("QSO_DATE", qso.date),
                                     Field("TIME_ON", qso.time)};
  if (!qso.band.empty()) fields.push_back(Field("BAND", qso.band));
  if (!qso.mode.empty()) fields.push_back(Field("MODE", qso.mode));
  fields.push_back(Field("CNTY", qso.county));
  if (qso.card) fields.push_back(Field("QSL_RCVD", "Y"));
  if (qso.lotw) fields.push_back(Field("LOTW_QSL_RCVD", "Y"));
  if (!qso.qslSent.empty()) fields.push_back(Field("QSLSDATE", qso.qslSent));
  if (!qso.qslReceived.empty()) fields.push_back(Field("QSLRDATE", qso.qslReceived));
  std::string record;
  for (const std::string& field : fields)
    record += field + gap;
  return record + "<EOR>" + eol;
}

std::string Log(const std::vector<Qso>& qsos, const std::string& gap, const std::string& eol) {
  std::string log = "<ADIF_VER:5>3.1.4 <EOH>" + eol;
  for (const Qso& qso : qsos)
    log += Record(qso, gap, eol);
  return log;
}

// What the index gives of a contact, as one line, and the same of a Qso.
std::string Shown(const engine::ContactIndex& index, const engine::IndexedContact& contact) {
  const engine::ContactTexts texts = index.TextsOf(contact);
  const std::string band =
      contact.band < 0 ? "" : std::string(engine::Bands()[static_cast<size_t>(contact.band)].name);
  return std::string(texts.call) + "|" + std::to_string(contact.when.date) + "|" +
         std::to_string(contact.when.time) + "|" + band + "|" + std::string(texts.mode) + "|" +
         std::to_string(contact.sources) + "|" + std::string(texts.qslSent) + "|" +
         std::string(texts.qslReceived);
}

std::string Expected(const Qso& qso, bool lotwTicked) {
  std::string band = qso.band;
  std::transform(band.begin(), band.end(), band.begin(), ::tolower);
  const unsigned sources = (qso.card ? unsigned{engine::kSourceCard} : 0u) |
                           (qso.lotw && lotwTicked ? unsigned{engine::kSourceLotw} : 0u);
  const std::string time = qso.time.size() == 4 ? qso.time + "00" : qso.time;
  return qso.call + "|" + std::to_string(std::stoul(qso.date)) + "|" +
         std::to_string(std::stoul(time)) + "|" + band + "|" + qso.mode + "|" +
         std::to_string(sources) + "|" + qso.qslSent + "|" + qso.qslReceived;
}

// Contacts of two counties, out of date order, two at the same date and time, one of another
// entity, one with a call longer than any kept in place.
std::vector<Qso> Contacts() {
  return {
      {"K1ABC", "20210305", "0900", "20M", "SSB", "MA,Essex", false, false, "20210310", ""},
      {"W1XYZ", "20200101", "083000", "40m", "CW", "MA,Essex", true, false, "", "20200301"},
      {"W1SAME", "20200101", "0830", "", "FT8", "MA,Essex", false, false, "", ""},
      {"DL1OTHER", "20190101", "1200", "20m", "CW", "MA,Essex", false, false, "", "", false},
      {"N2LONGCALLSIGN/P/MM", "20220101", "1200", "10m", "FT8", "NY,Kings", false, true, "", ""},
      {"K1ABC", "20230101", "1300", "20m", "FT8", "MA,Essex", false, false, "", ""},
      {"W2A", "20180101", "0000", "15m", "RTTY", "NY,Kings", false, false, "", ""},
  };
}

class ContactIndexTest : public testing::Test {
 protected:
  ContactIndexTest() {
    host.output = dir.File("out.txt");
    host.country = "  291 UNITED STATES OF AMERICA";
    state.confirmByLotw = true;
  }
  std::shared_ptr<const engine::RunResult> Run(const std::string& name, const std::string& log) {
    host.source = dir.File(name);
    WriteFile(host.source, log);
    engine::AwardList list;
    engine::RunConversion(host, state, list);
    EXPECT_TRUE(host.errors.empty()) << host.errors.front();
    EXPECT_TRUE(host.result);
    return host.result;
  }
  // Every row's contacts as the index gives them, against the contacts written.
  void ExpectContacts(const engine::RunResult& result, const std::vector<Qso>& qsos) {
    const engine::ContactReading reading = engine::ReadContacts(result, nullptr);
    ASSERT_EQ(reading.outcome, engine::ContactReading::kReady);
    for (size_t row = 0; row < result.tabs.at(0).rows.size(); ++row) {
      const engine::ResultRow& shown = result.tabs[0].rows[row];
      std::vector<std::tuple<std::string, std::string, size_t, std::string>> ordered;
      for (size_t i = 0; i < qsos.size(); ++i) {
        if (qsos[i].county != shown.value || !qsos[i].ofTheEntity) continue;
        const std::string time = qsos[i].time.size() == 4 ? qsos[i].time + "00" : qsos[i].time;
        ordered.emplace_back(qsos[i].date, time, i, Expected(qsos[i], state.confirmByLotw));
      }
      std::sort(ordered.begin(), ordered.end());
      std::vector<std::string> expected, got;
      for (const auto& one : ordered)
        expected.push_back(std::get<3>(one));
      for (const engine::IndexedContact& contact : reading.index->Of(0, row))
        got.push_back(Shown(*reading.index, contact));
      EXPECT_FALSE(expected.empty()) << shown.value;
      EXPECT_EQ(got, expected) << shown.value;
    }
  }

  TempDir dir;
  FakeHost host;
  engine::ConversionState state;
};

TEST_F(ContactIndexTest, TheContactsOfEachValueAsTheLogHoldsThemFromAdiAndAdx) {
  const std::vector<Qso> qsos = Contacts();
  for (const std::string eol : {"\n", "\r\n"}) {
    for (const std::string& gap : {std::string(" "), eol}) {
      SCOPED_TRACE(testing::Message() << "line end " << eol.size() << ", gap " << gap.size());
      const std::string log = Log(qsos, gap, eol);
      ExpectContacts(*Run("log.adi", log), qsos);
      if (gap == " ") {
        const std::optional<std::string> adx = testing_support::AdxOf(log);
        ASSERT_TRUE(adx.has_value());
        ExpectContacts(*Run("log.adx", *adx), qsos);
      }
    }
  }
}

TEST_F(ContactIndexTest, TheCallsToChaseAreTheDistinctCallsInTheContactsOrder) {
  const auto result = Run("log.adi", Log(Contacts(), " ", "\r\n"));
  const engine::ContactReading reading = engine::ReadContacts(*result, nullptr);
  ASSERT_EQ(reading.outcome, engine::ContactReading::kReady);
  size_t essex = 0;
  while (result->tabs[0].rows[essex].value != "MA,Essex")
    ++essex;
  const std::vector<std::string_view> calls = reading.index->Calls(0, essex);
  EXPECT_EQ(calls, (std::vector<std::string_view>{"W1XYZ", "W1SAME", "K1ABC"}));
}

// The cell names the first fifty calls, then an ellipsis; a call in Windows-1252 reads as UTF-8.
TEST(ChaseCell, FiftyCallsThenAnEllipsis) {
  std::vector<std::string> owned;
  for (int i = 0; i < 51; ++i)
    owned.push_back("K" + std::to_string(i));
  auto cell = [&](size_t count) {
    return engine::ChaseCell(std::vector<std::string_view>(owned.begin(), owned.begin() + count));
  };
  EXPECT_EQ(cell(0), "");
  EXPECT_EQ(cell(2), "K0, K1");
  const std::string fifty = cell(50);
  EXPECT_EQ(fifty.substr(fifty.size() - 8), "K48, K49");
  EXPECT_EQ(cell(51), fifty + ", \xE2\x80\xA6");
  EXPECT_EQ(engine::ChaseCell({"DL\xE9"}), "DL\xC3\xA9");
}

// Every row's contacts as `index` shows them, in order.
std::vector<std::vector<std::string>> AllShown(const engine::RunResult& result,
                                               const engine::ContactIndex& index) {
  std::vector<std::vector<std::string>> rows;
  for (size_t row = 0; row < result.tabs.at(0).rows.size(); ++row) {
    rows.emplace_back();
    for (const engine::IndexedContact& contact : index.Of(0, row))
      rows.back().push_back(Shown(index, contact));
  }
  return rows;
}

// Read back by two workers cut at every byte, and by three to five at random cuts, the contacts
// are those of one reading in order.
TEST_F(ContactIndexTest, WorkersAtAnyCutReadBackWhatOneReadingDoes) {
  std::string more;
  for (const Qso& qso : Contacts())
    more += Record(qso, "\n", "\n");
  const std::string log = Log(Contacts(), " ", "\r\n") + more;
  const auto result = Run("log.adi", log);
  const engine::ContactReading one = engine::ReadContacts(*result, nullptr, {7, 1, {}});
  ASSERT_EQ(one.outcome, engine::ContactReading::kReady);
  const auto expected = AllShown(*result, *one.index);
  const auto size = static_cast<std::int64_t>(log.size());
  const auto check = [&](const engine::WorkerSizes& sizes, const std::string& where) {
    const engine::ContactReading reading = engine::ReadContacts(*result, nullptr, sizes);
    ASSERT_EQ(reading.outcome, engine::ContactReading::kReady) << where;
    EXPECT_EQ(AllShown(*result, *reading.index), expected) << where;
  };
  for (std::int64_t cut = 0; cut <= size; ++cut)
    check({7, 2, {cut}}, "cut at " + std::to_string(cut));
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::int64_t> cuts(2 + round % 3);
    for (std::int64_t& cut : cuts)
      cut = static_cast<std::int64_t>(random() % static_cast<std::uint32_t>(size + 1));
    std::sort(cuts.begin(), cuts.end());
    check({7, 0, cuts}, "round " + std::to_string(round));
  }
}

TEST_F(ContactIndexTest, ALogThatOnlyGrewIsReadUpToWhereTheRunEnded) {
  const std::vector<Qso> qsos = Contacts();
  const std::string log = Log(qsos, " ", "\r\n");
  const auto result = Run("log.adi", log);
  // Another contact of Essex appended, and one begun but not yet ended.
  Qso more = qsos[0];
  more.call = "AA1NEW";
  WriteFile(host.source, log + Record(more, " ", "\r\n") + "<DXCC:3>291 <CNTY:8>MA,Essex");
  ExpectContacts(*result, qsos);
}

TEST_F(ContactIndexTest, ALogChangedWithinTheRunsRecordsIsRefused) {
  const std::vector<Qso> qsos = Contacts();
  const std::string log = Log(qsos, " ", "\r\n");
  struct Change {
    const char* what;
    std::string log;
  };
  std::string oneByte = log;
  oneByte[oneByte.find("K1ABC")] = 'N';  // the same length, another call
  std::string shorter = log.substr(0, log.size() - 3);
  std::string cut = log;
  cut.erase(cut.find("<CALL:5>W1XYZ"), 3);
  for (const Change& change :
       {Change{"a byte", oneByte}, Change{"shorter", shorter}, Change{"bytes removed", cut}}) {
    SCOPED_TRACE(change.what);
    const auto result = Run("log.adi", log);
    WriteFile(host.source, change.log);
    EXPECT_EQ(engine::ReadContacts(*result, nullptr).outcome, engine::ContactReading::kChanged);
  }
  // The ADX form written anew with another record is not the run's either.
  const auto result = Run("log.adx", *testing_support::AdxOf(log));
  WriteFile(host.source, *testing_support::AdxOf(log + Record(qsos[0], " ", "\r\n")));
  EXPECT_EQ(engine::ReadContacts(*result, nullptr).outcome, engine::ContactReading::kChanged);
}

TEST_F(ContactIndexTest, TheHashOfPartsAddsUpToTheWhole) {
  std::string bytes;
  for (int i = 0; i < 20000; ++i)
    bytes += static_cast<char>((i * 37) % 251);
  const engine::LogHash whole = engine::AddToLogHash({}, bytes.data(), bytes.size(), 0);
  for (size_t cut : {size_t{1}, size_t{7}, size_t{8}, size_t{13}, size_t{8190}, size_t{8193},
                     size_t{16384}, size_t{19999}}) {
    engine::LogHash parts = engine::AddToLogHash({}, bytes.data(), cut, 0);
    parts = engine::AddToLogHash(parts, bytes.data() + cut, bytes.size() - cut,
                                 static_cast<std::int64_t>(cut));
    EXPECT_EQ(parts, whole) << cut;
  }
  // Three parts, the middle one within a word.
  engine::LogHash three = engine::AddToLogHash({}, bytes.data(), 9, 0);
  three = engine::AddToLogHash(three, bytes.data() + 9, 3, 9);
  three = engine::AddToLogHash(three, bytes.data() + 12, bytes.size() - 12, 12);
  EXPECT_EQ(three, whole);
  // Any change of one byte, and two bytes swapped, change it.
  for (size_t at : {size_t{0}, size_t{7}, size_t{500}}) {
    std::string changed = bytes;
    changed[at] = static_cast<char>(changed[at] ^ 0x80);
    EXPECT_FALSE(engine::AddToLogHash({}, changed.data(), changed.size(), 0) == whole);
    std::swap(changed[at], changed[at + 1]);
    changed[at + 1] = static_cast<char>(changed[at + 1] ^ 0x80);
    EXPECT_FALSE(engine::AddToLogHash({}, changed.data(), changed.size(), 0) == whole);
  }
}

TEST_F(ContactIndexTest, TheWorkersHashTheBytesTheyReadAtEveryCut) {
  // Records of one line and of many, a Ctrl-Z (nothing after it is read) in the second case.
  std::string log;
  for (const Qso& qso : Contacts())
    log += Record(qso, " ", "\r\n");
  for (const Qso& qso : Contacts())
    log += Record(qso, "\n", "\n");
  for (const std::string& data : {log, log + "\x1A<DXCC:3>291 <EOR>\r\n"}) {
    WriteFile(dir.File("data.adi"), data);
    engine::files::File file = engine::files::OpenToRead(dir.File("data.adi"));
    const auto size = static_cast<std::int64_t>(data.size());
    const engine::WorkerHooks hooks{std::chrono::nanoseconds::zero(),
                                    [](std::int64_t) { return true; }};
    engine::ConversionState choices = state;
    choices.entityTag = "<DXCC:3>291";
    for (std::int64_t split = 0; split <= size; ++split) {
      engine::AwardList list;
      engine::WorkerCounts counts;
      const std::optional<std::int64_t> end =
          engine::ReadWithWorkers(file, 0, size, choices, list, hooks, counts, {7, 2, {split}});
      ASSERT_TRUE(end.has_value());
      EXPECT_EQ(counts.hash, engine::AddToLogHash({}, data.data(), static_cast<size_t>(*end), 0))
          << split;
      EXPECT_EQ(*end, static_cast<std::int64_t>(std::min(data.size(), log.size())));
    }
  }
}

}  // namespace
