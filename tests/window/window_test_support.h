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

// Calls `handle` with the next modal widget as soon as it is shown (polling from a timer), so
// that a test can drive a dialog that the code under test runs with exec().
void WhenModal(std::function<void(QWidget*)> handle);

// Closes the next message box with OK, recording what it showed into `shown`.
void AcceptNextMessage(Shown& shown);

// Finds a child widget of `parent` by object name.
template <typename T>
T* Child(QWidget* parent, const char* name) {
  return parent->findChild<T*>(name);
}

// Runs the event loop until `done` is true or `ms` milliseconds have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000);

}  // namespace window_testing
