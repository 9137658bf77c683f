#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "engine/run/run_result.h"
#include "window/result/result_filter.h"

namespace extractor {

// The counts under the band grid, in its columns: how many of the values shown were worked on
// each band (those confirmed there too), and how many were confirmed there. Counted again when
// the view changes, never sorted.
class BandTotalsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Row { kWorkedRow, kConfirmedRow, kRowCount };

  BandTotalsModel(std::shared_ptr<const engine::RunResult> result, int tab,
                  QObject* parent = nullptr);

  // Counts the values that `view` shows.
  void setView(ResultView view);
  // The count of `row` for the band of grid column `column` (from 1).
  int count(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  void Count();

  std::shared_ptr<const engine::RunResult> result_;
  int tab_;
  ResultView view_ = ResultView::kAll;
  std::vector<int> bands_;
  std::vector<int> worked_, confirmed_;  // by column, from 1
};

}  // namespace extractor
