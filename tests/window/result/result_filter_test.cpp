#include "window/result/result_filter.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include "sample_result.h"
#include "window/result/result_roles.h"
#include "window/result/row_order.h"
#include "window/result/value_table_model.h"

namespace result_testing {
namespace {

using window::ResultFilter;
using window::ResultView;
using window::ValueTableModel;

QStringList Values(const ResultFilter& filter) {
  QStringList values;
  for (int row = 0; row < filter.rowCount(); ++row)
    values << filter.index(row, ValueTableModel::kValue).data().toString();
  return values;
}

TEST(ResultFilterTest, EachViewKeepsItsValuesInTheSponsorsOrder) {
  struct Case {
    int tab;
    ResultView view;
    QStringList values;
  };
  const QString beta = "Beta, \"the second\"";
  const Case cases[] = {
      // All: what the output has, so not the needed item left out of it.
      {0, ResultView::kAll, {"Alpha", beta, "Ďelta", "Epsilon", "Zeta"}},
      // Needed: written or not.
      {0, ResultView::kNeeded, {"Gamma", "Epsilon"}},
      {0, ResultView::kWorkedOnly, {beta, "Zeta"}},
      {0, ResultView::kConfirmed, {"Alpha", "Ďelta"}},
      {1, ResultView::kAll, {"X1", "X2"}},
      {1, ResultView::kNeeded, {}},
      {1, ResultView::kWorkedOnly, {"X2"}},
      {1, ResultView::kConfirmed, {"X1"}},
  };
  for (const Case& c : cases) {
    ValueTableModel model(SampleResult(), c.tab);
    ResultFilter filter;
    filter.setSourceModel(&model);
    filter.setView(c.view);
    EXPECT_EQ(filter.view(), c.view);
    EXPECT_EQ(Values(filter), c.values) << c.tab << " " << static_cast<int>(c.view);
  }
}

TEST(ResultFilterTest, SortsByAnyColumnAndComesBackToTheSponsorsOrder) {
  ValueTableModel model(SampleResult(), 0);
  ResultFilter filter;
  filter.setSourceModel(&model);
  const QString beta = "Beta, \"the second\"";
  const QStringList sponsors = {"Alpha", beta, "Ďelta", "Epsilon", "Zeta"};
  struct Case {
    int column;
    Qt::SortOrder order;
    QStringList values;
  };
  const Case cases[] = {
      // 12 before 5 before 2: as numbers, not as text; equal counts keep the sponsor's order.
      {ValueTableModel::kContacts,
       Qt::DescendingOrder,
       {beta, "Alpha", "Ďelta", "Zeta", "Epsilon"}},
      {ValueTableModel::kContacts, Qt::AscendingOrder, {"Epsilon", "Zeta", "Ďelta", "Alpha", beta}},
      // By date, then by time: Zeta at 07:59 before Beta at 08:00 the same day; no contact first.
      {ValueTableModel::kFirstDate,
       Qt::AscendingOrder,
       {"Epsilon", "Ďelta", "Zeta", beta, "Alpha"}},
      {ValueTableModel::kStatus, Qt::AscendingOrder, {"Alpha", "Ďelta", beta, "Zeta", "Epsilon"}},
      {ValueTableModel::kFirstCall,
       Qt::AscendingOrder,
       {"Epsilon", beta, "Alpha", "Ďelta", "Zeta"}},
      {ValueTableModel::kValue, Qt::DescendingOrder, {"Zeta", "Epsilon", "Ďelta", beta, "Alpha"}},
      {-1, Qt::AscendingOrder, sponsors},
  };
  for (const Case& c : cases) {
    filter.sort(c.column, c.order);
    EXPECT_EQ(Values(filter), c.values) << c.column << " " << c.order;
  }
  // A view chosen while sorted keeps the sort.
  filter.sort(ValueTableModel::kContacts, Qt::DescendingOrder);
  filter.setView(ResultView::kConfirmed);
  EXPECT_EQ(Values(filter), (QStringList{"Alpha", "Ďelta"}));
  filter.sort(-1);
  filter.setView(ResultView::kAll);
  EXPECT_EQ(Values(filter), sponsors);
}

// The calls to chase come after the table is shown: the rows sorted by them are sorted again,
// and the rows are busy until they are in.
TEST(ResultFilterTest, CallsToChaseFilledLaterAreShownAndSortedBy) {
  ValueTableModel model(SampleResult(), 0);
  model.expectChase();
  ResultFilter filter;
  filter.setSourceModel(&model);
  filter.sort(ValueTableModel::kChase, Qt::DescendingOrder);
  EXPECT_TRUE(filter.busy());
  EXPECT_EQ(filter.index(0, ValueTableModel::kChase).data().toString(), "");
  int settled = 0, changed = 0;
  QObject::connect(&filter, &ResultFilter::settled, [&] { ++settled; });
  QObject::connect(&filter, &QAbstractItemModel::dataChanged, [&] { ++changed; });
  model.setChase(SampleChase(0));
  EXPECT_FALSE(filter.busy());
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Values(filter).mid(0, 2), (QStringList{"Zeta", "Beta, \"the second\""}));
  EXPECT_EQ(filter.index(0, ValueTableModel::kChase).data().toString(), "W1AW");

  // No calls at all (the contacts could not be read): settled, nothing to show anew.
  ValueTableModel none(SampleResult(), 0);
  none.expectChase();
  ResultFilter rows;
  rows.setSourceModel(&none);
  settled = changed = 0;
  QObject::connect(&rows, &ResultFilter::settled, [&] { ++settled; });
  QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&] { ++changed; });
  none.setChase({});
  EXPECT_FALSE(rows.busy());
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(changed, 0);
}

TEST(ResultFilterTest, TextsCompareAsQtComparesThemWithoutRegardToCase) {
  const std::vector<std::string> texts = {"",      "a",        "A",     "ab",    "aB",
                                          "Ab_",   "ab_",      "abc",   "_",     "Z",
                                          "z",     "[",        "`",     "K1ABC", "k1abc",
                                          "K1AB",  "Ďelta",    "ďelta", "Delta", "\xE2\x84\xAA",
                                          "k",     "\xC3\x9F", "ss",    "東京",  "Zeta",
                                          "zeta ", "1",        "10",    "9",     "DL1XYZ, F5AAA",
                                          "DL1XYZ"};
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      const int qt = QString::compare(QString::fromStdString(a), QString::fromStdString(b),
                                      Qt::CaseInsensitive);
      EXPECT_EQ(window::CompareText(a, b), (qt > 0) - (qt < 0)) << a << " " << b;
    }
  }
}

// Whether the rows of `filter` read in the order of `column`'s texts (without regard to case),
// equal texts in the sponsor's order (by the number in their value, "V<n>").
void ExpectSorted(const ResultFilter& filter, int column, bool descending) {
  for (int row = 1; row < filter.rowCount(); ++row) {
    const int order =
        QString::compare(filter.index(row - 1, column).data().toString(),
                         filter.index(row, column).data().toString(), Qt::CaseInsensitive);
    ASSERT_TRUE(descending ? order >= 0 : order <= 0) << row;
    if (order == 0) {
      ASSERT_LT(filter.index(row - 1, 0).data().toString().mid(1).toInt(),
                filter.index(row, 0).data().toString().mid(1).toInt())
          << row;
    }
  }
}

// A box of many rows is sorted away from the window: its rows keep their order until the sort
// ends, and a sort asked for meanwhile takes the place of the one under way.
TEST(ResultFilterTest, ALargeBoxIsSortedAwayFromTheWindow) {
  const int values = 3 * ResultFilter::kRowsSortedAtOnce;
  ValueTableModel model(LargeResult(values), 0);
  ResultFilter filter;
  filter.setSourceModel(&model);
  const QString first = filter.index(0, 0).data().toString();
  QSignalSpy finished(&filter, &ResultFilter::sortFinished);
  filter.sort(ValueTableModel::kContacts, Qt::DescendingOrder);
  filter.sort(ValueTableModel::kFirstCall, Qt::DescendingOrder);
  EXPECT_TRUE(filter.sorting());
  EXPECT_EQ(filter.index(0, 0).data().toString(), first);  // not yet sorted
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_FALSE(filter.sorting());
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.size(), 1);  // the sort by contacts never showed
  EXPECT_EQ(filter.sortColumn(), ValueTableModel::kFirstCall);
  EXPECT_EQ(filter.rowCount(), values - (values + 6) / 7);
  ExpectSorted(filter, ValueTableModel::kFirstCall, true);

  // Filtered while sorted; the sponsor's order back at once.
  filter.setView(ResultView::kConfirmed);
  ExpectSorted(filter, ValueTableModel::kFirstCall, true);
  filter.sort(-1);
  EXPECT_FALSE(filter.sorting());
  EXPECT_EQ(filter.index(0, 0).data().toString(), "V3");
  filter.sort(ValueTableModel::kFirstDate, Qt::AscendingOrder);
  ASSERT_TRUE(finished.wait(30000));
  for (int row = 1; row < filter.rowCount(); ++row) {
    ASSERT_LE(filter.index(row - 1, ValueTableModel::kFirstDate).data(window::kSortRole).toString(),
              filter.index(row, ValueTableModel::kFirstDate).data(window::kSortRole).toString())
        << row;
  }
}

}  // namespace
}  // namespace result_testing
