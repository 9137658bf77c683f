#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>

#include "sample_result.h"
#include "window/result/band_grid_model.h"
#include "window/result/band_grid_view.h"
#include "window/result/band_totals_model.h"
#include "window/result/result_filter.h"
#include "window/result/result_roles.h"

namespace result_testing {
namespace {

using extractor::BandGridModel;
using extractor::BandTotalsModel;
using extractor::ResultFilter;
using extractor::ResultView;

QStringList Headers(const QAbstractItemModel& model, int role = Qt::DisplayRole) {
  QStringList names;
  for (int column = 0; column < model.columnCount(); ++column)
    names << model.headerData(column, Qt::Horizontal, role).toString();
  return names;
}

QStringList Row(const QAbstractItemModel& model, int row) {
  QStringList cells;
  for (int column = 0; column < model.columnCount(); ++column)
    cells << model.index(row, column).data().toString();
  return cells;
}

TEST(BandGridTest, TheLogsBandsInFrequencyOrder) {
  BandGridModel grid(SampleResult(), 0);
  EXPECT_EQ(Headers(grid), (QStringList{"Value", "80m", "40m", "20m", "10m"}));
  EXPECT_EQ(Headers(grid, extractor::kCsvHeaderRole),
            (QStringList{"Value", "80m", "40m", "20m", "10m"}));
  EXPECT_EQ(extractor::BandIndexes(0), std::vector<int>{});
}

TEST(BandGridTest, ConfirmedWorkedOrNeitherOnEachBand) {
  BandGridModel grid(SampleResult(), 0);
  ASSERT_EQ(grid.rowCount(), 6);
  const QStringList expected[] = {
      {"Alpha", "", "W", "C", ""}, {"Beta, \"the second\"", "", "W", "", ""},
      {"Gamma", "", "", "", ""},   {"Ďelta", "", "", "C", "C"},
      {"Epsilon", "", "", "", ""}, {"Zeta", "", "W", "", ""},
  };
  for (int row = 0; row < grid.rowCount(); ++row)
    EXPECT_EQ(Row(grid, row), expected[row]) << row;
}

TEST(BandGridTest, FilteredAndSortedAsTheTable) {
  BandGridModel grid(SampleResult(), 0);
  ResultFilter filter;
  filter.setSourceModel(&grid);
  filter.setView(ResultView::kNeeded);
  ASSERT_EQ(filter.rowCount(), 2);
  EXPECT_EQ(Row(filter, 0)[0], "Gamma");
  filter.setView(ResultView::kAll);
  // A band sorted lists its confirmed values, then those worked, then the rest.
  filter.sort(3, Qt::AscendingOrder);  // 20m
  QStringList values;
  for (int row = 0; row < filter.rowCount(); ++row)
    values << Row(filter, row)[0];
  EXPECT_EQ(values, (QStringList{"Alpha", "Ďelta", "Beta, \"the second\"", "Epsilon", "Zeta"}));
}

TEST(BandGridTest, TotalsCountTheValuesShownOnEachBand) {
  struct Case {
    int tab;
    ResultView view;
    QStringList worked, confirmed;
  };
  const Case cases[] = {
      {0, ResultView::kAll, {"Worked", "0", "3", "2", "1"}, {"Confirmed", "0", "0", "2", "1"}},
      {0,
       ResultView::kWorkedOnly,
       {"Worked", "0", "2", "0", "0"},
       {"Confirmed", "0", "0", "0", "0"}},
      {0,
       ResultView::kConfirmed,
       {"Worked", "0", "1", "2", "1"},
       {"Confirmed", "0", "0", "2", "1"}},
      {0, ResultView::kNeeded, {"Worked", "0", "0", "0", "0"}, {"Confirmed", "0", "0", "0", "0"}},
      {1, ResultView::kAll, {"Worked", "1", "0", "1", "0"}, {"Confirmed", "0", "0", "1", "0"}},
  };
  for (const Case& c : cases) {
    BandTotalsModel totals(SampleResult(), c.tab);
    totals.setView(c.view);
    ASSERT_EQ(totals.rowCount(), 2);
    EXPECT_EQ(Row(totals, BandTotalsModel::kWorkedRow), c.worked) << static_cast<int>(c.view);
    EXPECT_EQ(Row(totals, BandTotalsModel::kConfirmedRow), c.confirmed) << static_cast<int>(c.view);
  }
}

TEST(BandGridTest, TotalsStayUnderTheirBandsWhenTheGridIsSortedOrResized) {
  auto result = SampleResult();
  BandGridModel grid(result, 0);
  ResultFilter filter;
  filter.setSourceModel(&grid);
  BandTotalsModel totals(result, 0);
  extractor::BandGridView view;
  view.setModels(&filter, &totals);
  view.resize(400, 300);
  view.show();
  view.grid()->sortByColumn(2, Qt::DescendingOrder);
  EXPECT_EQ(Row(*view.totals()->model(), 0), (QStringList{"Worked", "0", "3", "2", "1"}));
  view.grid()->setColumnWidth(2, 111);
  for (int column = 0; column < filter.columnCount(); ++column)
    EXPECT_EQ(view.totals()->columnWidth(column), view.grid()->columnWidth(column)) << column;
  EXPECT_EQ(view.totals()->viewport()->width(), view.grid()->viewport()->width());
  // Scrolled sideways together.
  for (int column = 0; column < filter.columnCount(); ++column)
    view.grid()->setColumnWidth(column, 150);
  QCoreApplication::processEvents();  // the scroll bars' ranges follow
  view.totals()->horizontalScrollBar()->setValue(120);
  EXPECT_EQ(view.grid()->horizontalScrollBar()->value(), 120);
  EXPECT_EQ(view.grid()->columnViewportPosition(3), view.totals()->columnViewportPosition(3));
}

// The grid of every county and of 100,000 values filters, sorts and scrolls to its end (how
// quickly is measured by the window benchmark).
TEST(BandGridTest, LargeResultsFilterSortAndScroll) {
  for (int values : {3077, 100000}) {
    auto result = LargeResult(values);
    BandGridModel grid(result, 0);
    ResultFilter filter;
    filter.setSourceModel(&grid);
    BandTotalsModel totals(result, 0);
    extractor::BandGridView view;
    view.setModels(&filter, &totals);
    view.resize(640, 400);
    view.show();
    ASSERT_EQ(grid.columnCount(), 13);
    EXPECT_EQ(filter.rowCount(), values - (values + 6) / 7);
    filter.setView(ResultView::kConfirmed);
    totals.setView(ResultView::kConfirmed);
    view.grid()->sortByColumn(5, Qt::AscendingOrder);
    view.grid()->scrollToBottom();
    QCoreApplication::processEvents();
    view.grid()->sortByColumn(-1, Qt::AscendingOrder);
    filter.setView(ResultView::kAll);
    totals.setView(ResultView::kAll);
    QCoreApplication::processEvents();
    EXPECT_EQ(filter.rowCount(), values - (values + 6) / 7) << values;
  }
}

}  // namespace
}  // namespace result_testing
