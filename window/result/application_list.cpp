#include "window/result/application_list.h"

#include <QCoreApplication>

#include "engine/run/summary.h"
#include "window/common/engine_text.h"
#include "window/result/csv_text.h"

namespace window {

namespace {

constexpr const char* kContext = "window::Application";

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Tr(const char* text, bool english) {
  return english ? QString::fromLatin1(text) : QCoreApplication::translate(kContext, text);
}

bool AllDigits(const std::string& text) {
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

QString DateText(const engine::ResultContact& contact) {
  const std::string d = contact.date.str();
  if (contact.dateAsLogged || d.size() != 8 || !AllDigits(d)) return Utf8(d);
  return Utf8(d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2));
}

QString TimeText(const std::string& time) {
  if ((time.size() != 4 && time.size() != 6) || !AllDigits(time)) return Utf8(time);
  std::string shown = time.substr(0, 2) + ":" + time.substr(2, 2);
  if (time.size() == 6) shown += ":" + time.substr(4, 2);
  return Utf8(shown);
}

QString SourceText(unsigned source, bool english) {
  if (source & engine::kSourceLotw)
    return Tr(QT_TRANSLATE_NOOP("window::Application", "LoTW"), english);
  if (source & engine::kSourceCard)
    return Tr(QT_TRANSLATE_NOOP("window::Application", "QSL card"), english);
  if (source & engine::kSourceEqsl)
    return Tr(QT_TRANSLATE_NOOP("window::Application", "eQSL"), english);
  return {};
}

}  // namespace

const char* ApplicationColumnName(int column) {
  static const char* const names[kApplicationColumns] = {
      QT_TRANSLATE_NOOP("window::Application", "Value"),
      QT_TRANSLATE_NOOP("window::Application", "Call"),
      QT_TRANSLATE_NOOP("window::Application", "Date"),
      QT_TRANSLATE_NOOP("window::Application", "Time"),
      QT_TRANSLATE_NOOP("window::Application", "Band"),
      QT_TRANSLATE_NOOP("window::Application", "Mode"),
      QT_TRANSLATE_NOOP("window::Application", "Confirmed by"),
  };
  return column >= 0 && column < kApplicationColumns ? names[column] : "";
}

ApplicationList ApplicationOf(const engine::ResultTab& tab,
                              const std::vector<std::string>& stationCalls, const QDate& today,
                              bool english) {
  ApplicationList application;
  const engine::Text caption = engine::CaptionText(tab.caption);
  application.award = english ? Utf8(engine::English(caption)) : Translated(caption);
  QStringList calls;
  for (const std::string& call : stationCalls)
    calls << Utf8(call);
  application.station = calls.join(", ");
  application.date = today.toString(Qt::ISODate);
  size_t confirmed = 0, size = 0, granted = 0;
  for (const engine::ResultRow& row : tab.rows) {
    if (!row.onList) continue;
    ++size;
    confirmed += row.status == engine::ResultStatus::kConfirmed;
    granted += row.credit == engine::ResultCredit::kGranted;
    if (row.credit != engine::ResultCredit::kToSubmit || !row.submit) continue;
    const engine::ResultContact& c = *row.submit;
    application.rows.push_back({Utf8(row.value), Utf8(c.call), DateText(c), TimeText(c.time.str()),
                                Utf8(c.band.str()), Utf8(c.mode),
                                SourceText(row.submitSource, english)});
  }
  application.counts =
      Tr(QT_TRANSLATE_NOOP("window::Application", "%1 of %2 confirmed, %3 granted"), english)
          .arg(confirmed)
          .arg(size)
          .arg(granted);
  return application;
}

namespace {

// A cell as UTF-8; CsvText makes every cell safe (SafeCell).
std::string Cell(const QString& cell) {
  return cell.toStdString();
}

}  // namespace

std::string ApplicationCsv(const ApplicationList& a) {
  std::vector<std::vector<std::string>> rows = {
      {Cell("Station"), Cell(a.station)},
      {Cell("Date"), Cell(a.date)},
      {Cell("Standing"), Cell(a.counts)},
      {},
  };
  std::vector<std::string> header;
  for (int column = 0; column < kApplicationColumns; ++column)
    header.push_back(ApplicationColumnName(column));
  rows.push_back(header);
  for (const QStringList& row : a.rows) {
    std::vector<std::string> cells;
    for (const QString& cell : row)
      cells.push_back(Cell(cell));
    rows.push_back(std::move(cells));
  }
  return CsvText({Cell("Award"), Cell(a.award)}, rows);
}

}  // namespace window
