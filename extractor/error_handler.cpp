#include "extractor/error_handler.h"

#include <QMessageBox>
#include <QStringDecoder>
#include <exception>

namespace extractor {
namespace {

// An error's text: on Windows a message that names a file carries the name as UTF-8 (as the
// file layer takes it), other messages are in the system's code page.
QString MessageText(const char* bytes) {
#ifdef Q_OS_WIN
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(QByteArrayView(bytes));
  if (!utf8.hasError()) return text;
#endif
  return QString::fromLocal8Bit(bytes);
}

}  // namespace

QString ErrorText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

void ShowApplicationError(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, kApplicationTitle, ErrorText(message), QMessageBox::Ok,
                  parent);
  box.exec();
}

bool RunCommand(QWidget* parent, const std::function<void()>& command) {
  QString message;
  try {
    command();
    return true;
  } catch (const std::bad_alloc&) {
    message = "Out of memory";
  } catch (const std::exception& e) {
    message = MessageText(e.what());
  } catch (...) {
    message = "Unexpected error";
  }
  ShowApplicationError(parent, message);
  return false;
}

}  // namespace extractor
