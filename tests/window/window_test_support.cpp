#include "window/window_test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>

namespace window_testing {

ProgramFolder::ProgramFolder() {
  std::filesystem::copy_file(std::string(PROGRAM_FILES_DIR) + "/adifDXCC.txt",
                             dir_.File("adifDXCC.txt"));
}

void ProgramFolder::WriteCountryList(const std::string& bytes) const {
  testing_support::WriteFile(dir_.File("adifDXCC.txt"), bytes);
}

void WhenModal(std::function<void(QWidget*)> handle) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, handle = std::move(handle)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    handle(modal);
  });
  timer->start();
}

void AcceptNextMessage(Shown& shown) {
  WhenModal([&shown](QWidget* modal) {
    shown.className = modal->metaObject()->className();
    shown.caption = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown.text = box->text();
      shown.icon = box->icon();
      box->button(QMessageBox::Ok)->click();
    } else {
      modal->close();
    }
  });
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

}  // namespace window_testing
