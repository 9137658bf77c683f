#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "support/temp_dir.h"

class QMessageBox;
class QWidget;
class TForm1;

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace window_testing {

// A program folder in a temporary folder, holding a copy of the program's files.
class ProgramFolder {
 public:
  ProgramFolder();
  // The folder, with a path separator at its end.
  std::string path() const { return dir_.path() + "/"; }
  std::string File(const std::string& name) const { return dir_.File(name); }
  void WriteCountryList(const std::string& bytes) const;

 private:
  testing_support::TempDir dir_;
};

// What a message box showed.
struct Shown {
  QString caption;
  QString text;
  int icon = -1;
  QString className;
};

// Queues `handle` for the next modal widget not yet answered: a timer polls for it, so that a
// test can drive a dialog that the code under test runs with exec(). Handlers are called in the
// order they were queued, one a dialog.
void WhenModal(std::function<void(QWidget*)> handle);
// How many queued handlers have not met their dialog yet; and forgetting them.
size_t PendingAnswers();
void ForgetAnswers();

// Closes the next message box with OK, recording what it showed into `shown`.
void AcceptNextMessage(Shown& shown);

// Finds a child widget of `parent` by object name.
template <typename T>
T* Child(QWidget* parent, const char* name) {
  return parent->findChild<T*>(name);
}

// Runs the event loop until `done` is true or `ms` milliseconds have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000);

// Expects that no other control of `window` covers the text of one of its labels (the label's
// trailing blanks aside); `where` names the case in a failure.
void ExpectNoLabelCovered(QWidget* window, const std::string& where = {});

}  // namespace window_testing
