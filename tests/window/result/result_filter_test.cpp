#include "window/result/result_filter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "sample_result.h"
#include "window/result/value_table_model.h"

namespace result_testing {
namespace {

using extractor::ResultFilter;
using extractor::ResultView;
using extractor::ValueTableModel;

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

}  // namespace
}  // namespace result_testing
