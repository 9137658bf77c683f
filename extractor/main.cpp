#include <csignal>

#include "extractor/program.h"

int main(int, char** argv) {
#ifdef SIGXFSZ
  // A write beyond the file size limit fails with an error, shown to the user, instead of
  // ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  extractor::Application::PrepareEventLoop();
  // The program takes no arguments: Qt is not handed any either.
  int argc = 1;
  extractor::Application app(argc, argv);
  return extractor::RunProgram(extractor::LocateFiles());
}
