#include <gtest/gtest.h>

#include <csignal>

#include "extractor/program.h"
#include "support/temp_dir.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's file dialog keeps its own state in the user's configuration folder: give it a
  // temporary one, so that the tests leave the user's files alone and see none of them.
  testing_support::TempDir config;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
  std::signal(SIGXFSZ, SIG_IGN);
  extractor::Application::PrepareEventLoop();
  extractor::Application app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
