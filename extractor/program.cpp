/*
 * Runs the Qt application around one window, passing events through RunCommand() so that an
 * exception in a handler becomes a message box and the loop goes on.
 */
#include "extractor/program.h"

#include <QFile>
#include <QTimer>

#include "extractor/error_handler.h"
#include "extractor/tform1.h"

namespace extractor {

// Has to run before the Application is constructed, as Qt picks its event dispatcher then.
void Application::PrepareEventLoop() {
  qputenv("QT_NO_GLIB", "1");
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(kApplicationTitle);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  // Stays false when the handler throws.
  bool result = false;
  RunCommand(nullptr, [&] { result = QApplication::notify(receiver, event); });
  return result;
}

int RunProgram(const std::string& folder) {
  TForm1 form(folder);
  // Ends as soon as the event loop starts; exit() closes no window, so nothing is saved.
  if (form.endRequested()) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  form.move(296, 133);
  form.show();
  return QApplication::exec();
}

std::string ProgramFolder() {
  std::string folder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
  // "/opt/app" becomes "/opt/app/", while a root "/" is not doubled.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace extractor
