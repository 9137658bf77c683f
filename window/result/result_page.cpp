#include "window/result/result_page.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <algorithm>
#include <optional>
#include <utility>

#include "ui_result_page.h"
#include "window/common/engine_text.h"
#include "window/common/file_names.h"
#include "window/map/map_page.h"
#include "window/map/map_view.h"
#include "window/result/band_grid_model.h"
#include "window/result/band_grid_view.h"
#include "window/result/band_totals_model.h"
#include "window/result/contacts_loader.h"
#include "window/result/contacts_pane.h"
#include "window/result/mode_grid_model.h"
#include "window/result/tab_bar_focus.h"
#include "window/result/value_table_model.h"

namespace window {

namespace {

// Widths for columns that would be `wanted` wide, within `room` in all: each as wide as it wants
// where all fit, else the widest cut to one width, as wide as leaves `room` filled. However
// narrow that is (a large font in a small window), every column stays within the room: one
// that ran past its right edge would hide the key columns at the right.
std::vector<int> FittedWidths(const std::vector<int>& wanted, int room) {
  int total = 0;
  for (int width : wanted)
    total += width;
  if (total <= room || wanted.empty()) return wanted;
  std::vector<int> sorted = wanted;
  std::sort(sorted.begin(), sorted.end());
  // The widest width that leaves room: columns narrower keep theirs, the others share the rest.
  int cap = 1, narrower = 0;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const int rest = static_cast<int>(sorted.size() - i);
    const int share = (room - narrower) / rest;
    if (share <= sorted[i]) {
      cap = std::max(1, share);
      break;
    }
    narrower += sorted[i];
  }
  std::vector<int> widths;
  for (int width : wanted)
    widths.push_back(std::min(width, cap));
  return widths;
}

}  // namespace

ResultPage::ResultPage(std::shared_ptr<const engine::RunResult> result, int tab, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::ResultPage>()),
      result_(std::move(result)),
      tab_(tab),
      values_(new ValueTableModel(result_, tab, this)),
      valueFilter_(new ResultFilter(this)),
      grid_(new BandGridModel(result_, tab, this)),
      gridFilter_(new ResultFilter(this)),
      totals_(nullptr),
      modes_(new ModeGridModel(result_, tab, this)),
      modeFilter_(new ResultFilter(this)) {
  ui_->setupUi(this);
  const engine::ResultTab& shown = this->tab();
  ui_->countsLabel->setText(Translated(shown.counts));
  ui_->countsLabel->setVisible(!shown.counts.empty());

  valueFilter_->setSourceModel(values_);
  SetUpTable(ui_->valueTable, valueFilter_);
  ui_->valueTable->viewport()->installEventFilter(this);
  // A column's border dragged (or double-clicked) in the header: the user's widths stay.
  connect(ui_->valueTable->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
    if (!fittingColumns_ && QGuiApplication::mouseButtons() != Qt::NoButton)
      columnsSetByUser_ = true;
  });
  ui_->valueTable->setObjectName("valueTable");
  // The grids get their rows when first shown (SetUpGrid, SetUpModes).
  // The DXCC Challenge counts the entities' band slots.
  const bool challenge = shown.award == "DXCC_ENTITY";
  ui_->challengeLabel->setVisible(challenge);
  if (challenge) {
    ui_->challengeLabel->setText(
        tr("DXCC Challenge: %1 band slots confirmed (160 to 6 m, 60 m excluded).")
            .arg(ChallengeSlots(shown)));
  }

  // Only an award with a list of its own has items still needed.
  if (!shown.hasList) {
    auto* choices = qobject_cast<QStandardItemModel*>(ui_->filterBox->model());
    if (QStandardItem* needed = choices->item(static_cast<int>(ResultView::kNeeded))) {
      needed->setEnabled(false);
      needed->setToolTip(tr("This award has no list of its own."));
    }
  }
  connect(ui_->filterBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { setView(static_cast<ResultView>(index)); });
  AddMap();
  TabBarInFocusChain(ui_->views);
  connect(ui_->views, &QTabWidget::currentChanged, this, [this] {
    if (showsGrid()) SetUpGrid();
    if (showsModes()) SetUpModes();
    emit selectionChanged();
  });
}

void ResultPage::SetUpGrid() {
  if (totals_) return;
  totals_ = new BandTotalsModel(result_, tab_, this);
  totals_->setView(view());
  gridFilter_->setView(view());
  gridFilter_->setSourceModel(grid_, *valueFilter_);
  ui_->bandGridView->setModels(gridFilter_, totals_);
  SetUpTable(ui_->bandGridView->grid(), nullptr);
}

void ResultPage::SetUpModes() {
  if (modeTotals_) return;
  modeTotals_ = new ModeTotalsModel(result_, tab_, this);
  modeTotals_->setView(view());
  modeFilter_->setView(view());
  modeFilter_->setSourceModel(modes_, *valueFilter_);
  ui_->modeGridView->setModels(modeFilter_, modeTotals_);
  SetUpTable(ui_->modeGridView->grid(), nullptr);
}

ResultPage::~ResultPage() = default;

void ResultPage::SetUpTable(QTableView* table, ResultFilter* filter) {
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);  // Tab goes on to the next control
  table->setWordWrap(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(CompactRowHeight(*table));
  table->horizontalHeader()->setSortIndicatorClearable(true);
  if (filter) {
    table->setModel(filter);
    // In the sponsor's order until a column is clicked; a third click brings it back.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // The columns fit their contents once the table is shown (FitColumns).
  }
  // The header keeps a selection of its own, always empty: drawing it against the table's would
  // ask for each column whether all its rows are selected, which over a million rows selected
  // holds the window half a second at each painting. A click on it sorts, never selects.
  table->horizontalHeader()->setSelectionModel(
      new QItemSelectionModel(table->model(), table->horizontalHeader()));
  connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ResultPage::selectionChanged);
  // A filter or a sort changes what is selected without a selection signal of its own.
  connect(table->model(), &QAbstractItemModel::layoutChanged, this, &ResultPage::selectionChanged);
  connect(table->model(), &QAbstractItemModel::rowsRemoved, this, &ResultPage::selectionChanged);
}

void ResultPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!columnsFitted_) {
    columnsFitted_ = true;
    // Once the window's layout has given the table its width.
    QMetaObject::invokeMethod(
        this, [this] { FitColumns(valueTable()); }, Qt::QueuedConnection);
  }
}

bool ResultPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->valueTable->viewport() && event->type() == QEvent::Resize && columnsFitted_ &&
      !columnsSetByUser_ && !refitPending_) {
    // Once the layout has settled: one fitting for a drag's many sizes in a row.
    refitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          refitPending_ = false;
          if (!columnsSetByUser_) FitColumns(valueTable());
        },
        Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void ResultPage::FitColumns(QTableView* table) {
  // Measured on the header and the rows in view, never on all rows: a million stay quick.
  QHeaderView* header = table->horizontalHeader();
  const QAbstractItemModel* model = table->model();
  const int rowHeight = std::max(1, table->verticalHeader()->defaultSectionSize());
  const int first = std::max(0, table->rowAt(0));
  const int last = std::min(model->rowCount(), first + table->viewport()->height() / rowHeight + 1);
  const int grid = table->showGrid() ? 1 : 0;
  std::vector<int> wanted;
  for (int column = 0; column < model->columnCount(); ++column) {
    int width = header->sectionSizeHint(column);
    for (int row = first; row < last; ++row)
      width = std::max(width, table->sizeHintForIndex(model->index(row, column)).width() + grid);
    wanted.push_back(width);
  }
  // A long text (the calls to chase) cut to what the window holds is shown whole in its tooltip.
  const std::vector<int> widths = FittedWidths(wanted, table->viewport()->width());
  fittingColumns_ = true;
  for (size_t column = 0; column < widths.size(); ++column)
    table->setColumnWidth(static_cast<int>(column), widths[column]);
  fittingColumns_ = false;
}

void ResultPage::AddMap() {
  const std::optional<data::MapKind> kind = MapKindOf(tab().award);
  if (!kind) return;
  map_ = new MapPage(ui_->views);
  map_->setObjectName("mapPage");
  map_->setContent(BuildMapContent(tab(), *kind));
  ui_->views->addTab(map_, tr("&Map"));
  // Offered as "<caption> map.png" in the output file's folder.
  QString name = QString::fromUtf8(tab().caption);
  name.replace(QRegularExpression(R"([\\/:*?"<>|\x00-\x1f])"), "_");
  name = tr("%1 map.png").arg(name.trimmed().isEmpty() ? tr("Values") : name.trimmed());
  QString folder;
  if (!result_->outputPath.empty()) {
    folder =
        QFileInfo(QDir::fromNativeSeparators(FileNameText(result_->outputPath))).absolutePath();
  }
  map_->setSuggestedPath(folder.isEmpty() ? name : QDir(folder).filePath(name));
  connect(map_->view(), &MapView::rowClicked, this, [this](int row) { SelectRow(row, false); });
  connect(map_->view(), &MapView::rowActivated, this, [this](int row) { SelectRow(row, true); });
}

bool ResultPage::showsMap() const {
  return map_ && ui_->views->currentWidget() == map_;
}

void ResultPage::showMap() {
  if (map_) ui_->views->setCurrentWidget(map_);
}

void ResultPage::SelectRow(int row, bool showTable) {
  const QModelIndex value = values_->index(row, 0);
  if (!value.isValid()) return;
  QModelIndex shown = valueFilter_->mapFromSource(value);
  if (!shown.isValid()) {
    const engine::ResultRow& hidden = tab().rows[static_cast<size_t>(row)];
    setView(hidden.written ? ResultView::kAll : ResultView::kNeeded);
    shown = valueFilter_->mapFromSource(value);
  }
  QTableView* table = valueTable();
  table->selectionModel()->setCurrentIndex(
      shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  table->scrollTo(shown);
  if (showTable) showGrid(false);
}

void ResultPage::showContacts(ContactsLoader* loader) {
  if (contacts_) return;
  contacts_ = new ContactsPane(result_, tab_, loader, this);
  contacts_->setObjectName("contactsPane");
  // The values above, their contacts below, the line between them moved at will.
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setChildrenCollapsible(false);
  delete ui_->pageLayout->replaceWidget(ui_->views, splitter);
  splitter->addWidget(ui_->views);
  splitter->addWidget(contacts_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  // The value whose cell is current, in the table as sorted and filtered.
  connect(ui_->valueTable->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            const QModelIndex source = valueFilter_->mapToSource(current);
            contacts_->showValue(source.isValid() ? source.row() : -1);
          });
  connect(contacts_, &ContactsPane::runAgainRequested, this, &ResultPage::runAgainRequested);
  // The calls to chase come with the contacts.
  const auto fill = [this, loader] {
    values_->setChase(loader->TakeChaseCells(tab_));
    // The columns fitted to the calls come in, once the table is shown.
    if (columnsFitted_ && !columnsSetByUser_) FitColumns(valueTable());
  };
  if (loader->state() == ContactsLoader::State::kReading) {
    values_->expectChase();
    connect(loader, &ContactsLoader::finished, this, fill);
  } else {
    fill();
  }
}

const engine::ResultTab& ResultPage::tab() const {
  return result_->tabs[static_cast<size_t>(tab_)];
}

ResultView ResultPage::view() const {
  return valueFilter_->view();
}

void ResultPage::setView(ResultView view) {
  valueFilter_->setView(view);
  gridFilter_->setView(view);
  if (totals_) totals_->setView(view);
  modeFilter_->setView(view);
  if (modeTotals_) modeTotals_->setView(view);
  const int index = static_cast<int>(view);
  if (ui_->filterBox->currentIndex() != index) ui_->filterBox->setCurrentIndex(index);
}

bool ResultPage::showsGrid() const {
  return ui_->views->currentWidget() == ui_->gridTab;
}

void ResultPage::showGrid(bool grid) {
  ui_->views->setCurrentWidget(grid ? ui_->gridTab : ui_->tableTab);
}

QTableView* ResultPage::shownTable() const {
  return showsModes() ? modeGrid() : showsGrid() ? bandGrid() : valueTable();
}

bool ResultPage::showsModes() const {
  return ui_->views->currentWidget() == ui_->modeTab;
}

QTableView* ResultPage::modeGrid() const {
  const_cast<ResultPage*>(this)->SetUpModes();
  return ui_->modeGridView->grid();
}

QTableView* ResultPage::modeTotals() const {
  const_cast<ResultPage*>(this)->SetUpModes();
  return ui_->modeGridView->totals();
}

QTableView* ResultPage::valueTable() const {
  return ui_->valueTable;
}

QTableView* ResultPage::bandGrid() const {
  const_cast<ResultPage*>(this)->SetUpGrid();
  return ui_->bandGridView->grid();
}

QTableView* ResultPage::bandTotals() const {
  const_cast<ResultPage*>(this)->SetUpGrid();
  return ui_->bandGridView->totals();
}

TableText ResultPage::ShownText() const {
  return ModelText(*shownTable()->model());
}

ResultFilter* ResultPage::shownRows() const {
  return showsModes() ? modeFilter_ : showsGrid() ? gridFilter_ : valueFilter_;
}

void ResultPage::setSortingAndFilteringEnabled(bool enabled) {
  ui_->filterBox->setEnabled(enabled);
  for (QTableView* table : {valueTable(), ui_->bandGridView->grid()})
    table->horizontalHeader()->setSectionsClickable(enabled);
}

QString ResultPage::SelectedText() const {
  const QTableView* table = shownTable();
  return SelectionText(*table->model(), table->selectionModel()->selection());
}

bool ResultPage::hasSelection() const {
  return shownTable()->selectionModel()->hasSelection();
}

std::vector<QWidget*> ResultPage::FocusOrder() const {
  std::vector<QWidget*> order = {ui_->filterBox, ui_->views->tabBar(), valueTable(),
                                 ui_->bandGridView->grid(), ui_->modeGridView->grid()};
  if (map_) {
    const std::vector<QWidget*> map = map_->FocusOrder();
    order.insert(order.end(), map.begin(), map.end());
  }
  if (contacts_) order.push_back(contacts_->contactsTable());
  return order;
}

}  // namespace window
