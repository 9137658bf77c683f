#pragma once

#include <QAbstractProxyModel>
#include <QFutureWatcher>
#include <vector>

#include "engine/run/run_result.h"

namespace window {

class BoxRowsModel;

// Which of a box's values the result window shows.
enum class ResultView {
  kAll,         // the values written to the output
  kNeeded,      // the items of the award's list still needed, written or not
  kWorkedOnly,  // worked, not confirmed
  kConfirmed,
  kToSubmit,  // confirmed, neither granted nor submitted
};

// Whether a value of `status`, written to the output or not, with `credit`, is shown under
// `view`.
bool ShownIn(ResultView view, engine::ResultStatus status, bool written,
             engine::ResultCredit credit = engine::ResultCredit::kNone);

// A box's values as the result window shows them: those the chosen view keeps, in the sponsor's
// order until a column is chosen to sort by, and back in it when the sort column is -1. Sorted
// by the column's keys (BoxRowsModel::KeysOf, texts without regard to case; equal keys keep the
// sponsor's order, in either direction) and filtered from the run's rows, never through a cell's
// QVariant. A box of many rows is sorted away from the window, which goes on serving meanwhile:
// the rows keep their order until the sort ends (sortFinished), and a sort asked for meanwhile
// takes the place of the one under way. The source model is one of a run's result, which does
// not change.
class ResultFilter : public QAbstractProxyModel {
  Q_OBJECT

 public:
  // Boxes of fewer rows are sorted at once.
  static constexpr int kRowsSortedAtOnce = 20000;

  explicit ResultFilter(QObject* parent = nullptr);
  ~ResultFilter() override;

  // Takes a BoxRowsModel.
  void setSourceModel(QAbstractItemModel* model) override;
  // The same, for a model of the rows that `sameRows` shows too (the grid of the box whose table
  // it filters): what it read of them is not read again.
  void setSourceModel(QAbstractItemModel* model, const ResultFilter& sameRows);

  ResultView view() const { return view_; }
  void setView(ResultView view);

  // The column sorted by (-1: the sponsor's order) and the direction, as last asked for.
  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }
  // Whether a sort asked for is still under way.
  bool sorting() const { return sorting_; }
  // Whether the rows as shown are not yet final: a sort is under way or the source model still
  // fills some of its cells (BoxRowsModel::filling). settled() tells when they are.
  bool busy() const;
  // The source rows shown, in their order.
  const std::vector<int>& shownRows() const { return shown_; }

  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
  QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 signals:
  // A sort asked for has ended and its order is shown.
  void sortFinished();
  // The rows are no longer busy().
  void settled();

 private:
  // Shows the rows of `order` (the source rows sorted; empty: the sponsor's order) that the view
  // keeps, in one layout change.
  void Show(std::vector<int> order, QAbstractItemModel::LayoutChangeHint hint);
  // The source's cells of `left` to `right` changed (filled): shown anew, and sorted again when
  // the rows are sorted by one of them.
  void SourceChanged(int left, int right);
  void SortEnded(std::vector<int> order);
  // Makes shown_ and proxyRow_ from order_, the view and the rows' flags.
  void Map();
  void SetSource(QAbstractItemModel* model, const ResultFilter* sameRows);

  BoxRowsModel* box_ = nullptr;
  ResultView view_ = ResultView::kAll;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  bool sorting_ = false;
  bool resorting_ = false;  // sorted again as the source's cells were filled
  // Of each source row: its status (engine::ResultStatus) and, in the next bit up, whether it
  // was written; read in one pass, so that filtering and showing a sort read no row again.
  std::vector<unsigned char> rowFlags_;
  std::vector<int> order_;     // every source row in the sort's order; empty: the sponsor's
  std::vector<int> shown_;     // the source row of each row shown
  std::vector<int> proxyRow_;  // the row shown of each source row, -1 where none
  QFutureWatcher<std::vector<int>>* watcher_;
};

}  // namespace window
