#include "extractor/error_handler.h"

#include <QMessageBox>
#include <exception>

namespace extractor {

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
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = "Unexpected error";
  }
  ShowApplicationError(parent, message);
  return false;
}

}  // namespace extractor
