#include "window/result/result_filter.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>
#include <utility>

#include "window/result/row_order.h"

namespace window {

namespace {

constexpr unsigned kStatusBits = 3;
constexpr unsigned kWrittenFlag = 4;
constexpr unsigned kToSubmitFlag = 8;
constexpr unsigned kFlagValues = 16;

}  // namespace

bool ShownIn(ResultView view, engine::ResultStatus status, bool written,
             engine::ResultCredit credit) {
  switch (view) {
    case ResultView::kAll:
      return written;
    case ResultView::kNeeded:
      return status == engine::ResultStatus::kNeeded;
    case ResultView::kWorkedOnly:
      return status == engine::ResultStatus::kWorked;
    case ResultView::kConfirmed:
      return status == engine::ResultStatus::kConfirmed;
    case ResultView::kToSubmit:
      return credit == engine::ResultCredit::kToSubmit;
  }
  return false;
}

ResultFilter::ResultFilter(QObject* parent)
    : QAbstractProxyModel(parent), watcher_(new QFutureWatcher<std::vector<int>>(this)) {
  connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
    const QFuture<std::vector<int>> future = watcher_->future();
    if (future.isCanceled() || !future.isFinished() || future.resultCount() == 0) return;
    SortEnded(watcher_->future().takeResult());
  });
}

ResultFilter::~ResultFilter() {
  // A sort under way is not waited for: it holds what it reads.
  watcher_->future().cancel();
}

void ResultFilter::setSourceModel(QAbstractItemModel* model) {
  SetSource(model, nullptr);
}

void ResultFilter::setSourceModel(QAbstractItemModel* model, const ResultFilter& sameRows) {
  SetSource(model, &sameRows);
}

void ResultFilter::SetSource(QAbstractItemModel* model, const ResultFilter* sameRows) {
  beginResetModel();
  if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
  QAbstractProxyModel::setSourceModel(model);
  box_ = qobject_cast<BoxRowsModel*>(model);
  if (model) {
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
              SourceChanged(topLeft.column(), bottomRight.column());
            });
  }
  if (box_) {
    connect(box_, &BoxRowsModel::filled, this, [this] {
      // A sort made again for the new cells says so as it ends.
      if (resorting_) {
        resorting_ = false;
        return;
      }
      if (!busy()) emit settled();
    });
  }
  Q_ASSERT(box_ || !model);
  order_.clear();
  sortColumn_ = -1;
  shown_.clear();
  proxyRow_.clear();
  rowFlags_.clear();
  if (box_) {
    const std::vector<engine::ResultRow>& rows = box_->tab().rows;
    const bool same = sameRows && sameRows->box_ && &sameRows->box_->tab() == &box_->tab();
    if (same) rowFlags_ = sameRows->rowFlags_;
    if (!same) rowFlags_.resize(rows.size());
    for (size_t row = 0; !same && row < rows.size(); ++row) {
      rowFlags_[row] = static_cast<unsigned char>(
          static_cast<unsigned>(rows[row].status) | (rows[row].written ? kWrittenFlag : 0u) |
          (rows[row].credit == engine::ResultCredit::kToSubmit ? kToSubmitFlag : 0u));
    }
    proxyRow_.resize(rows.size());
    Map();
  }
  endResetModel();
}

void ResultFilter::setView(ResultView view) {
  if (view == view_) return;
  view_ = view;
  Show(order_, QAbstractItemModel::NoLayoutChangeHint);
}

void ResultFilter::sort(int column, Qt::SortOrder order) {
  if (!box_) return;
  if (column == sortColumn_ && order == sortOrder_) return;
  sortColumn_ = column;
  sortOrder_ = order;
  watcher_->future().cancel();
  const int rows = static_cast<int>(box_->tab().rows.size());
  const bool descending = order == Qt::DescendingOrder;
  if (column < 0) {
    sorting_ = false;
    SortEnded({});
    return;
  }
  SortKeysMaker keys = box_->KeysOf(column);
  if (rows < kRowsSortedAtOnce) {
    sorting_ = false;
    SortEnded(SortedRows(keys(), rows, descending));
    return;
  }
  // The keys made and sorted on a thread of the pool, from the result alone.
  sorting_ = true;
  auto promise = std::make_shared<QPromise<std::vector<int>>>();
  promise->start();
  watcher_->setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, keys = std::move(keys), rows, descending] {
    if (!promise->isCanceled()) promise->addResult(SortedRows(keys(), rows, descending));
    promise->finish();
  });
}

void ResultFilter::SortEnded(std::vector<int> order) {
  sorting_ = false;
  Show(std::move(order), QAbstractItemModel::VerticalSortHint);
  emit sortFinished();
  if (!busy()) emit settled();
}

bool ResultFilter::busy() const {
  return sorting_ || (box_ && box_->filling());
}

void ResultFilter::SourceChanged(int left, int right) {
  if (!box_) return;
  if (!shown_.empty()) emit dataChanged(index(0, left), index(rowCount() - 1, right));
  if (sortColumn_ >= left && sortColumn_ <= right) {
    // Sorted again by the new keys: sort() does nothing for the column it sorts by already.
    const int column = sortColumn_;
    sortColumn_ = -1;
    resorting_ = true;
    sort(column, sortOrder_);
  }
}

void ResultFilter::Show(std::vector<int> order, QAbstractItemModel::LayoutChangeHint hint) {
  if (!box_) return;
  emit layoutAboutToBeChanged({}, hint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> sourceRows;
  sourceRows.reserve(static_cast<size_t>(before.size()));
  for (const QModelIndex& index : before)
    sourceRows.push_back(shown_[static_cast<size_t>(index.row())]);

  order_ = std::move(order);
  Map();

  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i) {
    const int row = proxyRow_[static_cast<size_t>(sourceRows[static_cast<size_t>(i)])];
    after << (row < 0 ? QModelIndex() : createIndex(row, before[i].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, hint);
}

void ResultFilter::Map() {
  // Which of the flag values the view shows, looked up for each row.
  bool shows[kFlagValues] = {};
  for (unsigned flags = 0; flags < kFlagValues; ++flags) {
    shows[flags] = ShownIn(view_, static_cast<engine::ResultStatus>(flags & kStatusBits),
                           (flags & kWrittenFlag) != 0,
                           (flags & kToSubmitFlag) != 0 ? engine::ResultCredit::kToSubmit
                                                        : engine::ResultCredit::kNone);
  }
  const size_t count = rowFlags_.size();
  shown_.clear();
  shown_.reserve(count);
  std::fill(proxyRow_.begin(), proxyRow_.end(), -1);
  auto add = [&](int row) {
    if (!shows[rowFlags_[static_cast<size_t>(row)] % kFlagValues]) return;
    proxyRow_[static_cast<size_t>(row)] = static_cast<int>(shown_.size());
    shown_.push_back(row);
  };
  if (order_.empty()) {
    for (size_t row = 0; row < count; ++row)
      add(static_cast<int>(row));
  } else {
    for (int row : order_)
      add(row);
  }
}

QModelIndex ResultFilter::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
    return {};
  return createIndex(row, column);
}

QModelIndex ResultFilter::parent(const QModelIndex&) const {
  return {};
}

int ResultFilter::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ResultFilter::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex ResultFilter::mapToSource(const QModelIndex& proxyIndex) const {
  if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.model() != this) return {};
  return sourceModel()->index(shown_[static_cast<size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex ResultFilter::mapFromSource(const QModelIndex& sourceIndex) const {
  if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel()) return {};
  const int row = proxyRow_[static_cast<size_t>(sourceIndex.row())];
  return row < 0 ? QModelIndex() : createIndex(row, sourceIndex.column());
}

QVariant ResultFilter::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!sourceModel()) return {};
  if (orientation == Qt::Horizontal) return sourceModel()->headerData(section, orientation, role);
  if (section < 0 || section >= rowCount()) return {};
  return sourceModel()->headerData(shown_[static_cast<size_t>(section)], orientation, role);
}

}  // namespace window
