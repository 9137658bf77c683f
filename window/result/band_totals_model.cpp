#include "window/result/band_totals_model.h"

#include <utility>

#include "window/result/band_grid_model.h"

namespace extractor {

BandTotalsModel::BandTotalsModel(std::shared_ptr<const engine::RunResult> result, int tab,
                                 QObject* parent)
    : QAbstractTableModel(parent),
      result_(std::move(result)),
      tab_(tab),
      bands_(BandIndexes(result_->bandsInLog)) {
  Count();
}

void BandTotalsModel::setView(ResultView view) {
  if (view == view_) return;
  view_ = view;
  Count();
  emit dataChanged(index(0, 1), index(kRowCount - 1, columnCount() - 1));
}

void BandTotalsModel::Count() {
  worked_.assign(bands_.size(), 0);
  confirmed_.assign(bands_.size(), 0);
  for (const engine::ResultRow& row : result_->tabs[static_cast<size_t>(tab_)].rows) {
    if (!ShownIn(view_, row.status, row.written)) continue;
    for (size_t i = 0; i < bands_.size(); ++i) {
      const std::uint64_t bit = std::uint64_t{1} << bands_[i];
      if ((row.bandsWorked | row.bandsConfirmed) & bit) ++worked_[i];
      if (row.bandsConfirmed & bit) ++confirmed_[i];
    }
  }
}

int BandTotalsModel::count(int row, int column) const {
  const auto& counts = row == kWorkedRow ? worked_ : confirmed_;
  return counts[static_cast<size_t>(column - 1)];
}

int BandTotalsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRowCount;
}

int BandTotalsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(bands_.size()) + 1;
}

QVariant BandTotalsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (index.column() == 0) {
    const bool worked = index.row() == kWorkedRow;
    if (role == Qt::DisplayRole) return worked ? tr("Worked") : tr("Confirmed");
    if (role == Qt::ToolTipRole) {
      return worked ? tr("The values shown that were worked on each band, confirmed or not.")
                    : tr("The values shown that were confirmed on each band.");
    }
    return {};
  }
  if (role == Qt::DisplayRole) return count(index.row(), index.column());
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
  return {};
}

}  // namespace extractor
