#include "window/result/value_table_model.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <array>
#include <utility>

#include "window/result/result_roles.h"

namespace window {

namespace {

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool AllDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A contact's date as YYYY-MM-DD when it is one of the ADIF's, else as logged.
QString DateText(const engine::ResultContact& contact) {
  const std::string date = contact.date.str();
  if (contact.dateAsLogged || date.size() != 8 || !AllDigits(date)) return Utf8(date);
  return Utf8(date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2));
}

// A time of the log as HH:MM or HH:MM:SS when it has four or six digits, else as logged.
QString TimeText(const std::string& time) {
  if ((time.size() != 4 && time.size() != 6) || !AllDigits(time)) return Utf8(time);
  std::string shown = time.substr(0, 2) + ":" + time.substr(2, 2);
  if (time.size() == 6) shown += ":" + time.substr(4, 2);
  return Utf8(shown);
}

// A contact's date and time as one text that sorts in time order: the time padded to HHMMSS; a
// missing or malformed date, and a missing time, after every valid one.
std::string WhenText(const engine::ResultContact& contact) {
  std::string time = contact.time.empty() ? "~" : contact.time.str();
  if (time.size() < 6) time.append(6 - time.size(), '0');
  const bool dated = !contact.date.empty() && !contact.dateAsLogged;
  return (dated ? contact.date.str() : std::string("~")) + time;
}

QString WhenKey(const engine::ResultContact& contact) {
  return Utf8(WhenText(contact));
}

// The word of the settings' first use for `status`, as the output writes it.
const char* DefaultStatusWord(engine::ResultStatus status) {
  switch (status) {
    case engine::ResultStatus::kConfirmed:
      return QT_TRANSLATE_NOOP("window::ValueTableModel", "Confirm.");
    case engine::ResultStatus::kWorked:
      return QT_TRANSLATE_NOOP("window::ValueTableModel", "Worked");
    case engine::ResultStatus::kNeeded:
      break;
  }
  return QT_TRANSLATE_NOOP("window::ValueTableModel", "Needed");
}

// A row's status word: the default words read in the interface's language, the user's own
// words as they are.
QString StatusWordText(const engine::ResultRow& row) {
  const char* word = DefaultStatusWord(row.status);
  if (row.statusWord == word) return QCoreApplication::translate("window::ValueTableModel", word);
  return Utf8(row.statusWord);
}

int StatusRank(engine::ResultStatus status) {
  switch (status) {
    case engine::ResultStatus::kConfirmed:
      return 0;
    case engine::ResultStatus::kWorked:
      return 1;
    case engine::ResultStatus::kNeeded:
      break;
  }
  return 2;
}

}  // namespace

ValueTableModel::ValueTableModel(std::shared_ptr<const engine::RunResult> result, int tab,
                                 QObject* parent)
    : BoxRowsModel(parent), result_(std::move(result)), tab_(tab) {}

const char* ValueTableModel::ColumnName(int column) {
  static const char* const names[kColumnCount] = {
      QT_TRANSLATE_NOOP("window::ValueTableModel", "Value"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "Status"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "Contacts"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "First call"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "First date"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "First band"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "First mode"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "Confirmed by"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "Calls to chase"),
      QT_TRANSLATE_NOOP("window::ValueTableModel", "Credit"),
  };
  return column >= 0 && column < kColumnCount ? names[column] : "";
}

void ValueTableModel::setChase(std::vector<std::string> cells) {
  const bool shown = chase_ != nullptr;
  // None (the contacts could not be read): the column stays empty, with no room for it made.
  if (cells.empty()) {
    chase_.reset();
  } else {
    cells.resize(tab().rows.size());
    chase_ = std::make_shared<const std::vector<std::string>>(std::move(cells));
  }
  fillingChase_ = false;
  if ((shown || chase_) && rowCount() > 0)
    emit dataChanged(index(0, kChase), index(rowCount() - 1, kChase));
  emit filled();
}

const std::string& ValueTableModel::ChaseOf(const engine::ResultRow& row) const {
  static const std::string none;
  if (!chase_) return none;
  return (*chase_)[static_cast<size_t>(&row - tab().rows.data())];
}

const engine::ResultTab& ValueTableModel::tab() const {
  return result_->tabs[static_cast<size_t>(tab_)];
}

int ValueTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(tab().rows.size());
}

int ValueTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString ValueTableModel::Text(const engine::ResultRow& row, int column) const {
  const engine::ResultContact* first = row.first ? &*row.first : nullptr;
  switch (column) {
    case kValue:
      return Utf8(row.value);
    case kStatus:
      if (!row.statusWord.empty()) return StatusWordText(row);
      switch (row.status) {
        case engine::ResultStatus::kConfirmed:
          return tr("Confirmed");
        case engine::ResultStatus::kWorked:
          return tr("Worked");
        case engine::ResultStatus::kNeeded:
          return tr("Needed");
      }
      return {};
    case kContacts:
      return QString::number(row.contacts);
    case kFirstCall:
      return first ? Utf8(first->call) : QString();
    case kFirstDate:
      return first ? DateText(*first) : QString();
    case kFirstBand:
      return first ? Utf8(first->band.str()) : QString();
    case kFirstMode:
      return first ? Utf8(first->mode) : QString();
    case kConfirmedBy: {
      QStringList sources;
      if (row.confirmedBy & engine::kSourceCard) sources << tr("QSL card");
      if (row.confirmedBy & engine::kSourceLotw) sources << tr("LoTW");
      if (row.confirmedBy & engine::kSourceEqsl) sources << tr("eQSL");
      return sources.join(", ");
    }
    case kChase:
      return Utf8(ChaseOf(row));
    case kCredit:
      return CreditText(row, false);
  }
  return {};
}

QString ValueTableModel::CreditText(const engine::ResultRow& row, bool english) const {
  // tr, or the English text as a CSV file writes it in every language.
  auto text = [english](const char* source) {
    return english ? QString::fromLatin1(source) : tr(source);
  };
  switch (row.credit) {
    case engine::ResultCredit::kNone:
      break;
    case engine::ResultCredit::kGranted:
      return text(QT_TR_NOOP("Granted"));
    case engine::ResultCredit::kSubmitted:
      return text(QT_TR_NOOP("Submitted"));
    case engine::ResultCredit::kToSubmit: {
      if (!row.submit) return text(QT_TR_NOOP("To submit"));
      // The contact to submit: its call, date and time, band, mode and the source.
      const engine::ResultContact& c = *row.submit;
      QStringList parts;
      parts << Utf8(c.call);
      QString when = DateText(c);
      if (!c.time.empty()) when = (when + ' ' + TimeText(c.time.str())).trimmed();
      for (const QString& part : {when, Utf8(c.band.str()), Utf8(c.mode)}) {
        if (!part.isEmpty()) parts << part;
      }
      if (row.submitSource & engine::kSourceLotw) parts << text(QT_TR_NOOP("LoTW"));
      if (row.submitSource & engine::kSourceCard) parts << text(QT_TR_NOOP("QSL card"));
      if (row.submitSource & engine::kSourceEqsl) parts << text(QT_TR_NOOP("eQSL"));
      return text(QT_TR_NOOP("To submit: %1")).arg(parts.join(", "));
    }
  }
  return {};
}

QString ValueTableModel::CsvText(const engine::ResultRow& row, int column) const {
  switch (column) {
    case kStatus:
      // As the output file writes it.
      if (!row.statusWord.empty()) return Utf8(row.statusWord);
      switch (row.status) {
        case engine::ResultStatus::kConfirmed:
          return QStringLiteral("Confirmed");
        case engine::ResultStatus::kWorked:
          return QStringLiteral("Worked");
        case engine::ResultStatus::kNeeded:
          return QStringLiteral("Needed");
      }
      return {};
    case kConfirmedBy: {
      QStringList sources;
      if (row.confirmedBy & engine::kSourceCard) sources << QStringLiteral("QSL card");
      if (row.confirmedBy & engine::kSourceLotw) sources << QStringLiteral("LoTW");
      if (row.confirmedBy & engine::kSourceEqsl) sources << QStringLiteral("eQSL");
      return sources.join(", ");
    }
    case kCredit:
      return CreditText(row, true);
    default:
      return Text(row, column);
  }
}

QVariant ValueTableModel::SortKey(const engine::ResultRow& row, int rowIndex, int column) const {
  switch (column) {
    case kValue:
      return rowIndex;
    case kStatus:
      // Confirmed, worked, needed; the sponsor's order within each (the sort is stable).
      return StatusRank(row.status);
    case kContacts:
      return static_cast<qlonglong>(row.contacts);
    case kFirstDate:
      return row.first ? WhenKey(*row.first) : QString();
    default:
      return Text(row, column);
  }
}

SortKeysMaker ValueTableModel::KeysOf(int column) const {
  // The texts of the sources' eight combinations in the window's language, ranked once here.
  std::array<std::int64_t, 8> sourceRanks{};
  if (column == kConfirmedBy) {
    std::array<QString, 8> texts;
    for (unsigned bits = 0; bits < 8; ++bits) {
      engine::ResultRow row;
      row.confirmedBy = bits;
      texts[bits] = Text(row, kConfirmedBy);
    }
    for (unsigned bits = 0; bits < 8; ++bits) {
      for (unsigned other = 0; other < 8; ++other) {
        if (QString::compare(texts[other], texts[bits], Qt::CaseInsensitive) < 0)
          ++sourceRanks[bits];
      }
    }
  }
  return [result = result_, tab = tab_, column, sourceRanks, chase = chase_] {
    SortKeys keys;
    keys.keep = result;
    const std::vector<engine::ResultRow>& rows = result->tabs[static_cast<size_t>(tab)].rows;
    auto numbers = [&](auto number) {
      keys.numbers.reserve(rows.size());
      for (const engine::ResultRow& row : rows)
        keys.numbers.push_back(number(row));
    };
    auto texts = [&](auto text) {
      keys.texts.reserve(rows.size());
      for (const engine::ResultRow& row : rows)
        keys.texts.push_back(row.first ? std::string_view(text(*row.first)) : std::string_view());
    };
    switch (column) {
      case kStatus:
        numbers([](const engine::ResultRow& row) { return StatusRank(row.status); });
        break;
      case kContacts:
        numbers([](const engine::ResultRow& row) { return row.contacts; });
        break;
      case kFirstCall:
        texts([](const engine::ResultContact& first) -> const std::string& { return first.call; });
        break;
      case kFirstDate:
        keys.owned.reserve(rows.size());
        for (const engine::ResultRow& row : rows)
          keys.owned.push_back(row.first ? WhenText(*row.first) : std::string());
        keys.texts.assign(keys.owned.begin(), keys.owned.end());
        break;
      case kFirstBand:
        texts([](const engine::ResultContact& first) { return std::string_view(first.band); });
        break;
      case kFirstMode:
        texts([](const engine::ResultContact& first) -> const std::string& { return first.mode; });
        break;
      case kConfirmedBy:
        numbers([&sourceRanks](const engine::ResultRow& row) {
          return sourceRanks[row.confirmedBy & 7u];
        });
        break;
      case kCredit:
        // Granted, submitted, to submit, then none.
        numbers([](const engine::ResultRow& row) {
          return row.credit == engine::ResultCredit::kNone ? std::int64_t{4}
                                                           : static_cast<std::int64_t>(row.credit);
        });
        break;
      case kChase:
        keys.keepMore = chase;
        if (chase) keys.texts.assign(chase->begin(), chase->end());
        break;
      default:
        break;  // the value: the sponsor's order
    }
    return keys;
  };
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const engine::ResultRow& row = tab().rows[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return Text(row, index.column());
    case Qt::ToolTipRole:
      // The time of the first contact beside its date.
      if (index.column() == kFirstDate && row.first && !row.first->time.empty()) {
        return tr("%1 at %2").arg(DateText(*row.first), TimeText(row.first->time.str()));
      }
      if (index.column() == kChase && !ChaseOf(row).empty()) return Utf8(ChaseOf(row));
      if (index.column() == kValue && !row.onList)
        return tr("This value is not on the award's list.");
      return {};
    case Qt::FontRole:
      // A value off the award's list is set apart.
      if (index.column() == kValue && !row.onList) {
        QFont font;
        font.setItalic(true);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (index.column() == kContacts) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case kCsvTextRole:
      return CsvText(row, index.column());
    case kSortRole:
      return SortKey(row, index.row(), index.column());
    case kStatusRole:
      return static_cast<int>(row.status);
    case kWrittenRole:
      return row.written;
    case kCreditRole:
      return static_cast<int>(row.credit);
  }
  return {};
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
    return BoxRowsModel::headerData(section, orientation, role);
  }
  if (role == Qt::DisplayRole) return tr(ColumnName(section));
  if (role == kCsvHeaderRole) return QString::fromLatin1(ColumnName(section));
  return {};
}

}  // namespace window
