#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/run/run_result.h"
#include "window/result/result_filter.h"
#include "window/result/table_export.h"

class QTableView;

namespace Ui {
class ResultPage;
}

namespace window {

class BandGridModel;
class ContactsLoader;
class ContactsPane;
class BandTotalsModel;
class MapPage;
class ModeGridModel;
class ModeTotalsModel;
class ValueTableModel;

// One box of a run in the result window: its counts line, the choice of values shown, and those
// values as a table or as the grid of band slots (laid out in result_page.ui).
class ResultPage : public QWidget {
  Q_OBJECT

 public:
  ResultPage(std::shared_ptr<const engine::RunResult> result, int tab, QWidget* parent = nullptr);
  ~ResultPage() override;

  const engine::ResultTab& tab() const;

  ResultView view() const;
  void setView(ResultView view);

  // Whether the grid of band slots is shown rather than the table; and showing it.
  bool showsGrid() const;
  void showGrid(bool grid);

  // The table or the grid, whichever is shown. The grid and its counts get their rows when first
  // shown or asked for.
  QTableView* shownTable() const;
  QTableView* valueTable() const;
  QTableView* bandGrid() const;
  QTableView* bandTotals() const;
  QTableView* modeGrid() const;
  QTableView* modeTotals() const;
  // Whether the grid of mode slots is shown.
  bool showsModes() const;

  // The shown table's rows as filtered and sorted, under their English column names.
  TableText ShownText() const;
  // The rows of the shown table (the filter of its values or of its grid).
  ResultFilter* shownRows() const;
  // Whether the columns' headers sort and the view can be chosen (not while a CSV is written).
  void setSortingAndFilteringEnabled(bool enabled);
  // The cells selected in the shown table, as tab-separated lines.
  QString SelectedText() const;
  bool hasSelection() const;

  // The map of the box's award, beside the table and the band slots; nullptr for an award
  // without a map.
  MapPage* mapPage() const { return map_; }
  bool showsMap() const;
  void showMap();
  // Selects row `row` of the box's values in the table (shown in full when the chosen view hides
  // it) and scrolls to it; and shows the table when `showTable`.
  void SelectRow(int row, bool showTable);
  // Shows below the values the contacts of the one selected, as `loader` reads them.
  void showContacts(ContactsLoader* loader);
  ContactsPane* contactsPane() const { return contacts_; }
  // The model of the box's values (the table's source).
  ValueTableModel* valueModel() const { return values_; }

  // The controls in the order the keyboard's Tab goes through them.
  std::vector<QWidget*> FocusOrder() const;

 signals:
  // The shown table or its selection changed.
  void selectionChanged();
  // The contacts pane asked to run again.
  void runAgainRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  // The table's room changed: its columns fit it again (until the user sets their widths).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpTable(QTableView* table, ResultFilter* filter);
  void SetUpGrid();
  // Makes the columns of `table` as wide as their header and the rows in view need, the widest
  // cut so that all fit the table's width.
  void FitColumns(QTableView* table);
  void AddMap();
  // Gives the mode grid its rows and counts, the first time it is shown.
  void SetUpModes();

  std::unique_ptr<Ui::ResultPage> ui_;
  std::shared_ptr<const engine::RunResult> result_;
  int tab_;
  ValueTableModel* values_;
  ResultFilter* valueFilter_;
  BandGridModel* grid_;
  ResultFilter* gridFilter_;
  BandTotalsModel* totals_;  // made with the grid's rows
  ModeGridModel* modes_;
  ResultFilter* modeFilter_;
  ModeTotalsModel* modeTotals_ = nullptr;  // made with the mode grid's rows
  bool columnsFitted_ = false;
  // Whether the user has set a width of the table's columns himself: the window's size then no
  // longer refits them.
  bool columnsSetByUser_ = false;
  bool fittingColumns_ = false;
  bool refitPending_ = false;
  MapPage* map_ = nullptr;
  ContactsPane* contacts_ = nullptr;
};

}  // namespace window
