#include "window/result/value_table_model.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QStringList>
#include <memory>

#include "sample_result.h"
#include "window/common/program_translation.h"
#include "window/result/result_roles.h"

namespace result_testing {
namespace {

using window::ValueTableModel;
using Column = ValueTableModel::Column;

class ValueTableModelTest : public testing::Test {
 protected:
  QString Text(int row, int column) const { return model.index(row, column).data().toString(); }
  QVariant Sort(int row, int column) const {
    return model.index(row, column).data(window::kSortRole);
  }

  ValueTableModelTest() { model.setChase(SampleChase(0)); }

  ValueTableModel model{SampleResult(), 0};
};

TEST_F(ValueTableModelTest, ColumnsAreNamedInEnglishForTheScreenAndForCsv) {
  const QStringList names = {"Value",          "Status",     "Contacts",   "First call",
                             "First date",     "First band", "First mode", "Confirmed by",
                             "Calls to chase", "Credit"};
  ASSERT_EQ(model.columnCount(), names.size());
  for (int column = 0; column < model.columnCount(); ++column) {
    EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), names[column]);
    EXPECT_EQ(model.headerData(column, Qt::Horizontal, window::kCsvHeaderRole).toString(),
              names[column]);
  }
}

TEST_F(ValueTableModelTest, EveryRowOfTheTabInItsOrder) {
  ASSERT_EQ(model.rowCount(), 6);
  QStringList values;
  for (int row = 0; row < model.rowCount(); ++row)
    values << Text(row, Column::kValue);
  EXPECT_EQ(values,
            (QStringList{"Alpha", "Beta, \"the second\"", "Gamma", "Ďelta", "Epsilon", "Zeta"}));
  EXPECT_EQ(ValueTableModel(SampleResult(), 1).rowCount(), 2);
}

TEST_F(ValueTableModelTest, CellsShowWhatTheRunKept) {
  struct Case {
    int row;
    Column column;
    QString text;
  };
  const Case cases[] = {
      {0, Column::kStatus, "Confirm."},  // the word the output writes
      {1, Column::kStatus, "Worked"},
      {2, Column::kStatus, "Needed"},
      {0, Column::kContacts, "5"},
      {2, Column::kContacts, "0"},
      {0, Column::kFirstCall, "K1ABC"},
      {0, Column::kFirstDate, "2024-01-02"},  // eight digits: YYYY-MM-DD
      {3, Column::kFirstDate, "2022"},        // else as logged
      {0, Column::kFirstBand, "20m"},
      {1, Column::kFirstMode, "SSB"},
      {0, Column::kConfirmedBy, "QSL card, LoTW"},
      {3, Column::kConfirmedBy, "eQSL"},
      {1, Column::kConfirmedBy, ""},
      {1, Column::kChase, "DL1XYZ, F5AAA"},
      {0, Column::kChase, ""},
      // A needed item has no contact.
      {2, Column::kFirstCall, ""},
      {2, Column::kFirstDate, ""},
      {2, Column::kFirstBand, ""},
      {2, Column::kFirstMode, ""},
      // How the value stands with the sponsor; the contact to submit with its source.
      {0, Column::kCredit, "Granted"},
      {1, Column::kCredit, ""},
      {2, Column::kCredit, ""},
      {3, Column::kCredit, "To submit: OK2XY, 2023-04-05 21:05, 20m, FT8, eQSL"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.row, c.column), c.text) << c.row << " " << c.column;
  }
  EXPECT_EQ(model.index(0, Column::kFirstDate).data(Qt::ToolTipRole).toString(),
            "2024-01-02 at 12:34");
  EXPECT_EQ(model.index(1, Column::kFirstDate).data(Qt::ToolTipRole).toString(),
            "2023-03-15 at 08:00:00");
}

// A date that is none of the ADIF's (a year before 1930) is shown as logged, its leading zeros
// kept, and sorts after every valid one, as a missing one does; a missing time after every time.
TEST(ValueTableModelDates, AMalformedDateIsShownAsLoggedAndSortsLast) {
  auto result = std::make_shared<engine::RunResult>();
  result->tabs.push_back({"CNTY", false, {}, {}});
  const struct {
    engine::ResultContact first;
    const char* shown;
  } rows[] = {
      {{"K1OLD", "09991231", "1200", "", "", true}, "09991231"},
      {{"K1NONE", "", "1200", "", "", false}, ""},
      {{"K1NEW", "20240102", "", "", "", false}, "2024-01-02"},
      {{"K1NEWER", "20240102", "2359", "", "", false}, "2024-01-02"},
      {{"K1OLDER", "19291231", "0000", "", "", true}, "19291231"},
  };
  for (const auto& r : rows) {
    engine::ResultRow row;
    row.value = r.first.call;
    row.first = r.first;
    result->tabs[0].rows.push_back(row);
  }
  ValueTableModel model(result, 0);
  for (int row = 0; row < model.rowCount(); ++row)
    EXPECT_EQ(model.index(row, Column::kFirstDate).data().toString(), rows[row].shown) << row;
  const auto key = [&](int row) {
    return model.index(row, Column::kFirstDate).data(window::kSortRole).toString();
  };
  EXPECT_LT(key(3), key(2));  // a missing time after every time of the day
  EXPECT_LT(key(2), key(4));
  EXPECT_LT(key(2), key(1));
  EXPECT_LT(key(4), key(0));  // the malformed and missing by their time
  EXPECT_EQ(key(0), key(1));
}

TEST_F(ValueTableModelTest, AValueOffTheListIsSetApart) {
  EXPECT_TRUE(model.index(5, Column::kValue).data(Qt::FontRole).value<QFont>().italic());
  EXPECT_EQ(model.index(5, Column::kValue).data(Qt::ToolTipRole).toString(),
            "This value is not on the award's list.");
  EXPECT_FALSE(model.index(0, Column::kValue).data(Qt::FontRole).isValid());
  EXPECT_FALSE(model.index(5, Column::kStatus).data(Qt::FontRole).isValid());
}

TEST_F(ValueTableModelTest, AStatusWithoutItsWordIsNamed) {
  auto result = SampleResult();
  for (engine::ResultRow& row : result->tabs[0].rows)
    row.statusWord.clear();
  ValueTableModel unnamed(result, 0);
  EXPECT_EQ(unnamed.index(0, Column::kStatus).data().toString(), "Confirmed");
  EXPECT_EQ(unnamed.index(1, Column::kStatus).data().toString(), "Worked");
  EXPECT_EQ(unnamed.index(2, Column::kStatus).data().toString(), "Needed");
}

TEST_F(ValueTableModelTest, SortKeys) {
  // The value by the sponsor's order; the status confirmed, worked, needed; the contacts as
  // numbers; the first contact by date and time; the rest by their text.
  for (int row = 0; row < model.rowCount(); ++row)
    EXPECT_EQ(Sort(row, Column::kValue).toInt(), row);
  EXPECT_LT(Sort(0, Column::kStatus).toInt(), Sort(1, Column::kStatus).toInt());
  EXPECT_LT(Sort(1, Column::kStatus).toInt(), Sort(2, Column::kStatus).toInt());
  EXPECT_EQ(Sort(3, Column::kStatus).toInt(), Sort(0, Column::kStatus).toInt());
  EXPECT_EQ(Sort(1, Column::kContacts).toLongLong(), 12);
  EXPECT_EQ(Sort(1, Column::kFirstDate).toString(), "20230315080000");
  EXPECT_EQ(Sort(0, Column::kFirstDate).toString(), "20240102123400");
  EXPECT_LT(Sort(5, Column::kFirstDate).toString(), Sort(1, Column::kFirstDate).toString());
  EXPECT_EQ(Sort(0, Column::kFirstCall).toString(), "K1ABC");
}

TEST_F(ValueTableModelTest, RowsTellTheFilterHowTheyStandAndWhetherTheyWereWritten) {
  for (int column : {0, 4}) {
    EXPECT_EQ(model.index(2, column).data(window::kStatusRole).toInt(),
              static_cast<int>(engine::ResultStatus::kNeeded));
    EXPECT_FALSE(model.index(2, column).data(window::kWrittenRole).toBool());
    EXPECT_TRUE(model.index(4, column).data(window::kWrittenRole).toBool());
  }
}

// In a translated window the status column reads the settings' first-use words in the window's
// language, and the user's own words as the user gave them.
TEST(ValueTableModelStatusWords, TheDefaultWordsInTheWindowsLanguage) {
  window::ProgramTranslation german;
  ASSERT_TRUE(german.Install("de"));
  using engine::ResultStatus;
  struct Case {
    ResultStatus status;
    std::string word;  // as the output writes it
    QString shown;     // empty: shown translated, not as written
  };
  const Case cases[] = {
      {ResultStatus::kConfirmed, "Confirm.", ""},
      {ResultStatus::kWorked, "Worked", "Gearbeitet"},
      {ResultStatus::kNeeded, "Needed", "Fehlt"},
      {ResultStatus::kConfirmed, "bestätigt", "bestätigt"},  // the user's own
      {ResultStatus::kWorked, "gearbeitet", "gearbeitet"},
      {ResultStatus::kConfirmed, "Worked", "Worked"},  // the default word of another status
      {ResultStatus::kWorked, "worked", "worked"},     // the default's case differs
  };
  auto result = std::make_shared<engine::RunResult>();
  result->tabs.push_back({"CNTY", false, "CNTY", {}});
  for (const Case& c : cases) {
    engine::ResultRow row;
    row.value = "V";
    row.status = c.status;
    row.statusWord = c.word;
    result->tabs[0].rows.push_back(row);
  }
  const ValueTableModel model(result, 0);
  for (int row = 0; row < model.rowCount(); ++row) {
    const Case& c = cases[row];
    const QString shown = model.index(row, Column::kStatus).data().toString();
    if (c.shown.isEmpty()) {
      EXPECT_NE(shown, QString::fromStdString(c.word)) << c.word;
    } else {
      EXPECT_EQ(shown, c.shown) << c.word;
    }
  }
}

}  // namespace
}  // namespace result_testing
