#include "engine/awards/analyze_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/errors.h"

namespace {

class AnalyzeRecordTest : public testing::Test {
 protected:
  AnalyzeRecordTest() { state.entityTag = "<DXCC:3>291"; }

  void Analyze(const std::string& record) { engine::AnalyzeRecord(state, list, " " + record); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string* line : list.Sorted())
      lines.push_back(*line);
    return lines;
  }

  static std::string W(const std::string& v) { return v + "     - Worked"; }
  static std::string C(const std::string& v) { return v + "     - Confirm."; }

  engine::ConversionState state;
  engine::AwardList list;
};

TEST_F(AnalyzeRecordTest, EntityTagMustOccurAsBuilt) {
  Analyze("<DXCC:3>290 <CNTY:2>AA <EOR>");
  Analyze("<DXCC:2>29 <CNTY:2>AB <EOR>");
  Analyze("<MY_DXCC:3>291 <CNTY:2>AC <EOR>");  // the tag begins with "<"
  Analyze("<dxcc:3>291 <cnty:2>ad <EOR>");     // searched in upper case, value keeps case
  state.entityTag = "<DXCC:1>5";
  Analyze("<DXCC:2>50 <CNTY:2>AE <EOR>");
  state.entityTag = "<dxcc:3>291";  // lower case in the tag never matches
  Analyze("<dxcc:3>291 <CNTY:2>AF <EOR>");
  state.entityTag = "<DXCC:3>ABC";  // a code that ends with letters matches them in any case
  Analyze("<dxcc:3>abc <CNTY:2>AG <EOR>");
  state.entityTag = "<DXCC:0>";
  Analyze("<CNTY:2>AH <DXCC:0> <EOR>");
  Analyze("<CNTY:2>AI <DXCC:0>5 <EOR>");  // the tag occurs: its own characters are all there
  EXPECT_EQ(Lines(), (std::vector<std::string>{W("ad"), W("AG"), W("AH"), W("AI")}));
}

TEST_F(AnalyzeRecordTest, EmptyOrOneCharacterEntityTag) {
  // A run always builds a whole tag; an empty one (left over in a text that held one before)
  // occurs nowhere, and a tag of one character is found wherever that character stands.
  state.entityTag.clear();
  Analyze("<DXCC:3>291 <CNTY:2>AA <EOR>");
  Analyze("<");
  EXPECT_TRUE(Lines().empty());
  state.entityTag = "<";
  Analyze("<CNTY:2>AB <EOR>");
  EXPECT_EQ(Lines(), std::vector<std::string>{W("AB")});
}

TEST_F(AnalyzeRecordTest, FieldsTheirFallbackAndCleaning) {
  Analyze("<DXCC:3>291 <APP_LOGGER32_CNTY:3>L32 <CNTY:3>STD <EOR>");
  Analyze("<DXCC:3>291 <APP_LOGGER32_CNTY:0> <CNTY:3>XYZ <EOR>");  // no fallback when present
  Analyze("<DXCC:3>291 <CNTY:6>AB-C D <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>- <EOR>");  // empty once cleaned
  Analyze("<DXCC:3>291 <MY_CNTY:3>ABC <EOR>");
  Analyze("<DXCC:3>291 <APP_LOGGER32_USER_2:3>U.2 <APP_LOGGER32_USER_3:4>U\t/3 <EOR>");
  EXPECT_EQ(Lines(), (std::vector<std::string>{W("ABCD"), W("L32"), W("U\t/3"), W("U.2")}));
}

TEST_F(AnalyzeRecordTest, SwitchesChooseTheFields) {
  state.cntyOn = false;
  state.user3On = false;
  Analyze("<DXCC:3>291 <CNTY:1>A <APP_LOGGER32_USER_2:1>B <APP_LOGGER32_USER_3:1>C <EOR>");
  EXPECT_EQ(Lines(), (std::vector<std::string>{W("B")}));
}

TEST_F(AnalyzeRecordTest, OnlyTheFirstOccurrenceCounts) {
  Analyze("<DXCC:3>291 <CNTY:1>A <EOR> <DXCC:3>291 <CNTY:1>B <QSL_RCVD:1>Y <EOR>");
  EXPECT_EQ(Lines(), (std::vector<std::string>{C("A")}));
}

TEST_F(AnalyzeRecordTest, ConfirmationStatus) {
  const std::pair<std::string, bool> cases[] = {
      {"<QSL_RCVD:1>Y", true},
      {"<QSL_RCVD:1>y", true},
      {"<qsl_rcvd:1>Y", true},
      {"<QSL_RCVD:01>Y", true},
      {"<QSL_RCVD:1:S>Y", true},
      {"<QSL_RCVD:001>Y", true},
      {"<QSL_RCVD:1>N", false},
      {"<QSL_RCVD:1>R", false},
      {"<QSL_RCVD:1>V", true},  // verified
      {"<QSL_RCVD:1>v", true},
      {"<QSL_RCVD:0>Y", false},
      {"<LOTW_QSL_RCVD:1>Y", false},  // the card alone counts unless chosen otherwise
      {"<EQSL_QSL_RCVD:1>Y", false},
      {"", false},
      // A length that is not a number: the character twelve places after the tag's start.
      {"<QSL_RCVD:X>Y", true},
      {"<QSL_RCVD:X>N", false},
      {"<QSL_RCVD:>NY", true},
      {"<QSL_RCVD:1>", false},
  };
  for (const auto& [field, confirmed] : cases) {
    list.Clear();
    Analyze("<DXCC:3>291 <CNTY:1>A " + field);
    EXPECT_EQ(Lines(), std::vector<std::string>{confirmed ? C("A") : W("A")}) << field;
  }
}

TEST_F(AnalyzeRecordTest, ConfirmationSources) {
  // Each row: the status fields of a record, and for each choice of sources (bit 1: card,
  // 2: LoTW, 4: eQSL) whether it is confirmed.
  struct Case {
    std::string fields;
    unsigned confirmedFor;  // bit n set: confirmed when the sources are n
  };
  auto sets = [](std::initializer_list<unsigned> choices) {
    unsigned bits = 0;
    for (unsigned c : choices)
      bits |= 1u << c;
    return bits;
  };
  const unsigned withCard = sets({1, 3, 5, 7}), withLotw = sets({2, 3, 6, 7}),
                 withEqsl = sets({4, 5, 6, 7});
  const Case cases[] = {
      {"<QSL_RCVD:1>Y", withCard},
      {"<LOTW_QSL_RCVD:1>Y", withLotw},
      {"<lotw_qsl_rcvd:01>v", withLotw},
      {"<LOTW_QSL_RCVD:1:S>Y", withLotw},
      {"<LOTW_QSL_RCVD:001>Y", withLotw},
      {"<LOTW_QSL_RCVD:X>Y", withLotw},  // no number: the character where one digit puts it
      {"<LOTW_QSL_RCVD:0>Y", 0},
      {"<LOTW_QSL_RCVD:1>R", 0},
      {"<LOTW_QSL_RCVD:1>I", 0},
      {"<EQSL_QSL_RCVD:1>Y", withEqsl},
      {"<eQSL_QSL_RCVD:2>V ", withEqsl},
      {"<EQSL_QSL_RCVD:1>N", 0},
      {"<QSL_RCVD:1>N <LOTW_QSL_RCVD:1>Y <EQSL_QSL_RCVD:1>Y", withLotw | withEqsl},
      {"<QSL_RCVD:1>Y <LOTW_QSL_RCVD:1>N <EQSL_QSL_RCVD:1>Y", withCard | withEqsl},
      {"<APP_X_LOTW_QSL_RCVD:1>Y <MY_EQSL_QSL_RCVD:1>Y", 0},  // other fields of like names
      {"<LOTW_QSL_RCVD:1>N <LOTW_QSL_RCVD:1>Y", 0},           // the first field counts
      {"", 0},
  };
  for (const Case& c : cases) {
    for (unsigned sources = 0; sources < 8; ++sources) {
      state.confirmByCard = sources & 1;
      state.confirmByLotw = sources & 2;
      state.confirmByEqsl = sources & 4;
      list.Clear();
      Analyze("<DXCC:3>291 <CNTY:1>A " + c.fields + " <EOR>");
      const bool confirmed = (c.confirmedFor >> sources) & 1;
      EXPECT_EQ(Lines(), std::vector<std::string>{confirmed ? C("A") : W("A")})
          << c.fields << " with sources " << sources;
    }
  }
}

TEST_F(AnalyzeRecordTest, LaterOnlineConfirmationReplacesWorked) {
  state.confirmByLotw = true;
  Analyze("<DXCC:3>291 <CNTY:1>A <QSL_RCVD:1>N <LOTW_QSL_RCVD:1>R <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>B <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>A <LOTW_QSL_RCVD:1>Y <EOR>");
  EXPECT_EQ(Lines(), (std::vector<std::string>{C("A"), W("B")}));
}

TEST_F(AnalyzeRecordTest, OneLinePerValueWhateverTheOrder) {
  Analyze("<DXCC:3>291 <CNTY:1>A <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>A <QSL_RCVD:1>Y <EOR>");  // replaces the worked line
  Analyze("<DXCC:3>291 <CNTY:1>B <QSL_RCVD:1>Y <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>b <EOR>");  // not beside a confirmed one
  Analyze("<DXCC:3>291 <CNTY:1>c <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>C <EOR>");  // the line added first stays
  EXPECT_EQ(Lines(), (std::vector<std::string>{C("A"), C("B"), W("c")}));
}

TEST_F(AnalyzeRecordTest, LinesCarryTheLabelsOfTheList) {
  // A run gives the list the labels it starts with.
  list.SetLabels("Gearbeitet", "Bestaetigt");
  Analyze("<DXCC:3>291 <CNTY:1>B <EOR>");
  Analyze("<DXCC:3>291 <CNTY:1>C <QSL_RCVD:1>Y <EOR>");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"B     - Gearbeitet", "C     - Bestaetigt"}));
}

TEST_F(AnalyzeRecordTest, BadLengthStopsAndAddsNothingOfTheRecord) {
  const std::string record = "<DXCC:3>291 <CNTY:1>A <APP_LOGGER32_USER_3:X> <EOR>";
  try {
    Analyze(record);
    FAIL();
  } catch (const engine::AppError& e) {
    EXPECT_STREQ(e.what(), "'X' is not a valid integer value");
  }
  EXPECT_EQ(list.Count(), 0u);
  state.user3On = false;
  Analyze(record);
  EXPECT_EQ(Lines(), (std::vector<std::string>{W("A")}));
  // A malformed field of another entity is never read.
  Analyze("<DXCC:3>290 <CNTY:X> <EOR>");
}

TEST_F(AnalyzeRecordTest, ReadsTheRecordTextWithoutControlsAtItsEnds) {
  engine::AnalyzeRecord(state, list, " \t<DXCC:3>291 <CNTY:3>ABC\r\x01 ");
  EXPECT_TRUE(list.Present(W("ABC")));
  // A value running to the end of the trimmed text is cut there.
  engine::AnalyzeRecord(state, list, " <DXCC:3>291 <CNTY:5>XY  \r\n");
  EXPECT_TRUE(list.Present(W("XY")));
}

}  // namespace
