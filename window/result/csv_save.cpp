#include "window/result/csv_save.h"

#include <QElapsedTimer>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include "window/result/csv_text.h"
#include "window/result/result_filter.h"
#include "window/result/result_roles.h"
#include "window/result/table_export.h"

namespace window {

namespace {

constexpr size_t kBufferBytes = 256 * 1024;

}  // namespace

CsvSave::CsvSave(const ResultFilter& rows, const QString& path, QObject* parent)
    : QObject(parent), filter_(rows), file_(path) {
  connect(&commit_, &QFutureWatcherBase::finished, this, &CsvSave::Committed);
}

CsvSave::~CsvSave() {
  // The file is whole once a commit has begun: it is let end.
  if (committing_) {
    commit_.waitForFinished();
    return;
  }
  // Destroyed unfinished, the file beside is removed and the one chosen stays as it was.
  if (active_) file_.cancelWriting();
}

bool CsvSave::Start() {
  if (!file_.open(QIODevice::WriteOnly)) {
    error_ = file_.errorString();
    return false;
  }
  active_ = true;
  starting_ = true;
  struct Started {
    bool& starting;
    ~Started() { starting = false; }
  } started{starting_};
  if (filter_.busy()) {
    // The rows as shown once the sort asked for has ended and the cells still to come are in.
    connect(&filter_, &ResultFilter::settled, this, &CsvSave::Begin, Qt::SingleShotConnection);
  } else {
    Begin();
  }
  return true;
}

void CsvSave::Begin() {
  if (!active_) return;
  rows_ = filter_.shownRows();
  const QAbstractItemModel* model = filter_.sourceModel();
  std::vector<std::string> header;
  for (int column = 0; column < model->columnCount(); ++column) {
    QVariant name = model->headerData(column, Qt::Horizontal, kCsvHeaderRole);
    if (!name.isValid()) name = model->headerData(column, Qt::Horizontal, Qt::DisplayRole);
    header.push_back(name.toString().toStdString());
  }
  buffer_.assign(kCsvByteOrderMark);
  AppendCsvLine(buffer_, header);
  WriteSlice();
}

void CsvSave::WriteSlice() {
  if (!active_) return;
  const QAbstractItemModel* model = filter_.sourceModel();
  const int columns = model->columnCount();
  std::vector<std::string> fields(static_cast<size_t>(columns));
  QElapsedTimer slice;
  slice.start();
  const int count = rowCount();
  while (next_ < count) {
    const int row = rows_[static_cast<size_t>(next_)];
    for (int column = 0; column < columns; ++column)
      fields[static_cast<size_t>(column)] = CsvCellText(model->index(row, column)).toStdString();
    AppendCsvLine(buffer_, fields);
    ++next_;
    if (buffer_.size() >= kBufferBytes && !Flush()) return;
    if ((next_ & 63) == 0 && slice.elapsed() >= kSliceMs) break;
  }
  if (!Flush()) return;
  emit progressed(next_, count);
  if (next_ < count) {
    QTimer::singleShot(0, this, &CsvSave::WriteSlice);
    return;
  }
  if (starting_) {
    // Written whole in the first slice: small enough to be put in its place at once.
    active_ = false;
    const bool saved = file_.commit();
    if (!saved) error_ = file_.errorString();
    emit finished(saved);
    return;
  }
  // The last step, the file put on the disk and in the place of the one chosen, can take a
  // while on a slow disk: it goes on away from the window.
  committing_ = true;
  auto promise = std::make_shared<QPromise<bool>>();
  promise->start();
  commit_.setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, file = &file_] {
    promise->addResult(file->commit());
    promise->finish();
  });
}

void CsvSave::Committed() {
  committing_ = false;
  active_ = false;
  const bool saved = commit_.future().result();
  if (!saved) error_ = file_.errorString();
  emit finished(saved);
}

bool CsvSave::Flush() {
  if (buffer_.empty()) return true;
  if (file_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) !=
      static_cast<qint64>(buffer_.size())) {
    error_ = file_.errorString();
    End(false);
    return false;
  }
  buffer_.clear();
  return true;
}

void CsvSave::Stop() {
  // Once the file is whole and being put in its place, it is let end.
  if (active_ && !committing_) End(false);
}

void CsvSave::End(bool saved) {
  file_.cancelWriting();
  file_
      .commit();  // with the writing cancelled: removes the file beside, touches the one chosen not
  active_ = false;
  emit finished(saved);
}

}  // namespace window
