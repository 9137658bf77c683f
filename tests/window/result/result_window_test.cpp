#include "window/result/result_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include "csv_reader.h"
#include "pdf_text.h"
#include "sample_result.h"
#include "support/temp_dir.h"
#include "window/common/program_translation.h"
#include "window/result/contacts_pane.h"
#include "window/result/csv_save.h"
#include "window/result/result_page.h"
#include "window/result/value_table_model.h"
#include "window/support/window_test_support.h"

namespace result_testing {
namespace {

using testing_support::Exists;
using testing_support::ReadFile;
using testing_support::WriteFile;
using window::ResultPage;
using window::ResultView;
using window::ResultWindow;
using window_testing::AcceptNextMessage;
using window_testing::Shown;
using window_testing::WhenModal;

// Takes the URLs the desktop is asked to open, in place of the desktop.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// What the file dialog showed when it opened.
struct DialogSeen {
  QStringList filters;
  QString name;
  QString folder;
};

// Handles the next file dialog: records it, then types `choice` and confirms it, or cancels
// when it is empty.
void AnswerFileDialog(DialogSeen& seen, const QString& choice) {
  WhenModal([&seen, choice](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    seen.filters = dialog->nameFilters();
    seen.name = name->text();
    seen.folder = dialog->directory().absolutePath();
    if (choice.isEmpty()) {
      dialog->reject();
      return;
    }
    name->setText(choice);  // as if typed
    QTest::keyClick(name, Qt::Key_Return);
  });
}

QStringList Column(const QAbstractItemModel& model, int column = 0) {
  QStringList cells;
  for (int row = 0; row < model.rowCount(); ++row)
    cells << model.index(row, column).data().toString();
  return cells;
}

class ResultWindowTest : public testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(window_testing::PendingAnswers(), 0u) << "a dialog the test expected was not shown";
    window_testing::ForgetAnswers();
  }

  // Opens the window of `result` (the sample when none); a result of the sample's tabs shows the
  // sample's calls to chase, as its contacts would give them, unless `chase` says otherwise.
  ResultWindow& Open(std::shared_ptr<engine::RunResult> result = nullptr,
                     std::vector<std::vector<std::string>> chase = {}) {
    window = std::make_unique<ResultWindow>(result ? result : SampleResult(dir.File("out.txt")));
    if (chase.empty() && window->page(0) && window->page(0)->tab().caption == "CNTY")
      chase = {SampleChase(0), SampleChase(1)};
    for (size_t tab = 0; tab < chase.size() && window->page(static_cast<int>(tab)); ++tab)
      Page(static_cast<int>(tab))->valueModel()->setChase(chase[tab]);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }
  // Makes the window the active one, as the keyboard's shortcuts need.
  void Activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename T>
  T* Get(const char* name, QWidget* parent = nullptr) {
    T* child = (parent ? parent : window.get())->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QPushButton* Button(const char* name) { return Get<QPushButton>(name); }
  ResultPage* Page(int index) { return window->page(index); }
  QComboBox* Filter(int page) { return Get<QComboBox>("filterBox", Page(page)); }
  QString Path(const std::string& name) { return QString::fromStdString(dir.File(name)); }

  // The table of `page` with `row`'s cells from `left` to `right` selected.
  void Select(QTableView* table, int top, int left, int bottom, int right) {
    table->selectionModel()->select(
        QItemSelection(table->model()->index(top, left), table->model()->index(bottom, right)),
        QItemSelectionModel::ClearAndSelect);
  }

  testing_support::TempDir dir;
  std::unique_ptr<ResultWindow> window;
};

TEST_F(ResultWindowTest, ATabPerBoxNamedByItsCaptionWithItsCounts) {
  auto result = SampleResult();
  result->tabs[1].caption = "R&D Ďelta";
  Open(result);
  EXPECT_EQ(window->windowTitle(), "Result");
  EXPECT_TRUE(window->isWindow());
  EXPECT_FALSE(window->isModal());
  auto* tabs = Get<QTabWidget>("tabs");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "CNTY");
  EXPECT_EQ(tabs->tabText(1), "R&&D Ďelta");  // drawn "R&D Ďelta", with no shortcut
  EXPECT_EQ(Get<QLabel>("countsLabel", Page(0))->text(),
            "CNTY: 2 of 5 confirmed, 3 worked, 2 needed");
  EXPECT_EQ(Get<QLabel>("countsLabel", Page(1))->text(), "USER2: 1 confirmed, 1 worked");
  // In the order the run wrote them.
  EXPECT_EQ(Column(*Page(0)->valueTable()->model()),
            (QStringList{"Alpha", "Beta, \"the second\"", "Ďelta", "Epsilon", "Zeta"}));
  EXPECT_EQ(Page(0)->valueTable()->model()->columnCount(), 10);
}

TEST_F(ResultWindowTest, ItsSizesFitASmallScreenAtOneAndAHalfTimes) {
  Open();
  for (QSize size : {window->size(), window->minimumSize(), ResultWindow::DefaultSize()}) {
    EXPECT_LE(size.width(), 680);
    EXPECT_LE(size.height(), 500);
  }
  EXPECT_EQ(window->size(), ResultWindow::DefaultSize());
  EXPECT_GT(window->minimumSize().width(), 0);
}

// What a column of a small table needs: its header's width or its widest cell's (with its grid
// line).
int ContentWidth(const QTableView& table, int column) {
  int width = table.horizontalHeader()->sectionSizeHint(column);
  for (int row = 0; row < table.model()->rowCount(); ++row)
    width = std::max(width, table.sizeHintForIndex(table.model()->index(row, column)).width() +
                                (table.showGrid() ? 1 : 0));
  return width;
}

// Every column starts in view, the key ones at the right too: as wide as their contents where
// the window has room, else the widest cut alike so that all fit (their texts whole in a
// tooltip), those narrower than that keeping their width. So too in a large font (a desktop's
// larger text), where six letters a column would not fit the window's width.
TEST_F(ResultWindowTest, TheColumnsFitTheirContentsWithinTheWindow) {
  auto result = SampleResult(dir.File("out.txt"));
  struct Case {
    int width;
    int fontPixels;  // 0: the desktop's font
  };
  const int defaultWidth = ResultWindow::DefaultSize().width();
  for (const Case& c :
       {Case{defaultWidth, 0}, Case{900, 0}, Case{2000, 0}, Case{defaultWidth, 20}}) {
    const int width = c.width;
    window = std::make_unique<ResultWindow>(result);
    std::vector<std::string> chase = SampleChase(0);
    chase[1] = "DL1XYZ, F5AAA, G4BBB, I2CCC, EA3DDD, OK1EEE, SP5FFF, UA3GGG, JA1HHH, VK2III";
    Page(0)->valueModel()->setChase(chase);
    if (c.fontPixels > 0) {
      QFont font = window->font();
      font.setPixelSize(c.fontPixels);
      window->setFont(font);
    }
    window->resize(width, 460);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    QTableView* table = Page(0)->valueTable();
    const int columns = table->model()->columnCount();
    const int room = table->viewport()->width();
    int right = 0, wanted = 0;
    for (int column = 0; column < columns; ++column) {
      right = std::max(right, table->columnViewportPosition(column) + table->columnWidth(column));
      wanted += ContentWidth(*table, column);
    }
    EXPECT_LE(right, room) << width;
    for (int column = 0; column < columns; ++column) {
      const int want = ContentWidth(*table, column);
      if (wanted <= room || want <= room / columns)
        EXPECT_EQ(table->columnWidth(column), want) << width << " " << column;
    }
    if (wanted > room) {
      EXPECT_GE(right, room - columns) << width;  // the room used
      EXPECT_LT(table->columnWidth(8), ContentWidth(*table, 8)) << width;
    }
  }
}

// A window made larger fits its columns again, the long calls to chase whole where there is
// room; once the user has set a column's width himself, the window's size leaves them.
TEST_F(ResultWindowTest, TheColumnsFitAgainAsTheWindowGrowsUntilTheUserSetsThem) {
  auto result = SampleResult(dir.File("out.txt"));
  std::vector<std::string> chase = SampleChase(0);
  chase[1] = "DL1XYZ, F5AAA, G4BBB, I2CCC, EA3DDD, OK1EEE, SP5FFF, UA3GGG, JA1HHH, VK2III";
  Open(result, {chase, SampleChase(1)});
  window->resize(700, 460);
  QTableView* table = Page(0)->valueTable();
  ASSERT_TRUE(window_testing::WaitUntil([&] { return table->viewport()->width() < 700; }));
  QCoreApplication::processEvents();
  const int narrow = table->columnWidth(8);
  ASSERT_LT(narrow, ContentWidth(*table, 8));
  // As wide as the screen lets it be: the calls get the room it gives, whole where it is enough.
  window->resize(2400, 460);
  ASSERT_TRUE(window_testing::WaitUntil([&] { return table->columnWidth(8) > narrow; }));
  QCoreApplication::processEvents();
  int used = 0;
  for (int column = 0; column < table->model()->columnCount(); ++column)
    used += ContentWidth(*table, column);
  if (used <= table->viewport()->width()) EXPECT_EQ(table->columnWidth(8), ContentWidth(*table, 8));

  QHeaderView* header = table->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(0) + 5, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, at);
  header->resizeSection(8, 60);
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, at);
  window->resize(900, 460);
  QTest::qWait(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(table->columnWidth(8), 60);
}

TEST_F(ResultWindowTest, NeededIsOfferedForAnAwardWithAListOnly) {
  Open();
  QComboBox* filter = Filter(0);
  ASSERT_EQ(filter->count(), 5);
  EXPECT_EQ(filter->itemText(0), "All");
  EXPECT_EQ(filter->itemText(1), "Needed");
  EXPECT_EQ(filter->itemText(2), "Worked only");
  EXPECT_EQ(filter->itemText(3), "Confirmed");
  EXPECT_EQ(filter->itemText(4), "To submit");
  auto enabled = [](QComboBox* box, int row) {
    return qobject_cast<QStandardItemModel*>(box->model())->item(row)->isEnabled();
  };
  for (int row = 0; row < 5; ++row)
    EXPECT_TRUE(enabled(Filter(0), row)) << row;
  EXPECT_FALSE(enabled(Filter(1), 1));
  EXPECT_TRUE(enabled(Filter(1), 2));
}

TEST_F(ResultWindowTest, TheFilterChangesTheRowsOfTheTableAndTheGrid) {
  Open();
  struct Case {
    int index;
    QStringList values;
    QString workedOn40m;
  };
  const Case cases[] = {
      {1, {"Gamma", "Epsilon"}, "0"},
      {2, {"Beta, \"the second\"", "Zeta"}, "1"},  // Zeta, off the list, counted apart
      {3, {"Alpha", "Ďelta"}, "1"},
      {4, {"Ďelta"}, "0"},  // Alpha is granted
      {0, {"Alpha", "Beta, \"the second\"", "Ďelta", "Epsilon", "Zeta"}, "2"},
  };
  for (const Case& c : cases) {
    Filter(0)->setCurrentIndex(c.index);
    EXPECT_EQ(Column(*Page(0)->valueTable()->model()), c.values) << c.index;
    EXPECT_EQ(Column(*Page(0)->bandGrid()->model()), c.values) << c.index;
    EXPECT_EQ(Page(0)->bandTotals()->model()->index(0, 2).data().toString(), c.workedOn40m);
  }
  // The keyboard chooses too.
  Filter(0)->setFocus();
  QTest::keyClick(Filter(0), Qt::Key_Down);
  EXPECT_EQ(Page(0)->view(), ResultView::kNeeded);
}

// Save the application writes the tab's values to submit, as a PDF or as CSV by the name, and is
// offered only where there is a value to submit.
TEST_F(ResultWindowTest, SaveTheApplicationWritesThePdfOrTheCsv) {
  auto result = SampleResult(dir.File("out.txt"));
  result->stationCalls = {"W1AW"};
  result->tabs[1].rows[0].credit = engine::ResultCredit::kGranted;  // USER2: none to submit
  Open(result);
  EXPECT_TRUE(Button("applicationButton")->isEnabled());
  DialogSeen seen;
  AnswerFileDialog(seen, Path("application"));
  Button("applicationButton")->click();
  EXPECT_EQ(seen.filters, (QStringList{"PDF files (*.pdf)", "CSV files (*.csv)"}));
  EXPECT_EQ(seen.name, "CNTY application.pdf");
  ASSERT_TRUE(Exists(dir.File("application.pdf")));  // ".pdf" added to a name without a dot
  if (result_testing::HasPdfToText()) {
    const QString text = result_testing::PdfPageText(Path("application.pdf"), 1);
    EXPECT_TRUE(text.contains("Station: W1AW")) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QRegularExpression("Ďelta +OK2XY +2023-04-05 +21:05 +20m +FT8 +eQSL")))
        << text.toStdString();
    EXPECT_FALSE(text.contains("Alpha"));  // granted
  }
  AnswerFileDialog(seen, Path("application.csv"));
  Button("applicationButton")->click();
  const CsvRows rows = ReadCsv(ReadFile(dir.File("application.csv")));
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Station", "W1AW"}));
  EXPECT_EQ(rows[6], (std::vector<std::string>{"Ďelta", "OK2XY", "2023-04-05", "21:05", "20m",
                                               "FT8", "eQSL"}));
  window->findChild<QTabWidget*>("tabs")->setCurrentIndex(1);
  EXPECT_FALSE(Button("applicationButton")->isEnabled());
}

TEST_F(ResultWindowTest, AHeadersClicksSortAscendingThenDescendingThenAsTheSponsor) {
  Open();
  QTableView* table = Page(0)->valueTable();
  QHeaderView* header = table->horizontalHeader();
  auto click = [&](int column) {
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
  };
  const QString beta = "Beta, \"the second\"";
  click(2);  // Contacts
  EXPECT_EQ(Column(*table->model()), (QStringList{"Epsilon", "Zeta", "Ďelta", "Alpha", beta}));
  click(2);
  EXPECT_EQ(Column(*table->model()), (QStringList{beta, "Alpha", "Ďelta", "Zeta", "Epsilon"}));
  click(2);
  EXPECT_EQ(Column(*table->model()), (QStringList{"Alpha", beta, "Ďelta", "Epsilon", "Zeta"}));
  EXPECT_EQ(header->sortIndicatorSection(), -1);
}

// The mode slots: Mixed and the DXCC's groups of modes, with the counts under them; the DXCC
// Challenge's band slots under the band grid for the DXCC award alone.
TEST_F(ResultWindowTest, ModeSlotsShowTheGroupsWithTheirCountsAndDxccTheChallenge) {
  auto result = SampleResult(dir.File("out.txt"));
  result->tabs[0].award = "DXCC_ENTITY";
  Open(result);
  auto* views = Get<QTabWidget>("views", Page(0));
  views->setCurrentIndex(2);
  EXPECT_TRUE(Page(0)->showsModes());
  EXPECT_TRUE(Page(0)->modeGrid()->isVisible());
  const QAbstractItemModel& grid = *Page(0)->modeGrid()->model();
  QStringList headers;
  for (int column = 0; column < grid.columnCount(); ++column)
    headers << grid.headerData(column, Qt::Horizontal).toString();
  EXPECT_EQ(headers, (QStringList{"Value", "Mixed", "Phone", "CW", "Digital"}));
  // Alpha: confirmed in CW, worked only in Digital.
  EXPECT_EQ(grid.index(0, 1).data().toString(), "C");
  EXPECT_EQ(grid.index(0, 2).data().toString(), "");
  EXPECT_EQ(grid.index(0, 3).data().toString(), "C");
  EXPECT_EQ(grid.index(0, 4).data().toString(), "W");
  EXPECT_EQ(grid.index(1, 1).data().toString(), "W");  // Beta, worked in no mode group known
  const QAbstractItemModel& totals = *Page(0)->modeTotals()->model();
  EXPECT_EQ(totals.index(1, 1).data().toString(), "2 of 5");  // Zeta, off the list, apart
  EXPECT_EQ(totals.index(0, 1).data().toString(), "3");
  EXPECT_EQ(totals.index(1, 3).data().toString(), "1 of 5");
  EXPECT_EQ(totals.index(0, 4).data().toString(), "2");  // Alpha and Ďelta
  Filter(0)->setCurrentIndex(3);                         // confirmed
  EXPECT_EQ(Column(*Page(0)->modeGrid()->model()), (QStringList{"Alpha", "Ďelta"}));
  // Alpha on 20m, Ďelta on 10m and 20m; Zeta is off the list.
  views->setCurrentIndex(1);
  EXPECT_EQ(Get<QLabel>("challengeLabel", Page(0))->text(),
            "DXCC Challenge: 3 band slots confirmed (160 to 6 m, 60 m excluded).");
  EXPECT_TRUE(Get<QLabel>("challengeLabel", Page(0))->isVisible());
  EXPECT_FALSE(Get<QLabel>("challengeLabel", Page(1))->isVisibleTo(Page(1)));
}

TEST_F(ResultWindowTest, BandSlotsShowTheGridWithItsCountsUnderIt) {
  Open();
  auto* views = Get<QTabWidget>("views", Page(0));
  ASSERT_EQ(views->count(), 3);
  EXPECT_EQ(views->tabText(0), "&Table");
  EXPECT_EQ(views->tabText(1), "&Band slots");
  EXPECT_EQ(views->tabText(2), "&Mode slots");
  EXPECT_FALSE(Page(0)->showsGrid());
  views->setCurrentIndex(1);
  EXPECT_TRUE(Page(0)->showsGrid());
  EXPECT_TRUE(Page(0)->bandGrid()->isVisible());
  EXPECT_TRUE(Page(0)->bandTotals()->isVisible());
  EXPECT_FALSE(Page(0)->valueTable()->isVisible());
  const QAbstractItemModel& grid = *Page(0)->bandGrid()->model();
  QStringList headers;
  for (int column = 0; column < grid.columnCount(); ++column)
    headers << grid.headerData(column, Qt::Horizontal).toString();
  EXPECT_EQ(headers, (QStringList{"Value", "80m", "40m", "20m", "10m"}));
  EXPECT_EQ(grid.index(0, 3).data().toString(), "C");
  EXPECT_EQ(grid.index(0, 2).data().toString(), "W");
  QTableView* totals = Page(0)->bandTotals();
  EXPECT_EQ(totals->model()->index(1, 0).data().toString(), "Confirmed");
  EXPECT_EQ(totals->model()->index(1, 3).data().toString(), "2 of 5");
  EXPECT_EQ(totals->model()->index(2, 0).data().toString(), "Off the list");
  EXPECT_EQ(totals->model()->index(2, 2).data().toString(), "1");
  // Under their bands.
  for (int column = 0; column < grid.columnCount(); ++column) {
    EXPECT_EQ(totals->columnViewportPosition(column),
              Page(0)->bandGrid()->columnViewportPosition(column))
        << column;
  }
  EXPECT_EQ(totals->mapTo(window.get(), QPoint()).x(),
            Page(0)->bandGrid()->mapTo(window.get(), QPoint()).x());
}

TEST_F(ResultWindowTest, SaveAsCsvWritesTheTableAsShown) {
  Open();
  Filter(0)->setCurrentIndex(2);  // worked only
  Page(0)->valueTable()->sortByColumn(2, Qt::DescendingOrder);
  DialogSeen seen;
  AnswerFileDialog(seen, Path("worked"));
  Button("saveButton")->click();
  EXPECT_EQ(seen.filters, QStringList{"CSV files (*.csv)"});
  EXPECT_EQ(seen.name, "CNTY.csv");  // after the box, in the output file's folder
  EXPECT_EQ(seen.folder, QDir(Path("")).absolutePath());
  ASSERT_TRUE(Exists(dir.File("worked.csv")));  // ".csv" added to a name without a dot
  const CsvRows expected = {
      {"Value", "Status", "Contacts", "First call", "First date", "First band", "First mode",
       "Confirmed by", "Calls to chase", "Credit"},
      {"Beta, \"the second\"", "Worked", "12", "DL1XYZ", "2023-03-15", "40m", "SSB", "",
       "DL1XYZ, F5AAA", ""},
      {"Zeta", "Worked", "1", "W1AW", "2023-03-15", "40m", "CW", "", "W1AW", ""},
  };
  EXPECT_EQ(ReadCsv(ReadFile(dir.File("worked.csv"))), expected);

  // The grid as shown, offered in the folder saved in last; a name with a dot is kept.
  Page(0)->showGrid(true);
  Filter(0)->setCurrentIndex(3);  // confirmed
  AnswerFileDialog(seen, Path("grid.txt"));
  Button("saveButton")->click();
  EXPECT_EQ(seen.name, "CNTY band slots.csv");
  const CsvRows grid = {
      {"Value", "80m", "40m", "20m", "10m"},
      {"Alpha", "", "W", "C", ""},
      {"Ďelta", "", "", "C", "C"},
  };
  EXPECT_EQ(ReadCsv(ReadFile(dir.File("grid.txt"))), grid);

  // A cancelled dialog writes nothing.
  AnswerFileDialog(seen, "");
  Button("saveButton")->click();
  EXPECT_EQ(QDir(Path("")).entryList(QDir::Files).size(), 2);
}

// Nothing from a log runs in the spreadsheet that opens the CSV or takes the copied cells.
TEST_F(ResultWindowTest, CellsASpreadsheetWouldRunAreSavedAndCopiedAsText) {
  auto result = SampleResult(dir.File("out.txt"));
  engine::ResultTab& user = result->tabs[1];
  user.rows[0].value = "=HYPERLINK(\"http://example.com\",\"click\")";
  user.rows[0].first->call = "@SUM(A1)";
  user.rows[1].value = "-12";
  user.rows[1].first->mode = "\tcmd";
  user.rows[1].first->band = "\r=1";
  Open(result, {SampleChase(0), {"", "+1+1, EA1AA"}});
  Get<QTabWidget>("tabs")->setCurrentIndex(1);
  DialogSeen seen;
  AnswerFileDialog(seen, Path("hostile.csv"));
  Button("saveButton")->click();
  const CsvRows expected = {
      {"Value", "Status", "Contacts", "First call", "First date", "First band", "First mode",
       "Confirmed by", "Calls to chase", "Credit"},
      {"'=HYPERLINK(\"http://example.com\",\"click\")", "Confirm.", "1", "'@SUM(A1)", "2020-01-01",
       "20m", "FT8", "LoTW", "", "To submit: G0ABC, 2020-01-01 00:00, 20m, FT8, LoTW"},
      {"'-12", "Worked", "1", "EA1AA", "2021-01-01", "'\r=1", "'\tcmd", "", "'+1+1, EA1AA",
       "Submitted"},
  };
  EXPECT_EQ(ReadCsv(ReadFile(dir.File("hostile.csv"))), expected);

  Activate();
  QTableView* table = Page(1)->valueTable();
  Select(table, 0, 0, 1, 8);
  QGuiApplication::clipboard()->clear();
  Button("copyButton")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "'=HYPERLINK(\"http://example.com\",\"click\")\tConfirm.\t1\t'@SUM(A1)\t2020-01-01\t"
            "20m\tFT8\tLoTW\t\n"
            "'-12\tWorked\t1\tEA1AA\t2021-01-01\t' =1\t' cmd\t\t'+1+1, EA1AA\n");
}

// A script reads the CSV alike in every language: the program's own names in English, the
// status words as the output file writes them.
TEST_F(ResultWindowTest, TheCsvReadsTheSameInEveryLanguage) {
  window::ProgramTranslation german;
  ASSERT_TRUE(german.Install("de"));
  auto result = SampleResult(dir.File("out.txt"));
  result->tabs[0].rows[0].statusWord.clear();  // a word the output does not give
  Open(result);
  const QAbstractItemModel& shown = *Page(0)->valueTable()->model();
  EXPECT_EQ(shown.index(0, 7).data().toString(), "QSL-Karte, LoTW");  // the window speaks German
  DialogSeen seen;
  AnswerFileDialog(seen, Path("table.csv"));
  Button("saveButton")->click();
  const CsvRows table = {
      {"Value", "Status", "Contacts", "First call", "First date", "First band", "First mode",
       "Confirmed by", "Calls to chase", "Credit"},
      {"Alpha", "Confirmed", "5", "K1ABC", "2024-01-02", "20m", "CW", "QSL card, LoTW", "",
       "Granted"},
      {"Beta, \"the second\"", "Worked", "12", "DL1XYZ", "2023-03-15", "40m", "SSB", "",
       "DL1XYZ, F5AAA", ""},
      // The credit as the English CSV writes it, the contact to submit with it.
      {"Ďelta", "Confirm.", "2", "OK1AB", "2022", "10m", "FT8", "eQSL", "",
       "To submit: OK2XY, 2023-04-05 21:05, 20m, FT8, eQSL"},
      {"Epsilon", "Needed", "0", "", "", "", "", "", "", ""},
      {"Zeta", "Worked", "1", "W1AW", "2023-03-15", "40m", "CW", "", "W1AW", ""},
  };
  EXPECT_EQ(ReadCsv(ReadFile(dir.File("table.csv"))), table);

  Page(0)->showGrid(true);
  EXPECT_EQ(Page(0)->bandGrid()->model()->index(0, 3).data().toString(), "B");
  AnswerFileDialog(seen, Path("grid.csv"));
  Button("saveButton")->click();
  const CsvRows grid = {
      {"Value", "80m", "40m", "20m", "10m"},
      {"Alpha", "", "W", "C", ""},
      {"Beta, \"the second\"", "", "W", "", ""},
      {"Ďelta", "", "", "C", "C"},
      {"Epsilon", "", "", "", ""},
      {"Zeta", "", "W", "", ""},
  };
  EXPECT_EQ(ReadCsv(ReadFile(dir.File("grid.csv"))), grid);
  window.reset();
}

TEST_F(ResultWindowTest, ASaveThatFailsSaysWhereAndLeavesTheFolder) {
  Open();
  DialogSeen seen;
  AnswerFileDialog(seen, Path("missing/list.csv"));
  Shown shown;
  AcceptNextMessage(shown);
  Button("saveButton")->click();
  EXPECT_EQ(shown.caption, "Error");
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(Path("missing/list.csv"))))
      << shown.text.toStdString();
  EXPECT_FALSE(Exists(dir.File("missing")));
}

TEST_F(ResultWindowTest, AnAddedExtensionAsksBeforeReplacingAFile) {
  Open();
  WriteFile(dir.File("kept.csv"), "before");
  DialogSeen seen;
  AnswerFileDialog(seen, Path("kept"));
  QString asked;
  WhenModal([&asked](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    asked = box->text();
    box->button(QMessageBox::No)->click();
  });
  Button("saveButton")->click();
  EXPECT_TRUE(asked.contains("kept.csv")) << asked.toStdString();
  EXPECT_EQ(ReadFile(dir.File("kept.csv")), "before");
}

TEST_F(ResultWindowTest, CopyPutsTheSelectionOnTheClipboardAsTabSeparatedText) {
  Open();
  Activate();
  QPushButton* copy = Button("copyButton");
  EXPECT_FALSE(copy->isEnabled());  // nothing selected yet
  QTableView* table = Page(0)->valueTable();
  Select(table, 0, 0, 1, 2);
  EXPECT_TRUE(copy->isEnabled());
  const QString expected = "Alpha\tConfirm.\t5\nBeta, \"the second\"\tWorked\t12\n";
  QGuiApplication::clipboard()->clear();
  copy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

  // Ctrl+C in the table copies the same; cells not selected between those that are stay empty.
  table->selectionModel()->select(table->model()->index(2, 8), QItemSelectionModel::Select);
  QGuiApplication::clipboard()->clear();
  table->setFocus();
  QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Alpha\tConfirm.\t5\t\t\t\t\t\t\n"
            "Beta, \"the second\"\tWorked\t12\t\t\t\t\t\t\n"
            "\t\t\t\t\t\t\t\t\n");

  // And the grid's selection when the grid is shown.
  Page(0)->showGrid(true);
  Select(Page(0)->bandGrid(), 0, 0, 0, 3);
  QTest::keyClick(Page(0)->bandGrid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Alpha\t\tW\tC\n");
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The PATH of the program's environment, set for a test and put back after it.
class PathSetting {
 public:
  explicit PathSetting(const QString& path) : before_(qgetenv("PATH")) {
    qputenv("PATH", path.toLocal8Bit());
  }
  ~PathSetting() { qputenv("PATH", before_); }

 private:
  QByteArray before_;
};

// A Linux desktop opens a file through xdg-open: the program hands it the output file and tells
// what went wrong when it is not on the PATH (naming the package it comes with) or when it finds
// no program for the file's kind; all with the file's path, in a box of the run's errors' kind.
TEST_F(ResultWindowTest, OpenTheOutputFileAsksXdgOpenAndSaysWhyItFailed) {
  struct Case {
    const char* what;
    std::string opener;  // the script of the xdg-open on the PATH; none when empty
    QString says;        // what the message says after the path; none when empty
  };
  const Case cases[] = {
      {"no xdg-open on the PATH", "",
       ": xdg-open, which opens a file with the program set for its kind, was not found on the "
       "PATH. It comes with the package xdg-utils."},
      // xdg-open's exit status 3: no tool for the desktop; 4: the action failed.
      {"no program set for .txt files", "exit 3", ": no program is set to open .txt files."},
      {"the program set failed", "exit 4", ": no program is set to open .txt files."},
      {"opened", "exit 0", ""},
  };
  for (const Case& c : cases) {
    testing_support::TempDir bin;
    const std::string handed = bin.File("handed");
    if (!c.opener.empty()) {
      const std::string script = bin.File("xdg-open");
      WriteFile(script, "#!/bin/sh\nprintf '%s' \"$*\" > '" + handed + "'\n" + c.opener + "\n");
      QFile::setPermissions(QString::fromStdString(script),
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const PathSetting path(QString::fromStdString(bin.path()));
    Open();
    Shown shown;
    if (!c.says.isEmpty()) AcceptNextMessage(shown);
    Button("openButton")->click();
    if (!c.opener.empty()) {
      // It was handed the file's path alone.
      ASSERT_TRUE(window_testing::WaitUntil([&] { return Exists(handed); })) << c.what;
      EXPECT_EQ(ReadFile(handed), Path("out.txt").toStdString()) << c.what;
    }
    if (c.says.isEmpty()) {
      // Nothing is said of a file that opened, however long its program runs.
      window_testing::WaitUntil([] { return false; }, 300);
      EXPECT_EQ(window_testing::PendingAnswers(), 0u) << c.what;
      continue;
    }
    ASSERT_TRUE(window_testing::WaitUntil([&] { return !shown.text.isEmpty(); })) << c.what;
    EXPECT_EQ(shown.text, "The output file " + QDir::toNativeSeparators(Path("out.txt")) +
                              " could not be opened" + c.says)
        << c.what;
    EXPECT_EQ(shown.caption, "Error") << c.what;
    EXPECT_EQ(shown.icon, QMessageBox::Critical) << c.what;
  }
}
#else
TEST_F(ResultWindowTest, OpenTheOutputFileAsksTheDesktop) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  Open();
  Button("openButton")->click();
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(Path("out.txt"))});

  Open(SampleResult(""));
  EXPECT_FALSE(Button("openButton")->isEnabled());
}
#endif

TEST_F(ResultWindowTest, OpenTheOutputFileIsOnlyForARunWithAnOutput) {
  Open(SampleResult(""));
  EXPECT_FALSE(Button("openButton")->isEnabled());
}

TEST_F(ResultWindowTest, EscapeAndCloseCloseIt) {
  for (bool escape : {true, false}) {
    Open();
    Activate();
    if (escape) {
      Page(0)->valueTable()->setFocus();
      QTest::keyClick(Page(0)->valueTable(), Qt::Key_Escape);
    } else {
      Button("closeButton")->click();
    }
    EXPECT_FALSE(window->isVisible()) << escape;
  }
}

TEST_F(ResultWindowTest, TabGoesThroughTheControlsInOrder) {
  Open();
  Activate();
  EXPECT_EQ(QApplication::focusWidget(), Page(0)->valueTable());  // where the keyboard starts
  Select(Page(0)->valueTable(), 0, 0, 0, 0);                      // so that Copy is enabled
  auto* tabs = Get<QTabWidget>("tabs");
  tabs->tabBar()->setFocus();
  auto sequence = [&] {
    std::vector<QWidget*> seen = {QApplication::focusWidget()};
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(QApplication::focusWidget());
    }
    return seen;
  };
  QWidget* tabBar = tabs->tabBar();
  QWidget* viewBar = Get<QTabWidget>("views", Page(0))->tabBar();
  const std::vector<QWidget*> table = {tabBar,
                                       Filter(0),
                                       viewBar,
                                       Page(0)->valueTable(),
                                       Page(0)->contactsPane()->contactsTable(),
                                       Button("saveButton"),
                                       Button("applicationButton"),
                                       Button("copyButton"),
                                       Button("openButton"),
                                       Button("closeButton")};
  EXPECT_EQ(sequence(), table);
  Page(0)->showGrid(true);
  tabs->tabBar()->setFocus();
  std::vector<QWidget*> grid = table;
  grid[3] = Page(0)->bandGrid();
  grid[7] = Button("openButton");  // nothing selected in the grid: Copy is skipped
  grid[8] = Button("closeButton");
  grid[9] = tabBar;
  EXPECT_EQ(sequence(), grid);
}

// Answers the question whether to replace `name` (typed without its ".csv") with Yes.
void ReplaceWhenAsked() {
  WhenModal([](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  });
}

// Whether `column` of `model`'s rows reads in ascending (or descending) order, without regard to
// case.
bool InOrder(const QAbstractItemModel& model, int column, bool descending) {
  for (int row = 1; row < model.rowCount(); ++row) {
    const int order =
        QString::compare(model.index(row - 1, column).data().toString(),
                         model.index(row, column).data().toString(), Qt::CaseInsensitive);
    if (descending ? order < 0 : order > 0) return false;
  }
  return true;
}

// A large table is written while the window serves, in the order and view of the moment of Save
// (once the sort asked for has ended), its sorting and filtering held until the file is whole.
TEST_F(ResultWindowTest, ALargeTableIsSavedInTheOrderShownWhileTheWindowServes) {
  Open(LargeResult(200000));
  ResultPage* page = Page(0);
  QTableView* table = page->valueTable();
  Filter(0)->setCurrentIndex(3);                // confirmed
  table->sortByColumn(3, Qt::DescendingOrder);  // the first call
  DialogSeen seen;
  AnswerFileDialog(seen, Path("large.csv"));
  Button("saveButton")->click();
  window::CsvSave* save = window->csvSave();
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(save->active());
  QSignalSpy finished(save, &window::CsvSave::finished);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Filter(0)->isEnabled());
  EXPECT_FALSE(table->horizontalHeader()->sectionsClickable());
  EXPECT_FALSE(Button("saveButton")->isEnabled());
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_TRUE(finished.at(0).at(0).toBool());
  EXPECT_TRUE(Filter(0)->isEnabled());
  EXPECT_TRUE(table->horizontalHeader()->sectionsClickable());
  EXPECT_TRUE(Button("saveButton")->isEnabled());

  const QAbstractItemModel& shown = *table->model();
  EXPECT_TRUE(InOrder(shown, 3, true));
  const CsvRows rows = ReadCsv(ReadFile(dir.File("large.csv")));
  ASSERT_EQ(rows.size(), static_cast<size_t>(shown.rowCount()) + 1);
  for (int row = 0; row < shown.rowCount(); ++row) {
    ASSERT_EQ(rows[static_cast<size_t>(row) + 1][0],
              shown.index(row, 0).data().toString().toStdString())
        << row;
    ASSERT_EQ(rows[static_cast<size_t>(row) + 1][1], "Confirmed") << row;
  }
}

// Cancel in the progress box, or closing the window, stops the writing: the file that was there
// stays as it was, and nothing is left beside it.
TEST_F(ResultWindowTest, AStoppedSaveLeavesTheFileAsItWas) {
  for (bool close : {false, true}) {
    Open(LargeResult(400000));
    WriteFile(dir.File("kept.csv"), "before");
    DialogSeen seen;
    AnswerFileDialog(seen, Path("kept"));
    ReplaceWhenAsked();
    Button("saveButton")->click();
    QPointer<window::CsvSave> save = window->csvSave();
    ASSERT_TRUE(save && save->active()) << close;
    QSignalSpy finished(save.data(), &window::CsvSave::finished);
    if (close) {
      QCoreApplication::processEvents();
      Button("closeButton")->click();
    } else {
      QProgressDialog* progress = nullptr;
      QTRY_VERIFY_WITH_TIMEOUT(
          (progress = window->findChild<QProgressDialog*>()) && progress->isVisible(), 10000);
      ASSERT_TRUE(save->active());
      EXPECT_GT(save->rowsWritten(), 0);
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    }
    ASSERT_EQ(finished.size(), 1) << close;
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(save->error().isEmpty());
    EXPECT_EQ(ReadFile(dir.File("kept.csv")), "before") << close;
    EXPECT_EQ(QDir(Path("")).entryList(QDir::Files), QStringList{"kept.csv"}) << close;
    EXPECT_TRUE(Filter(0)->isEnabled());
  }
}

// A file whose place can't be taken at the end (a folder put there meanwhile) is reported, and
// what is there stays.
TEST_F(ResultWindowTest, ASaveThatFailsAtTheEndLeavesWhatWasThere) {
  Open(LargeResult(200000));
  WriteFile(dir.File("taken.csv"), "before");
  DialogSeen seen;
  AnswerFileDialog(seen, Path("taken"));
  ReplaceWhenAsked();
  Button("saveButton")->click();
  window::CsvSave* save = window->csvSave();
  ASSERT_TRUE(save && save->active());
  QSignalSpy finished(save, &window::CsvSave::finished);
  ASSERT_TRUE(QFile::remove(Path("taken.csv")));
  ASSERT_TRUE(QDir(Path("")).mkpath("taken.csv/inside"));
  Shown shown;
  AcceptNextMessage(shown);
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_FALSE(finished.at(0).at(0).toBool());
  EXPECT_EQ(shown.icon, QMessageBox::Critical);
  EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(Path("taken.csv"))))
      << shown.text.toStdString();
  EXPECT_TRUE(QFileInfo(Path("taken.csv/inside")).isDir());
  EXPECT_TRUE(QDir(Path("")).entryList(QDir::Files).isEmpty());
}

// A large selection is copied as it was at the moment of the copy, put together while the window
// serves (and sorts meanwhile).
TEST_F(ResultWindowTest, ALargeSelectionIsCopiedAsItWas) {
  Open(LargeResult(200000));
  Activate();
  QTableView* table = Page(0)->valueTable();
  const QAbstractItemModel& shown = *table->model();
  QStringList before;
  for (int row = 0; row < shown.rowCount(); ++row)
    before << shown.index(row, 0).data().toString() + '\t' + shown.index(row, 1).data().toString();
  table->selectionModel()->select(
      QItemSelection(shown.index(0, 0), shown.index(shown.rowCount() - 1, 1)),
      QItemSelectionModel::ClearAndSelect);
  QGuiApplication::clipboard()->clear();
  Button("copyButton")->click();
  EXPECT_TRUE(window->copying());
  table->sortByColumn(2, Qt::DescendingOrder);
  QTRY_VERIFY_WITH_TIMEOUT(!window->copying(), 60000);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), before.join('\n') + '\n');
}

// 100,000 values open, filter and show their grid (how quickly: the window benchmark).
TEST_F(ResultWindowTest, ALargeResultOpensAndFilters) {
  Open(LargeResult(100000));
  Page(0)->showGrid(true);
  Filter(0)->setCurrentIndex(1);
  Filter(0)->setCurrentIndex(0);
  Page(0)->showGrid(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(Page(0)->valueTable()->model()->rowCount(), 100000 - 100006 / 7);
}

}  // namespace
}  // namespace result_testing

#include "result_window_test.moc"
