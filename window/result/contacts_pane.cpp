#include "window/result/contacts_pane.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableView>
#include <utility>

#include "engine/run/contact_index.h"
#include "engine/run/display_text.h"
#include "ui_contacts_pane.h"
#include "window/common/engine_text.h"
#include "window/common/error_handler.h"
#include "window/common/file_names.h"
#include "window/result/band_grid_view.h"
#include "window/result/contacts_loader.h"
#include "window/result/contacts_model.h"
#include "window/result/csv_text.h"

namespace window {

namespace {

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The texts the result window has already, in its own words.
QString WindowText(const char* text) {
  return QCoreApplication::translate("window::ResultWindow", text);
}

}  // namespace

ContactsPane::ContactsPane(std::shared_ptr<const engine::RunResult> result, int tab,
                           ContactsLoader* loader, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::ContactsPane>()),
      result_(std::move(result)),
      tab_(tab),
      loader_(loader),
      model_(new ContactsModel(this)) {
  ui_->setupUi(this);
  QTableView* table = ui_->contactsTable;
  table->setObjectName("contactsTable");
  table->setModel(model_);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  table->verticalHeader()->hide();
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->verticalHeader()->setDefaultSectionSize(CompactRowHeight(*table));
  // Fixed widths: a value of many contacts is shown without measuring every row.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table->horizontalHeader()->setStretchLastSection(true);
  connect(ui_->copyContactsButton, &QPushButton::clicked, this, &ContactsPane::CopyContacts);
  connect(ui_->saveContactsButton, &QPushButton::clicked, this, &ContactsPane::SaveContacts);
  connect(ui_->runAgainButton, &QPushButton::clicked, this, &ContactsPane::runAgainRequested);
  if (loader_) connect(loader_, &ContactsLoader::finished, this, &ContactsPane::Update);
  Update();
}

ContactsPane::~ContactsPane() = default;

QTableView* ContactsPane::contactsTable() const {
  return ui_->contactsTable;
}

QString ContactsPane::statusText() const {
  return ui_->contactsLabel->text();
}

void ContactsPane::showValue(int row) {
  row_ = row;
  Update();
}

void ContactsPane::Update() {
  const engine::ResultTab& tab = result_->tabs[static_cast<size_t>(tab_)];
  const QString log = result_->readBack
                          ? QDir::toNativeSeparators(FileNameText(result_->readBack->path))
                          : QString();
  const ContactsLoader::State state =
      loader_ ? loader_->state() : ContactsLoader::State::kUnreadable;
  const engine::ContactIndex* index =
      state == ContactsLoader::State::kReady ? loader_->index() : nullptr;
  const bool valid = row_ >= 0 && static_cast<size_t>(row_) < tab.rows.size();
  model_->setContacts(valid ? index : nullptr, static_cast<size_t>(tab_),
                      valid ? static_cast<size_t>(row_) : 0);
  ui_->runAgainButton->setVisible(state == ContactsLoader::State::kChanged);
  ui_->copyContactsButton->setEnabled(model_->rowCount() > 0);
  ui_->saveContactsButton->setEnabled(model_->rowCount() > 0);
  ui_->contactsLabel->setToolTip({});
  switch (state) {
    case ContactsLoader::State::kReading:
      ui_->contactsLabel->setText(tr("Reading the contacts of the values from the log…"));
      return;
    case ContactsLoader::State::kChanged:
      ui_->contactsLabel->setText(tr("The log %1 has changed since the run, so the contacts of "
                                     "its values can't be shown. Run again to see them.")
                                      .arg(log));
      return;
    case ContactsLoader::State::kUnreadable:
      ui_->contactsLabel->setText(
          loader_ && !loader_->error().empty()
              ? tr("The log %1 could not be read again: %2").arg(log, Translated(loader_->error()))
              : tr("The log could not be read again, so the contacts of the values can't be "
                   "shown."));
      return;
    case ContactsLoader::State::kReady:
      break;
  }
  if (!valid) {
    ui_->contactsLabel->setText(tr("Select a value to see its contacts."));
    return;
  }
  const engine::ResultRow& row = tab.rows[static_cast<size_t>(row_)];
  QString text = tr("Contacts of %1: %2").arg(Utf8(row.value)).arg(model_->rowCount());
  if (row.status == engine::ResultStatus::kWorked) {
    const std::vector<std::string_view> calls =
        index->Calls(static_cast<size_t>(tab_), static_cast<size_t>(row_));
    QStringList all;
    for (const std::string_view call : calls)
      all << Utf8(engine::DisplayText(call));
    if (!calls.empty()) text += "\n" + tr("Calls to chase: %1").arg(Utf8(engine::ChaseCell(calls)));
    ui_->contactsLabel->setToolTip(all.join(", "));
  }
  ui_->contactsLabel->setText(text);
}

TableText ContactsPane::ContactsText() const {
  return ModelText(*model_);
}

void ContactsPane::CopyContacts() {
  const TableText table = ContactsText();
  if (table.rows.empty()) return;
  auto line = [](const std::vector<std::string>& cells) {
    QStringList fields;
    for (const std::string& cell : cells) {
      // Made safe before its tabs and line breaks become blanks, as the table's Copy does.
      QString field = SafeCell(Utf8(cell));
      field.replace(QRegularExpression("[\t\r\n]"), " ");
      fields << field;
    }
    return fields.join('\t');
  };
  // Copied under the names the user reads.
  std::vector<std::string> header;
  for (int column = 0; column < model_->columnCount(); ++column)
    header.push_back(model_->headerData(column, Qt::Horizontal).toString().toStdString());
  QStringList lines = {line(header)};
  for (const std::vector<std::string>& row : table.rows)
    lines << line(row);
  QGuiApplication::clipboard()->setText(lines.join('\n') + '\n');
}

void ContactsPane::SaveContacts() {
  const engine::ResultTab& tab = result_->tabs[static_cast<size_t>(tab_)];
  if (row_ < 0 || static_cast<size_t>(row_) >= tab.rows.size() || model_->rowCount() == 0) return;
  QString value = Utf8(tab.rows[static_cast<size_t>(row_)].value);
  value.replace(QRegularExpression(R"([\\/:*?"<>|\x00-\x1f])"), "_");
  QString name = tr("%1 contacts.csv").arg(value.trimmed());
  if (!result_->outputPath.empty()) {
    const QString folder =
        QFileInfo(QDir::fromNativeSeparators(FileNameText(result_->outputPath))).absolutePath();
    name = QDir(folder).filePath(name);
  }
  QString path = QFileDialog::getSaveFileName(this, tr("Save contacts as CSV"), name,
                                              WindowText("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  if (!QFileInfo(path).fileName().contains('.')) {
    path += ".csv";
    if (QFileInfo::exists(path) &&
        QMessageBox::question(this, tr("Save contacts as CSV"),
                              WindowText("%1 already exists.\nDo you want to replace it?")
                                  .arg(QDir::toNativeSeparators(path))) != QMessageBox::Yes)
      return;
  }
  // Each cell made safe by the CSV's own rule (AppendCsvLine).
  const TableText table = ContactsText();
  const std::string text = CsvText(table.header, table.rows);
  // Written beside the file and put in its place only when whole.
  QSaveFile file(path);
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(text.data(), static_cast<qint64>(text.size())) ==
                         static_cast<qint64>(text.size()) &&
                     file.commit();
  if (!saved) {
    ShowProblem(this, WindowText("The file %1 could not be written: %2")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
  }
}

}  // namespace window
