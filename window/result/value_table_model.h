#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/run_result.h"
#include "window/result/row_order.h"

namespace window {

// The values of one box of a run, a row each in the sponsor's order, with what the run kept of
// their contacts and the calls to chase read from their contacts.
class ValueTableModel : public BoxRowsModel {
  Q_OBJECT

 public:
  enum Column {
    kValue,
    kStatus,
    kContacts,
    kFirstCall,
    kFirstDate,
    kFirstBand,
    kFirstMode,
    kConfirmedBy,
    kChase,
    kCredit,  // granted, submitted, or to submit with the contact to submit
    kColumnCount
  };

  // The model of `result`'s tab number `tab`, which it keeps alive.
  ValueTableModel(std::shared_ptr<const engine::RunResult> result, int tab,
                  QObject* parent = nullptr);

  // A column's English name, as a CSV header row writes it.
  static const char* ColumnName(int column);

  const engine::ResultTab& tab() const override;
  // The worked-only values' calls to chase, by row (engine::ChaseCell), once the contacts are
  // read: the column shows them from then on. Until then (fillsChase) the column is empty and
  // filling() tells that it is to be filled.
  void expectChase() { fillingChase_ = true; }
  void setChase(std::vector<std::string> cells);
  bool filling() const override { return fillingChase_; }
  // What a column sorts by: as the sort role tells for each cell.
  SortKeysMaker KeysOf(int column) const override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Text(const engine::ResultRow& row, int column) const;
  // The text a CSV file writes: the status word of the output, the sources' English names.
  QString CsvText(const engine::ResultRow& row, int column) const;
  // How the row stands with the sponsor, in the window's language or (`english`) as a CSV writes
  // it.
  QString CreditText(const engine::ResultRow& row, bool english) const;
  QVariant SortKey(const engine::ResultRow& row, int rowIndex, int column) const;
  // The calls to chase of `row`, one of the tab's rows.
  const std::string& ChaseOf(const engine::ResultRow& row) const;

  std::shared_ptr<const engine::RunResult> result_;
  int tab_;
  std::shared_ptr<const std::vector<std::string>> chase_;  // by row; null before setChase
  bool fillingChase_ = false;
};

}  // namespace window
