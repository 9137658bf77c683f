#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/run_result.h"

namespace window {

// What a column orders a box's rows by, made once for a sort: a number for each row, or a text
// for each row (UTF-8, compared without regard to case); neither: the rows' own order.
struct SortKeys {
  std::vector<std::int64_t> numbers;
  std::vector<std::string_view> texts;  // into `owned` or into the result that `keep` holds
  std::vector<std::string> owned;
  std::shared_ptr<const engine::RunResult> keep;
  std::shared_ptr<const void> keepMore;  // what else `texts` point into
};

// Makes a column's keys from the run's result alone: safe to call on another thread, and after
// the model that gave it is gone.
using SortKeysMaker = std::function<SortKeys()>;

// A model of the rows of one box of a run (a row for each of the tab's rows, in its order), which
// the result filter sorts and filters from the run's rows rather than through the model's cells.
class BoxRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  virtual const engine::ResultTab& tab() const = 0;
  // What `column` sorts by (in ascending order; equal keys keep the rows' order).
  virtual SortKeysMaker KeysOf(int column) const = 0;
  // Whether some of its cells are still to be filled (they come with dataChanged, then filled());
  // a CSV of the rows waits for them.
  virtual bool filling() const { return false; }

 signals:
  // The cells that were to be filled are (filling() is false from now on).
  void filled();
};

// -1, 0 or 1 as `a` sorts before, with or after `b`, without regard to case: as QString::compare
// with Qt::CaseInsensitive would order them, without a QString where both are ASCII.
int CompareText(std::string_view a, std::string_view b);

// The rows 0 to `count` - 1 in the order of `keys`, ascending or descending; rows of equal keys
// in their own order either way.
std::vector<int> SortedRows(const SortKeys& keys, int count, bool descending);

}  // namespace window
