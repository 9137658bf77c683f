#include <csignal>

#include "extractor/program.h"

int main(int argc, char** argv) {
  // A write beyond the file size limit fails with an error, shown to the user, instead of
  // ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  extractor::Application::PrepareEventLoop();
  extractor::Application app(argc, argv);
  return extractor::RunProgram(extractor::ProgramFolder());
}
