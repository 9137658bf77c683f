// The contacts behind a value in the result window: read from the log again once the window
// opens, shown below the table for the value selected, copied and saved as CSV; a log changed
// since the run is refused with a message and an offer to run again.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <map>
#include <string>

#include "csv_reader.h"
#include "engine/run/conversion_run.h"
#include "support/fake_host.h"
#include "support/temp_dir.h"
#include "window/result/contacts_loader.h"
#include "window/result/contacts_pane.h"
#include "window/result/result_page.h"
#include "window/result/result_window.h"
#include "window/support/window_test_support.h"

namespace result_testing {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;
using window::ContactsLoader;
using window::ContactsPane;
using window::ResultWindow;
using window_testing::WhenModal;

std::string Field(const std::string& name, const std::string& value) {
  return "<" + name + ":" + std::to_string(value.size()) + ">" + value + " ";
}

std::string Contact(const std::string& call, const std::string& date, const std::string& time,
                    const std::string& county, const std::string& more = "") {
  return "<DXCC:3>291 " + Field("CALL", call) + Field("QSO_DATE", date) + Field("TIME_ON", time) +
         Field("BAND", "20m") + Field("MODE", "CW") + Field("CNTY", county) + more + "<EOR>\r\n";
}

const std::string kLog =
    "<ADIF_VER:5>3.1.4 <EOH>\r\n" +
    Contact("K1LATE", "20210305", "0900", "MA,Essex", Field("QSLSDATE", "20210310")) +
    Contact("=CMD", "20200101", "083000", "MA,Essex") +
    Contact("W2A", "20190101", "1200", "NY,Kings",
            Field("QSL_RCVD", "Y") + Field("QSLRDATE", "20190201")) +
    Contact("K1LATE", "20220101", "1200", "MA,Essex");

QStringList Row(const QAbstractItemModel& model, int row) {
  QStringList cells;
  for (int column = 0; column < model.columnCount(); ++column)
    cells << model.index(row, column).data().toString();
  return cells;
}

class ContactsPaneTest : public testing::Test {
 protected:
  ContactsPaneTest() {
    host.source = dir.File("log.adi");
    host.output = dir.File("out.txt");
    host.country = "  291 UNITED STATES OF AMERICA";
  }
  void TearDown() override {
    EXPECT_EQ(window_testing::PendingAnswers(), 0u) << "a dialog the test expected was not shown";
    window_testing::ForgetAnswers();
  }
  // Runs on `log`, then opens the result window and waits for its contacts.
  ContactsPane* Open(const std::string& log, const std::string& changedTo = "") {
    WriteFile(host.source, log);
    engine::AwardList list;
    engine::RunConversion(host, state, list);
    EXPECT_TRUE(host.result);
    if (!changedTo.empty()) WriteFile(host.source, changedTo);
    window = std::make_unique<ResultWindow>(host.result);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window_testing::WaitUntil(
        [&] { return window->contactsLoader()->state() != ContactsLoader::State::kReading; }));
    return window->page(0)->contactsPane();
  }
  // Makes `value` the current cell of the first tab's table.
  void SelectValue(const QString& value) {
    QTableView* table = window->page(0)->valueTable();
    for (int row = 0; row < table->model()->rowCount(); ++row) {
      if (table->model()->index(row, 0).data().toString() == value) {
        table->setCurrentIndex(table->model()->index(row, 0));
        return;
      }
    }
    ADD_FAILURE() << "no value " << value.toStdString();
  }

  testing_support::TempDir dir;
  testing_support::FakeHost host;
  engine::ConversionState state;
  std::unique_ptr<ResultWindow> window;
};

TEST_F(ContactsPaneTest, TheSelectedValuesContactsInOrderWithTheCallsToChase) {
  ContactsPane* pane = Open(kLog);
  ASSERT_NE(pane, nullptr);
  // The table's current cell, where the keyboard starts, shows its value's contacts at once.
  EXPECT_TRUE(pane->statusText() == "Select a value to see its contacts." ||
              pane->statusText().startsWith("Contacts of "))
      << pane->statusText().toStdString();
  SelectValue("MA,Essex");
  const QAbstractItemModel& model = *pane->contactsTable()->model();
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(Row(model, 0),
            (QStringList{"=CMD", "2020-01-01", "08:30:00", "20m", "CW", "", "", ""}));
  EXPECT_EQ(Row(model, 1),
            (QStringList{"K1LATE", "2021-03-05", "09:00:00", "20m", "CW", "", "2021-03-10", ""}));
  EXPECT_EQ(Row(model, 2).first(), "K1LATE");
  EXPECT_EQ(pane->statusText(), "Contacts of MA,Essex: 3\nCalls to chase: =CMD, K1LATE");

  SelectValue("NY,Kings");
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(Row(model, 0), (QStringList{"W2A", "2019-01-01", "12:00:00", "20m", "CW", "QSL card",
                                        "", "2019-02-01"}));
  EXPECT_EQ(pane->statusText(), "Contacts of NY,Kings: 1");
  EXPECT_FALSE(pane->findChild<QPushButton*>("runAgainButton")->isVisible());
}

TEST_F(ContactsPaneTest, CopyAndSaveAsCsvUnderEnglishNamesAFormulaKeptAsText) {
  ContactsPane* pane = Open(kLog);
  SelectValue("MA,Essex");
  pane->findChild<QPushButton*>("copyContactsButton")->click();
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  EXPECT_EQ(lines.value(0), "Call\tDate\tTime\tBand\tMode\tConfirmed by\tQSL sent\tQSL received");
  // Copied as text that no spreadsheet runs, as the CSV has it.
  EXPECT_EQ(lines.value(1), "'=CMD\t2020-01-01\t08:30:00\t20m\tCW\t\t\t");

  const QString path = QString::fromStdString(dir.File("essex.csv"));
  WhenModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "MA,Essex contacts.csv");
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
  pane->findChild<QPushButton*>("saveContactsButton")->click();
  const std::vector<std::vector<std::string>> csv = ReadCsv(ReadFile(path.toStdString()));
  ASSERT_EQ(csv.size(), 4u);
  EXPECT_EQ(csv[0], (std::vector<std::string>{"Call", "Date", "Time", "Band", "Mode",
                                              "Confirmed by", "QSL sent", "QSL received"}));
  EXPECT_EQ(csv[1][0], "'=CMD");
  EXPECT_EQ(csv[2][0], "K1LATE");
  EXPECT_EQ(csv[2][6], "2021-03-10");
}

// The table's cell of a worked-only value names the distinct calls of all its contacts, fifty
// and then an ellipsis; a CSV saved while they are read waits for them.
TEST_F(ContactsPaneTest, TheTablesCallsToChaseAreThoseOfAllTheContacts) {
  std::string log = kLog;
  for (int i = 0; i < 52; ++i)
    log += Contact("C" + std::to_string(i % 51), "20230101", "1200", "NY,Queens");
  WriteFile(host.source, log);
  engine::AwardList list;
  engine::RunConversion(host, state, list);
  ASSERT_TRUE(host.result);
  window = std::make_unique<ResultWindow>(host.result);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QString path = QString::fromStdString(dir.File("table.csv"));
  WhenModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  });
  window->findChild<QPushButton*>("saveButton")->click();
  ASSERT_TRUE(window_testing::WaitUntil([&] { return QFileInfo::exists(path); }));

  std::string fifty = "C0";
  for (int i = 1; i < 50; ++i)
    fifty += ", C" + std::to_string(i);
  const std::map<std::string, std::string> expected = {
      {"MA,Essex", "=CMD, K1LATE"}, {"NY,Kings", ""}, {"NY,Queens", fifty + ", \xE2\x80\xA6"}};
  const QAbstractItemModel& table = *window->page(0)->valueTable()->model();
  ASSERT_EQ(table.rowCount(), 3);
  const CsvRows csv = ReadCsv(ReadFile(path.toStdString()));
  ASSERT_EQ(csv.size(), 4u);
  ASSERT_EQ(csv[0][8], "Calls to chase");
  for (int row = 0; row < 3; ++row) {
    const std::string value = table.index(row, 0).data().toString().toStdString();
    const std::string cell = expected.at(value);
    EXPECT_EQ(table.index(row, 8).data().toString().toStdString(), cell) << value;
    EXPECT_EQ(csv[static_cast<size_t>(row) + 1][8],
              cell.empty() || cell[0] != '=' ? cell : "'" + cell)
        << value;
  }
}

TEST_F(ContactsPaneTest, ALogThatGrewIsShownALogChangedIsRefusedWithAnOfferToRunAgain) {
  ContactsPane* grown = Open(kLog, kLog + Contact("N0NEW", "20240101", "1200", "MA,Essex"));
  SelectValue("MA,Essex");
  EXPECT_EQ(grown->contactsTable()->model()->rowCount(), 3);

  std::string changed = kLog;
  changed.replace(changed.find("W2A"), 3, "W2B");
  ContactsPane* pane = Open(kLog, changed);
  SelectValue("NY,Kings");
  EXPECT_EQ(pane->contactsTable()->model()->rowCount(), 0);
  EXPECT_EQ(pane->statusText().toStdString(),
            "The log " +
                QDir::toNativeSeparators(QString::fromStdString(host.source)).toStdString() +
                " has changed since the run, so the contacts of its values can't be shown. Run "
                "again to see them.");
  QPushButton* again = pane->findChild<QPushButton*>("runAgainButton");
  ASSERT_TRUE(again->isVisible());
  QSignalSpy asked(window.get(), &ResultWindow::runAgainRequested);
  again->click();
  EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace result_testing
