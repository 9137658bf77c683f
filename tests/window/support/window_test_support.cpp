#include "window/support/window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <filesystem>

namespace window_testing {

ProgramFolder::ProgramFolder() {
  std::filesystem::copy_file(std::string(PROGRAM_FILES_DIR) + "/adifDXCC.txt",
                             dir_.File("adifDXCC.txt"));
}

void ProgramFolder::WriteCountryList(const std::string& bytes) const {
  testing_support::WriteFile(dir_.File("adifDXCC.txt"), bytes);
}

namespace {

std::deque<std::function<void(QWidget*)>>& Answers() {
  static std::deque<std::function<void(QWidget*)>> answers;
  return answers;
}

void AnswerNextModal() {
  if (Answers().empty()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible() || modal->property("answeredByTest").toBool()) return;
  modal->setProperty("answeredByTest", true);
  auto handle = std::move(Answers().front());
  Answers().pop_front();
  QPointer<QWidget> answered = modal;
  handle(modal);
  // A dialog object that is shown again (the window keeps its file dialog) is a new dialog.
  if (answered && !answered->isVisible()) answered->setProperty("answeredByTest", false);
}

}  // namespace

void WhenModal(std::function<void(QWidget*)> handle) {
  static QTimer* poller = [] {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, &AnswerNextModal);
    timer->start();
    return timer;
  }();
  (void)poller;
  Answers().push_back(std::move(handle));
}

size_t PendingAnswers() {
  return Answers().size();
}
void ForgetAnswers() {
  Answers().clear();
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

void ExpectNoLabelCovered(QWidget* window, const std::string& where) {
  const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : controls) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label) continue;
    const QRect text(
        label->pos(),
        QSize(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->height()));
    for (QWidget* other : controls) {
      if (other == label || other->isHidden()) continue;
      EXPECT_FALSE(text.intersects(other->geometry()))
          << where << " " << label->objectName().toStdString() << " under "
          << other->objectName().toStdString() << ": " << text.right() << " " << other->x();
    }
  }
}

}  // namespace window_testing
