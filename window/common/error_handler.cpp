#include "window/common/error_handler.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringDecoder>
#include <exception>

#include "engine/base/errors.h"
#include "window/common/engine_text.h"

namespace extractor {

QString MessageText(std::string_view bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!utf8.hasError()) return text;
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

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
    message = QCoreApplication::translate("extractor", "Out of memory");
  } catch (const engine::AppError& e) {
    message = Translated(e.text());
  } catch (const std::exception& e) {
    message = MessageText(std::string_view(e.what()));
  } catch (...) {
    message = QCoreApplication::translate("extractor", "Unexpected error");
  }
  ShowApplicationError(parent, message);
  return false;
}

}  // namespace extractor
